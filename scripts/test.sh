#!/usr/bin/env bash
# Installs what the build needs, then builds and runs every test twice:
# once in an optimised build with assertions, once under AddressSanitizer
# and UndefinedBehaviorSanitizer, and the threaded tests once more under
# ThreadSanitizer; then fuzzes the text readers for a while each with the
# sanitizer tree's fuzz targets. Any failure or sanitizer finding fails the
# run.
#
# It prints what each stage did and what failed; the whole output of every
# build, test run and fuzz run stays in its tree (build/<tree>/build.log,
# ctest.log, fuzz/<target>.log). The last line is "N passed, N failed".
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# JOBS=N bounds the parallel jobs of every build and every test run.
source "$root/scripts/jobs.sh"
# LOAD=N starts no new compile while the load average is N or more, for a
# machine shared with others.
load_args=()
if [ -n "${LOAD:-}" ]; then
  if ! [[ "$LOAD" =~ ^[1-9][0-9]*$ ]]; then
    echo "test.sh: LOAD must be a positive number, not \"$LOAD\"" >&2
    exit 2
  fi
  load_args=(-- -l "$LOAD")
fi
"$root/scripts/deps.sh"

all_passed=0
all_failed=0
failures=()

finish() {
  if [ "${#failures[@]}" -ne 0 ]; then
    echo "== failures"
    printf '%s\n' "${failures[@]}"
  fi
  echo "${all_passed} passed, ${all_failed} failed"
  if [ "$all_failed" -eq 0 ]; then exit 0; fi
  exit 1
}

# The compiler's warnings of a build log, each once.
warnings_of() {
  grep -E ': warning: ' "$1" | sed "s|$root/||" | sort -u || true
}

# configure_and_build NAME BUILD_ARGS... -- CMAKE_ARGS...: a failed
# configuration or build ends the run (the trees after it would fail alike).
configure_and_build() {
  local name="$1"; shift
  local build="$root/build/$name" build_args=()
  while [ "$1" != "--" ]; do build_args+=("$1"); shift; done
  shift
  local start=$SECONDS
  mkdir -p "$build"
  if ! cmake -S "$root" -B "$build" -G Ninja "$@" >"$build/configure.log" 2>&1; then
    tail -n 30 "$build/configure.log"
    failures+=("$name: the configuration failed (build/$name/configure.log)")
    all_failed=$((all_failed + 1))
    finish
  fi
  if ! cmake --build "$build" -j "$jobs" "${build_args[@]}" "${load_args[@]}" >"$build/build.log" 2>&1; then
    grep -E -A12 '^FAILED: ' "$build/build.log" | cut -c1-300 | head -n 80
    failures+=("$name: the build failed (build/$name/build.log)")
    all_failed=$((all_failed + 1))
    finish
  fi
  local warnings
  warnings="$(warnings_of "$build/build.log")"
  if [ -n "$warnings" ]; then
    echo "== $name: built in $((SECONDS - start)) s, with $(wc -l <<<"$warnings") compiler warnings:"
    cut -c1-300 <<<"$warnings"
  else
    echo "== $name: built in $((SECONDS - start)) s"
  fi
}

# The lines of a CTest log that tell a failed test: its result line and
# what it printed, up to the next test's line.
ctest_failures() {
  awk '
    /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
      showing = ($0 !~ / Passed +[0-9.]+ sec$/ && $0 !~ /\*\*\*Skipped/); shown = 0
    }
    /^ *Start +[0-9]+: / { showing = 0 }
    /^(The following tests|[0-9]+% tests passed|Label Time Summary|Total Test time)/ { showing = 0 }
    showing && shown < 40 { print; shown++ }
  ' "$1" | sed -E 's/ \.{3,} */ ... /' | cut -c1-300
}

