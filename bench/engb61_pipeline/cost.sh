#!/usr/bin/env bash
# Instructions per second of audio, first audio and peak memory of the UK
# English pipeline, measured as the US English pipeline's are
# (bench/enus61_pipeline/cost.sh says how), on the British English
# paragraph beside this script. Run by hand:
#
#   bench/engb61_pipeline/cost.sh [BUILD_DIR] [RATE...]
#
# The engine must answer UK English requests (the program registered by
# the engine library while PV_ENGB61_REGISTERED is on).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
PV_BENCH_TOOL=bench/engb61_pipeline/engb61_pipeline_bench PV_BENCH_WORD="Hello." PV_BENCH_VOICE=engb \
  exec "$here/../enus61_pipeline/cost.sh" "$@"
