#!/usr/bin/env bash
# Instructions per second of audio, first audio and peak memory of the
# Finnish pipeline, measured as the US English pipeline's are
# (bench/enus61_pipeline/cost.sh says how), on the Finnish paragraph
# beside this script. Run by hand:
#
#   bench/fifi_pipeline/cost.sh [BUILD_DIR] [RATE...]
#
# The engine must answer Finnish requests (the program registered by the
# engine library).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
PV_BENCH_TOOL=bench/fifi_pipeline/fifi_pipeline_bench PV_BENCH_WORD="Hei." PV_BENCH_VOICE=fifi \
  "$here/../enus61_pipeline/cost.sh" "$@"
