#!/usr/bin/env bash
# Instructions per second of audio, first audio and peak memory of the
# Brazilian Portuguese pipeline, measured as the US English pipeline's are
# (bench/enus61_pipeline/cost.sh says how), on the Portuguese paragraph
# beside this script. Run by hand:
#
#   bench/ptbr_pipeline/cost.sh [BUILD_DIR] [RATE...]
#
# The engine must answer Portuguese requests (the program registered by
# the engine library).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
PV_BENCH_TOOL=bench/ptbr_pipeline/ptbr_pipeline_bench PV_BENCH_WORD="Olá." PV_BENCH_VOICE=ptbr \
  "$here/../enus61_pipeline/cost.sh" "$@"
