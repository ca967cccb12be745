#!/usr/bin/env bash
# Instructions per second of audio, first audio and peak memory of the
# Italian pipeline, measured as the US English pipeline's are
# (bench/enus61_pipeline/cost.sh says how), on the Italian paragraph beside
# this script. Run by hand:
#
#   bench/itit61_pipeline/cost.sh [BUILD_DIR] [RATE...]
#
# The engine must answer Italian requests (the program registered by the
# engine library).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
PV_BENCH_TOOL=bench/itit61_pipeline/itit61_pipeline_bench PV_BENCH_WORD="Ciao." PV_BENCH_VOICE=itit \
  "$here/../enus61_pipeline/cost.sh" "$@"
