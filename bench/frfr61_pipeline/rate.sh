#!/usr/bin/env bash
# Syllables per second of the French paragraph beside this script at the
# seven speaking rates (the speed annotation's 0, 25, 50, 75, 100, 150 and
# 250), with each rate's ratio to the normal rate (50) beside the ratio
# the rate's duration stretch asks for (the normal stretch over the rate's:
# 100.5 over 272.4, 168.7, 100.5, 62.4, 37.3, 14.0 and 2.3), and the F0
# targets the log says were dropped, per sentence. A syllable is a vowel
# phone of the timing line; the time spoken is each sentence's span from
# its first phone's start to its last phone's end. Run by hand:
#
#   bench/frfr61_pipeline/rate.sh [BUILD_DIR] [VOICE]
#
# VOICE is frfr (French of France, the default) or frca (Canadian French).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build/main}
voice=${2:-frfr}
trace=$build/tools/trace/parlandor-trace
text=$(tr '\n' ' ' < "$here/paragraph.txt")
declare -A stretch=([0]=272.4 [25]=168.7 [50]=100.5 [75]=62.4 [100]=37.3 [150]=14.0 [250]=2.3)
normal=""
tmp=$(mktemp)
printf '%-5s %10s %10s %8s %8s %8s\n' rate sylls seconds syll/s ratio aim
for s in 0 25 50 75 100 150 250; do
  out=$("$trace" -v "$voice" --tags --timing --log "\`vs$s $text" 2>&1 || true)
  read -r sylls ms < <(printf '%s\n' "$out" | awk '
    /^timing:/ {
      first = -1; last = 0
      for (i = 2; i + 1 <= NF; i += 2) {
        split($(i + 1), t, "-")
        if (first < 0) first = t[1]
        last = t[2]
        if ($i ~ /^(a|A|e|E|i|I|y|Y|o|c|u|U|eu|oe|a~|E~|o~|oe~|OE~|x)$/) n++
      }
      total += last - first
    }
    END { printf "%d %d\n", n, total }')
  secs=$(awk -v m="$ms" 'BEGIN { printf "%.3f", m / 1000 }')
  rate=$(awk -v n="$sylls" -v m="$ms" 'BEGIN { if (m > 0) printf "%.2f", n * 1000 / m; else print "-" }')
  [ "$s" = 50 ] && normal=$rate
  printf '%-5s %10s %10s %8s\n' "$s" "$sylls" "$secs" "$rate" >> "$tmp"
  dropped=$(printf '%s\n' "$out" | grep -i "dropped" || true)
  [ -n "$dropped" ] && printf '%s\n' "$dropped" | sed "s/^/  rate $s: /" >> "$tmp.dropped"
done
while read -r s sylls secs rate; do
  ratio=$(awk -v a="$rate" -v b="$normal" 'BEGIN { if (a != "-" && b != "-" && b > 0) printf "%.3f", a / b; else print "-" }')
  aim=$(awk -v st="${stretch[$s]}" 'BEGIN { printf "%.3f", 100.5 / st }')
  printf '%-5s %10s %10s %8s %8s %8s\n' "$s" "$sylls" "$secs" "$rate" "$ratio" "$aim"
done < "$tmp"
rm -f "$tmp"
if [ -f "$tmp.dropped" ]; then
  echo "dropped F0 targets:"
  cat "$tmp.dropped"
  rm -f "$tmp.dropped"
fi
