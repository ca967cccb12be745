#!/usr/bin/env bash
# Instructions per second of audio for the whole US English pipeline and
# its parts (the renderer, the tract fits, the noise fits), counted exactly
# by callgrind: a paragraph run minus a one-word run (which takes out
# start-up, binding and the voice), divided by the paragraph's extra audio.
# Then, in the same run, the one-word process's instructions (in all, and
# up to its first audio), the first audio of a voice in process (its first
# call, binding included, and a later one) and of a `parlandor-speak
# --stdout` process, and the peak resident memory. Run by hand:
#
#   bench/enus61_pipeline/cost.sh [BUILD_DIR] [RATE...]
#
# The paragraph is the tool's own (the Harvard sentences) unless
# PV_BENCH_FILE names another, for example the text stage's heavy case,
# bench/enus61_pipeline/numbers-paragraph.txt (numbers, money, dates,
# times and telephone numbers in ten sentences of everyday length).
#
# BUILD_DIR is a tree configured with -DPV_BUILD_BENCH=ON (default
# build/bench); the rates default to 22050 and 48000. Times are wall
# times on a shared machine: indications only. Another program's pipeline
# bench runs this script with its own tool, one-word text and voice
# (PV_BENCH_TOOL, PV_BENCH_WORD, PV_BENCH_VOICE), and may name stages of
# its own whose share is wanted (PV_BENCH_SHARES, blank-separated
# "label=function" pairs: the function's inclusive instructions, counted
# as the whole pipeline's are).
set -euo pipefail

