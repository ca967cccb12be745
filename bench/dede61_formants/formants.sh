#!/usr/bin/env bash
# The German vowel targets as a listener's instrument hears them: each
# word of words.tsv is spoken at 22050 Hz with the default voice, the
# timing printout gives its stressed vowel's span, and praat measures F1
# and F2 at the vowel's middle; each is compared with the target the vowel
# rules give that vowel in that context. A vowel counts when both are
# within 10%. Run by hand:
#
#   bench/dede61_formants/formants.sh [BUILD_DIR]
#
# praat (Debian's package, GPL-3) is a measuring tool only: the script
# installs it at run time when it is missing and nothing it produces is
# kept. The engine must answer German requests (PV_DEDE61_REGISTERED).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/main}
speak="$build/tools/speak/parlandor-speak"
trace="$build/tools/trace/parlandor-trace"
[ -x "$speak" ] && [ -x "$trace" ] || { echo "formants.sh: no $speak or $trace" >&2; exit 1; }
if ! command -v praat >/dev/null; then
  echo "formants.sh: installing praat (a measuring tool; not part of the project)" >&2
  apt-get install -y --no-install-recommends praat >/dev/null || { echo "formants.sh: praat is needed" >&2; exit 1; }
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/measure.praat" <<'PRAAT'
form Measure
  sentence file
  real time
endform
Read from file: file$
To Formant (burg): 0, 5, 5000, 0.025, 50
f1 = Get value at time: 1, time, "hertz", "linear"
f2 = Get value at time: 2, time, "hertz", "linear"
writeInfoLine: fixed$ (f1, 0), " ", fixed$ (f2, 0)
PRAAT
total=0 within=0
printf '%-8s %-3s %7s %9s %9s %9s %9s  %s\n' word ph mid_ms F1_target F1_heard F2_target F2_heard ok
while IFS=$'\t' read -r word phone nth f1 f2 _; do
  case "$word" in '#'* | '') continue ;; esac
  "$speak" -v dede --sample-rate 22050 -w "$work/w.wav" -- "$word." 2>/dev/null
  timing=$("$trace" -v dede --timing -- "$word." 2>/dev/null | awk '/^timing:/ { sub(/^timing: /, ""); print; exit }')
  mid=$(awk -v want="$phone" -v nth="$nth" '{
      for (i = 1; i < NF; i += 2) if ($i == want && ++seen == nth) {
        split($(i + 1), t, "-"); printf "%.1f", (t[1] + t[2]) / 2; exit } }' <<<"$timing")
  [ -n "$mid" ] || { echo "formants.sh: $word: no $phone in \"$timing\"" >&2; continue; }
  read -r h1 h2 < <(praat --run "$work/measure.praat" "$work/w.wav" "$(awk -v m="$mid" 'BEGIN { print m / 1000 }')")
  ok=$(awk -v a="$f1" -v b="$h1" -v c="$f2" -v d="$h2" 'BEGIN {
      e1 = (b - a) / a; e2 = (d - c) / c; if (e1 < 0) e1 = -e1; if (e2 < 0) e2 = -e2
      print (b != "--undefined--" && d != "--undefined--" && e1 <= 0.10 && e2 <= 0.10) ? "yes" : "no" }')
  total=$((total + 1))
  [ "$ok" = yes ] && within=$((within + 1))
  printf '%-8s %-3s %7s %9s %9s %9s %9s  %s\n' "$word" "$phone" "$mid" "$f1" "$h1" "$f2" "$h2" "$ok"
done <"$here/words.tsv"
awk -v w="$within" -v t="$total" 'BEGIN { printf "within 10%% (F1 and F2): %d of %d vowels (%.1f%%)\n", w, t, t ? 100 * w / t : 0 }'
