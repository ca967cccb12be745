#!/usr/bin/env bash
# Instructions per second of audio of the French of France pipeline and
# its parts, first audio and peak memory, measured as the US English
# pipeline's are (bench/enus61_pipeline/cost.sh says how), on the French
# paragraph beside this script: the renderer's share as that script
# counts it and the rules' own (the French program's rule runs, inclusive
# of what they call of the runtime). Run by hand:
#
#   bench/frfr61_pipeline/cost.sh [BUILD_DIR] [RATE...]
#
# BUILD_DIR is a tree configured with -DPV_BUILD_BENCH=ON; the rates
# default to 22050 and 48000. The engine must answer French requests (the
# program registered by the engine library, as it is by default). Until
# the French target rules are all built the rules reach rows not built
# yet, the tracks carry the segments' defaults and the figures say little
# of the finished program's cost.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
PV_BENCH_TOOL=bench/frfr61_pipeline/frfr61_pipeline_bench PV_BENCH_WORD="Bonjour." PV_BENCH_VOICE=frfr \
  PV_BENCH_SHARES="${PV_BENCH_SHARES:-rules=rvm_run_rule}" \
  "$here/../enus61_pipeline/cost.sh" "$@"
