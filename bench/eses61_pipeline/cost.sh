#!/usr/bin/env bash
# Instructions per second of audio, first audio and peak memory of the
# Castilian Spanish pipeline, measured as the US English pipeline's are
# (bench/enus61_pipeline/cost.sh says how), on the Spanish paragraph
# beside this script. Run by hand:
#
#   bench/eses61_pipeline/cost.sh [BUILD_DIR] [RATE...]
#
# The engine must answer Castilian Spanish requests (the program
# registered by the engine library).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
PV_BENCH_TOOL=bench/eses61_pipeline/eses61_pipeline_bench PV_BENCH_WORD="Hola." PV_BENCH_VOICE=eses \
  exec "$here/../enus61_pipeline/cost.sh" "$@"