# run_tests NAME [CTEST_ARGS...]
run_tests() {
  local name="$1"; shift
  local build="$root/build/$name" log="$root/build/$name/ctest.log"
  local start=$SECONDS rc=0
  (cd "$build" && ctest --output-on-failure -j "$jobs" "$@") >"$log" 2>&1 || rc=$?
  # "NN% tests passed, F tests failed out of T"
  local line failed=0 total=0
  line="$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)"
  if [ -n "$line" ]; then
    failed="$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")"
    total="$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$line")"
  fi
  # A run that fails without a count (no tests found, CTest itself failed)
  # is one failure.
  if [ "$rc" -ne 0 ] && [ "$failed" -eq 0 ]; then failed=1; fi
  all_failed=$((all_failed + failed))
  all_passed=$((all_passed + total - (failed > total ? total : failed)))
  echo "== $name: $((total - (failed > total ? total : failed))) of $total tests passed in $((SECONDS - start)) s (build/$name/ctest.log)"
  if [ "$failed" -ne 0 ]; then
    ctest_failures "$log"
    local t
    while IFS= read -r t; do
      failures+=("$name: $t")
    done < <(sed -n '/^The following tests FAILED:/,$p' "$log" | grep -E '^[[:space:]]+[0-9]+ - ' | sed -E 's/^[[:space:]]+//')
    [ -n "$line" ] || failures+=("$name: the test run failed (build/$name/ctest.log)")
  fi
}

# Optimised with assertions; line tables only (backtraces and failures
# name their lines), the test programs' own code unoptimised in the main
# and AddressSanitizer trees. The rule programs are built at -O1 here:
# optimising their bodies is most of the tree's compile and grows with
# every program, their integer and deterministic floating-point code
# gives the same frames at -O1 as at -O2, and the release tree of run.sh
# builds them as its build type says.
configure_and_build main -- -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1" -DPV_TEST_OPTIMIZE=-O0 \
  -DPV_PROGRAM_OPTIMIZE=-O1
run_tests main
# The AddressSanitizer tree is clang's and holds the libFuzzer targets
# too (libFuzzer needs clang): one sanitizer build of every program serves
# both the tests and the fuzzing runs below, where two trees compiled each
# program twice over with the same checks.
configure_and_build asan -- -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DPV_SANITIZE=address -DPV_TEST_OPTIMIZE=-O0 -DPV_BUILD_FUZZ=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_tests asan
# The threaded tests' own code stays optimised here: their doubles serve
# megabytes byte by byte, which unoptimised under ThreadSanitizer outlasts
# the clients' timeouts.
configure_and_build tsan --target pv_threads_tests -- -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DPV_SANITIZE=thread
TSAN_OPTIONS="halt_on_error=1 suppressions=$root/scripts/tsan.supp" \
  run_tests tsan -L threads

