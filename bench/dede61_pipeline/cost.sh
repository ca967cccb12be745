#!/usr/bin/env bash
# Instructions per second of audio, first audio and peak memory of the
# German pipeline, measured as the US English pipeline's are
# (bench/enus61_pipeline/cost.sh says how), on the German paragraph beside
# this script. Run by hand:
#
#   bench/dede61_pipeline/cost.sh [BUILD_DIR] [RATE...]
#
# The engine must answer German requests (the program registered by the
# engine library, PV_DEDE61_REGISTERED).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
PV_BENCH_TOOL=bench/dede61_pipeline/dede61_pipeline_bench PV_BENCH_WORD="Hallo." PV_BENCH_VOICE=dede \
  exec "$here/../enus61_pipeline/cost.sh" "$@"
