#!/usr/bin/env bash
# Instructions per second of audio, first audio and peak memory of the
# Castilian and then the Mexican Spanish pipeline, in one run, measured as
# the US English pipeline's are (bench/enus61_pipeline/cost.sh says how),
# on the Spanish paragraph beside this script. Run by hand:
#
#   bench/eses61_pipeline/cost.sh [BUILD_DIR] [RATE...]
#
# The engine must answer Castilian and Mexican Spanish requests (the
# programs registered by the engine library).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for pair in eses:eses61 esus:esmx61; do
  echo "${pair%%:*}:"
  PV_BENCH_TOOL=bench/eses61_pipeline/${pair#*:}_pipeline_bench PV_BENCH_WORD="Hola." PV_BENCH_VOICE=${pair%%:*} \
    "$here/../enus61_pipeline/cost.sh" "$@"
done