build=${1:-build/bench}
shift || true
rates=("$@")
[ ${#rates[@]} -gt 0 ] || rates=(22050 48000)
tool="$build/${PV_BENCH_TOOL:-bench/enus61_pipeline/enus61_pipeline_bench}"
word=${PV_BENCH_WORD:-Hello.}
voice=${PV_BENCH_VOICE:-enus}
speak="$build/tools/speak/parlandor-speak"
[ -x "$tool" ] || { echo "cost.sh: no $tool (configure with -DPV_BUILD_BENCH=ON and build it)" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "cost.sh: valgrind is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Inclusive instructions of the first function whose name is $2 in the
# annotation $1 (0 when it was not reached).
inclusive() {
  awk -v name="$2" '$0 ~ ":" name " \\[" && !done { gsub(",", "", $1); print $1; done = 1 } END { if (!done) print 0 }' "$1"
}

# Runs the tool under callgrind; prints "instructions samples renderer
# tract noise" and then one count per PV_BENCH_SHARES pair.
count() {
  trap - EXIT  # a subshell: the work folder belongs to the script
  local out="$work/cg.out" log="$work/log" ann="$work/ann"
  valgrind --tool=callgrind --callgrind-out-file="$out" "$tool" "$@" >"$log" 2>&1 ||
    { cat "$log" >&2; exit 1; }
  local total samples
  total=$(awk '/^(summary|totals):/ { print $2; exit }' "$out")
  samples=$(awk '/^run 1:/ { print $3; exit }' "$log")
  # From the work folder: in the source tree callgrind_annotate lists a
  # function once by its file's full path and once by the relative one,
  # each with part of its count, and the renderer's would be read short.
  (cd "$work" && callgrind_annotate --inclusive=yes --threshold=100 "$out") >"$ann" 2>/dev/null || true
  local noise=$(( $(inclusive "$ann" kavro_rate_transfer_prepare_classic_bandwidth) +
                  $(inclusive "$ann" kavro_rate_transfer_prepare_noise_mix_profile) ))
  local shares="" pair
  for pair in ${PV_BENCH_SHARES:-}; do shares+=" $(inclusive "$ann" "${pair#*=}")"; done
  echo "$total ${samples:-0} $(inclusive "$ann" kavro_session_render_frames) $(inclusive "$ann" kavro_rate_transfer_prepare) $noise$shares"
}

for rate in "${rates[@]}"; do
  read -r long_i long_s long_r long_t long_n long_x < <(count --rate "$rate" ${PV_BENCH_FILE:+--file "$PV_BENCH_FILE"})
  read -r short_i short_s short_r short_t short_n short_x < <(count --rate "$rate" --text "$word")
  awk -v li="$long_i" -v ls="$long_s" -v lr="$long_r" -v lt="$long_t" -v ln="$long_n" \
      -v si="$short_i" -v ss="$short_s" -v sr="$short_r" -v st="$short_t" -v sn="$short_n" \
      -v rate="$rate" 'BEGIN {
    audio = (ls - ss) / rate;
    if (audio <= 0) { printf "%d Hz: no audio beyond the one-word run\n", rate; exit 1 }
    per = (li - si) / audio / 1e6; rper = (lr - sr) / audio / 1e6;
    tper = (lt - st) / audio / 1e6; nper = (ln - sn) / audio / 1e6;
    printf "%d Hz: %.2f M instructions per second of audio (renderer %.2f M, %.0f%%, of it tract fits %.2f M and noise fits %.2f M; rules and the rest %.2f M); paragraph %.2f s of audio, one-word run %.1f M instructions in all\n",
           rate, per, rper, 100 * rper / per, tper, nper, per - rper, ls / rate, si / 1e6
  }'
  # The named stages, each per second of the same extra audio.
  awk -v shares="${PV_BENCH_SHARES:-}" -v lx="${long_x:-}" -v sx="${short_x:-}" -v li="$long_i" -v si="$short_i" \
      -v ls="$long_s" -v ss="$short_s" -v rate="$rate" 'BEGIN {
    n = split(shares, pair, " "); split(lx, l, " "); split(sx, s, " ");
    audio = (ls - ss) / rate; per = (li - si) / audio / 1e6;
    for (k = 1; k <= n; ++k) {
      eq = index(pair[k], "="); label = substr(pair[k], 1, eq - 1); fn = substr(pair[k], eq + 1);
      x = (l[k] - s[k]) / audio / 1e6;
      printf "%d Hz: %s (%s) %.2f M instructions per second of audio, %.0f%% of the pipeline\n", rate, label, fn, x, 100 * x / per
    }
  }'
done

# One word through the command-line tool, as a user starts it.
if [ -x "$speak" ]; then
  valgrind --tool=callgrind --callgrind-out-file="$work/speak.out" "$speak" -v "$voice" -w "$work/x.wav" -- "$word" \
    >"$work/speak.log" 2>&1 || { cat "$work/speak.log" >&2; exit 1; }
  awk '/^(summary|totals):/ { printf "one-word process (parlandor-speak -v %s -w x.wav -- \"%s\"): %.1f M instructions\n", voice, word, $2 / 1e6; exit }' \
    voice="$voice" word="$word" "$work/speak.out"
  # Start-up as a user meets it: the same process's instructions up to the
  # first audio handed to the caller. callgrind writes a part before every
  # call of send_pcm, the command interface's delivery of audio; the first
  # part holds everything before it.
  mkdir "$work/first"
  valgrind --tool=callgrind --callgrind-out-file="$work/first/cg.out" --dump-before=send_pcm \
    "$speak" -v "$voice" -w "$work/x.wav" -- "$word" >"$work/first.log" 2>&1 || { cat "$work/first.log" >&2; exit 1; }
  if [ -f "$work/first/cg.out.1" ]; then
    awk '/^(summary|totals):/ { printf "start-up (the same process up to its first audio): %.1f M instructions\n", $2 / 1e6; exit }' \
      "$work/first/cg.out.1"
  else
    echo "start-up: not measured (no call of send_pcm was seen)"
  fi
fi

# Wall times and memory of native runs at the first rate.
"$tool" --rate "${rates[0]}" --runs 2 ${PV_BENCH_FILE:+--file "$PV_BENCH_FILE"} >"$work/native.log"
awk '/^run 1:/ { sub(/.*first audio after /, ""); first = $1 } /^run 2:/ { sub(/.*first audio after /, ""); later = $1 }
     /^peak resident:/ { sub(/^peak resident: /, ""); peak = $0 }
     END { printf "first audio in process: %s ms on a voice'"'"'s first call (binding included), %s ms later\npeak resident: %s\n", first, later, peak }' \
  "$work/native.log"
if [ -x "$speak" ] && command -v python3 >/dev/null; then
  python3 - "$speak" "${rates[0]}" "$voice" "$word" <<'PY'
import statistics, subprocess, sys, time
speak, rate, voice, word = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
runs = []
for _ in range(15):
    start = time.perf_counter()
    p = subprocess.Popen([speak, "-v", voice, "--stdout", "--sample-rate", rate, "--", word],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    got = 0
    while got < 46:  # the 44-byte header and a first sample
        chunk = p.stdout.read1(4096)
        if not chunk:
            break
        got += len(chunk)
    runs.append((time.perf_counter() - start) * 1000.0)
    p.stdout.read()
    p.wait()
print("first audio per process (parlandor-speak --stdout): best %.1f ms, median %.1f ms of %d runs"
      % (min(runs), statistics.median(runs), len(runs)))
PY
fi
