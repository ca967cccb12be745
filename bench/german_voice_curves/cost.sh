#!/usr/bin/env bash
# Cost of the modelled German voice's back half (combine, the scheduler and
# the 1 ms model frames through the render session), counted exactly by
# callgrind: instructions per second of audio at 11025, 22050 and 48000 Hz
# (a long utterance minus a one-frame one), instructions to the first
# frame's audio (a one-frame utterance minus the same without rendering),
# and the peak heap (massif). Run by hand in a tree built with
# -DPV_BUILD_BENCH=ON:
#
#   bench/german_voice_curves/cost.sh [BUILD_DIR] [SECONDS]
#
# BUILD_DIR defaults to build/main, SECONDS to 10. The session is the one the
# command interface renders the voice into (gain 1, no rate transfer).
#
# Last measured (build/main; M instructions per second of audio, the
# instructions from the session's set-up to the first frame's audio, heap
# peak): 11025 Hz 5.54, 46,522, 0.93 MB; 22050 Hz 6.48, 47,334; 48000 Hz
# 8.67, 49,072. Beside it, the German rule program through parlandor-speak
# as a whole process (nine seconds of short sentences minus one): 5.40 M/s
# at 11025 Hz and 23.4 M/s at 48000 Hz, where its text session transfers
# the rate.
set -euo pipefail

build=${1:-build/main}
seconds=${2:-10}
tool="$build/bench/german_voice_curves/german_voice_curves"
[ -x "$tool" ] || { echo "cost: no $tool (build the german_voice_curves target)" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "cost: valgrind is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

instructions() {  # rate ms [--no-render]
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$tool" "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}

peak_heap() {  # rate ms
  valgrind --tool=massif --massif-out-file="$work/massif.out" "$tool" "$@" >/dev/null 2>&1
  awk -F= '/^mem_heap_B=/ { h = $2 } /^mem_heap_extra_B=/ { if (h + $2 > m) m = h + $2 } END { print m }' \
    "$work/massif.out"
}

ms=$((seconds * 1000))
printf '%s ms of audio in 1 ms frames\n' "$ms"
printf '%8s %14s %12s %16s %12s\n' rate long 'M/s audio' 'first audio' 'heap peak'
for rate in 11025 22050 48000; do
  long=$(instructions "$rate" "$ms")
  one=$(instructions "$rate" 1)
  none=$(instructions "$rate" 1 --no-render)
  per_second=$(awk -v l="$long" -v s="$one" -v n="$ms" 'BEGIN { printf "%.2f", (l - s) / ((n - 1) / 1000.0) / 1e6 }')
  printf '%8s %14s %12s %16s %12s\n' "$rate" "$long" "$per_second" "$((one - none))" "$(peak_heap "$rate" "$ms")"
done
