#!/usr/bin/env bash
# Instructions per second of audio, first audio and peak memory of the
# Greek pipeline (the Greek text front, then the Castilian program on its
# text), measured as the US English pipeline's are
# (bench/enus61_pipeline/cost.sh says how), on the Greek paragraph beside
# this script, with the shares of the Greek front and of the Castilian
# program's rules. Run by hand:
#
#   bench/elgr_pipeline/cost.sh [BUILD_DIR] [RATE...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
PV_BENCH_TOOL=bench/elgr_pipeline/elgr_pipeline_bench PV_BENCH_WORD="Γεια." PV_BENCH_VOICE=elgr \
  PV_BENCH_SHARES="${PV_BENCH_SHARES:-front=kavro_greek_text castilian_run=rvm_run_rule}" \
  exec "$here/../enus61_pipeline/cost.sh" "$@"
