#!/usr/bin/env bash
# Instructions per second of audio of the French of France and then the
# Canadian French pipeline and their parts, first audio and peak memory,
# in one run, measured as the US English
# pipeline's are (bench/enus61_pipeline/cost.sh says how), on the French
# paragraph beside this script, with the renderer's share as that script
# counts it; the rules' own share is its "rules and the rest" (the rule
# runs' inclusive count would hold the renderer, which the rules call to
# hand each phone to synthesis). Run by hand:
#
#   bench/frfr61_pipeline/cost.sh [BUILD_DIR] [RATE...]
#
# BUILD_DIR is a tree configured with -DPV_BUILD_BENCH=ON; the rates
# default to 22050 and 48000. The engine must answer French and Canadian
# French requests (the programs registered by the engine library, as
# PV_FRFR61_REGISTERED and PV_FRCA61_REGISTERED have it by default).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for pair in frfr:frfr61 frca:frca61; do
  echo "${pair%%:*}:"
  PV_BENCH_TOOL=bench/frfr61_pipeline/${pair#*:}_pipeline_bench PV_BENCH_WORD="Bonjour." PV_BENCH_VOICE=${pair%%:*} \
    "$here/../enus61_pipeline/cost.sh" "$@"
done
