#!/usr/bin/env bash
# What parlandor-speak --phonemes costs against speaking the same text,
# counted exactly by callgrind (instructions of the whole process). Run by
# hand:
#
#   bench/speak_phonemes_cost.sh [BUILD_DIR] [TEXT_FILE] [VOICE]
#
# BUILD_DIR defaults to build/main, TEXT_FILE to the first Harvard list,
# VOICE to enus. Prints the instructions of the printout, of the audio at
# 22050 Hz, and of one run of the rules over the whole text as
# parlandor-trace runs them (what the printout would cost if the engine
# marked where its sentences end, so that the speaker need not ask for
# them one by one and in pairs).
#
# Last measured (build/main, M instructions): Harvard list 1 ten times over
# (3000 bytes): printout 3704 (6333 when the printout ran the rules four
# times a sentence), audio 9535, the rules once over the text 983; 115
# short sentences (1500 bytes): 2626 (4646), 5027 and 562.
set -euo pipefail

build=${1:-build/main}
text=${2:-tests/Engine/Languages/enus61/data/harvard-list-1.txt}
voice=${3:-enus}
speak="$build/tools/speak/parlandor-speak"
trace="$build/tools/trace/parlandor-trace"
[ -x "$speak" ] && [ -x "$trace" ] ||
  { echo "speak_phonemes_cost: no $speak or $trace (build parlandor-speak and parlandor-trace)" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "speak_phonemes_cost: valgrind is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

count() {
  valgrind --tool=callgrind --callgrind-out-file="$work/out" "$@" >/dev/null 2>"$work/log" || true
  awk '/Collected :/ { printf "%.0f", $NF / 1e6 }' "$work/log"
}
printf 'printout   %8s M instructions\n' "$(count "$speak" -v "$voice" --phonemes -f "$text")"
printf 'audio      %8s M instructions\n' "$(count "$speak" -v "$voice" -w "$work/a.wav" -f "$text")"
printf 'rules once %8s M instructions\n' "$(count "$trace" -v "$voice" --phonemes -- "$(cat "$text")")"
