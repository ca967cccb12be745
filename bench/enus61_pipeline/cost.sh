#!/usr/bin/env bash
# Instructions per second of audio for the whole US English pipeline, and
# the renderer's share, counted exactly by callgrind: a paragraph run minus
# a one-word run (which takes out start-up, binding and the voice), divided
# by the paragraph's extra audio. Run by hand:
#
#   bench/enus61_pipeline/cost.sh [BUILD_DIR] [RATE...]
#
# BUILD_DIR is a tree configured with -DPV_BUILD_BENCH=ON (default
# build/bench); the rates default to 22050 and 48000.
set -euo pipefail

build=${1:-build/bench}
shift || true
rates=("$@")
[ ${#rates[@]} -gt 0 ] || rates=(22050 48000)
tool="$build/bench/enus61_pipeline/enus61_pipeline_bench"
[ -x "$tool" ] || { echo "cost.sh: no $tool (configure with -DPV_BUILD_BENCH=ON and build it)" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "cost.sh: valgrind is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the tool under callgrind; prints "instructions samples renderer".
count() {
  trap - EXIT  # a subshell: the work folder belongs to the script
  local out="$work/cg.out" log="$work/log"
  valgrind --tool=callgrind --callgrind-out-file="$out" "$tool" "$@" >"$log" 2>&1 ||
    { cat "$log" >&2; exit 1; }
  local total samples render
  total=$(awk '/^(summary|totals):/ { print $2; exit }' "$out")
  samples=$(awk '/^run 1:/ { print $3; exit }' "$log")
  render=$(callgrind_annotate --inclusive=yes "$out" 2>/dev/null |
    awk '/kavro_session_render_frames/ && !done { gsub(",", "", $1); print $1; done = 1 }')
  echo "$total ${samples:-0} ${render:-0}"
}

for rate in "${rates[@]}"; do
  read -r long_i long_s long_r < <(count --rate "$rate")
  read -r short_i short_s short_r < <(count --rate "$rate" --text "Hello.")
  awk -v li="$long_i" -v ls="$long_s" -v lr="$long_r" -v si="$short_i" -v ss="$short_s" -v sr="$short_r" \
      -v rate="$rate" 'BEGIN {
    audio = (ls - ss) / rate;
    if (audio <= 0) { printf "%d Hz: no audio beyond the one-word run\n", rate; exit 1 }
    per = (li - si) / audio / 1e6; rper = (lr - sr) / audio / 1e6;
    printf "%d Hz: %.2f M instructions per second of audio (renderer %.2f M, %.0f%%; rules and the rest %.2f M); paragraph %.2f s of audio, one-word run %.1f M instructions in all\n",
           rate, per, rper, 100 * rper / per, per - rper, ls / rate, si / 1e6
  }'
done