# Short fuzzing runs over Unicode admission, the annotation reader, the
# SSML reader, the Greek text front, the UK English, German, French,
# Italian, Portuguese and Finnish text stages, the Spanish annotation readers, every program's annotated text and every
# program's phonetic printout and the modelled German voice's repertoire
# check, built in the AddressSanitizer tree. Each input has
# 10 seconds: one that takes longer is a failure (libFuzzer's timeout), as
# is one that takes more than 2 GB. What a run writes (new inputs, crash,
# timeout and slow inputs, the log) stays in build/asan/fuzz. The runs go
# side by side, one a job.
fuzz_targets=(
  "fuzz_admission tests/Engine/Text/fuzz/fuzz_admission tests/Engine/Text/fuzz/corpus"
  "fuzz_inline tests/Engine/Text/fuzz/fuzz_inline tests/Engine/Text/fuzz/inline_corpus"
  "fuzz_greek_text tests/Engine/Text/fuzz/fuzz_greek_text tests/Engine/Text/fuzz/greek_corpus"
  "fuzz_german_annotation tests/Engine/Text/fuzz/fuzz_german_annotation tests/Engine/Text/fuzz/german_annotation_corpus"
  "fuzz_ssml tests/Shared/Model/fuzz/fuzz_ssml tests/Shared/Model/fuzz/corpus"
  # The UK English text stage, and the Spanish programs' readers of
  # annotation text (both take the US English program with them, whose
  # bodies UK English and Spanish bind). A UK input runs to 1,200
  # characters through the whole program, so its runs are slow.
  "fuzz_engb_text tests/Engine/Languages/engb61/fuzz/fuzz_engb_text tests/Engine/Languages/engb61/fuzz/corpus"
  "fuzz_eses_anno tests/Engine/Languages/eses61/fuzz/fuzz_eses_anno tests/Engine/Languages/eses61/fuzz/corpus"
  # Windows-1252 text through the German text stage.
  "fuzz_dede_text tests/Engine/Languages/dede61/fuzz/fuzz_dede_text tests/Engine/Languages/dede61/fuzz/corpus"
  # Windows-1252 text through the sentence loop of both French programs,
  # with the printout.
  "fuzz_frfr_text tests/Engine/Languages/frfr61/fuzz/fuzz_frfr_text tests/Engine/Languages/frfr61/fuzz/corpus"
  # Windows-1252 text through the Italian sentence loop, with the printout.
  "fuzz_itit_text tests/Engine/Languages/itit61/fuzz/fuzz_itit_text tests/Engine/Languages/itit61/fuzz/corpus"
  # Windows-1252 text through the Portuguese sentence loop, with the
  # printout.
  "fuzz_ptbr_text tests/Engine/Languages/ptbr/fuzz/fuzz_ptbr_text tests/Engine/Languages/ptbr/fuzz/corpus"
  # Windows-1252 text through the Finnish sentence loop, with the printout.
  "fuzz_fifi_text tests/Engine/Languages/fifi/fuzz/fuzz_fifi_text tests/Engine/Languages/fifi/fuzz/corpus"
  # Every program's reading of text with the annotations on, Greek through
  # its text front, through the engine as a caller hands the text over.
  "fuzz_annotations tests/Engine/Languages/common/fuzz/fuzz_annotations tests/Engine/Languages/common/fuzz/corpus"
  # The phonetic printout of every program that speaks, through the bridge.
  "fuzz_phonemes tests/Shared/Bridge/fuzz/fuzz_phonemes tests/Shared/Bridge/fuzz/corpus"
  # Sentence spans and the repertoire check of the modelled German voice.
  "fuzz_german_voice_spans tests/Engine/GermanVoice/fuzz/fuzz_german_voice_spans tests/Engine/GermanVoice/fuzz/corpus"
)
fuzz_seconds=30
# One fuzz run, in the background: its status and seconds go to files
# beside its log.
fuzz_one() {
  local target="$1" binary="$2" corpus="$3"
  local out="$root/build/asan/fuzz/$target"
  mkdir -p "$out/corpus" "$out/artifacts"
  local start=$SECONDS rc=0
  # From inside the tree, so that nothing libFuzzer writes lands elsewhere.
  (cd "$out" && "$root/build/asan/$binary" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$out/artifacts/" "$out/corpus" "$root/$corpus") >"$out.log" 2>&1 || rc=$?
  echo "$rc $((SECONDS - start))" >"$out.status"
}
# Each run is one process: as many run at once as there are jobs.
for entry in "${fuzz_targets[@]}"; do
  read -r target binary corpus <<<"$entry"
  rm -f "$root/build/asan/fuzz/$target.status"
  while [ "$(jobs -pr | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz_one "$target" "$binary" "$corpus" &
done
wait || true
for entry in "${fuzz_targets[@]}"; do
  read -r target binary corpus <<<"$entry"
  out="$root/build/asan/fuzz/$target"
  read -r rc secs <"$out.status" || { rc=1; secs=0; }
  if [ "$rc" -eq 0 ]; then
    echo "== fuzz: $target: no failure in $secs s ($(grep -E -o 'Done [0-9]+ runs' "$out.log" | tail -n 1 || true))"
    all_passed=$((all_passed + 1))
  else
    echo "== fuzz: $target failed after $secs s (build/asan/fuzz/$target.log; inputs in build/asan/fuzz/$target/artifacts):"
    grep -E -A20 '^==[0-9]+==|ERROR: libFuzzer|ALARM|Test unit written' "$out.log" | cut -c1-300 | head -n 40 ||
      tail -n 40 "$out.log"
    failures+=("fuzz: $target (build/asan/fuzz/$target.log)")
    all_failed=$((all_failed + 1))
  fi
done

finish
