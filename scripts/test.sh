#!/usr/bin/env bash
# Installs what the build needs, then builds and runs every test twice:
# once in an optimised build with assertions, once under AddressSanitizer
# and UndefinedBehaviorSanitizer, and the threaded tests once more under
# ThreadSanitizer. Any failure or sanitizer finding fails the run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# JOBS=N bounds the parallel jobs of every build and every test run.
source "$root/scripts/jobs.sh"
"$root/scripts/deps.sh"
status=0

run_tree() {
  local name="$1"; shift
  local build="$root/build/$name"
  local ctest_args=() build_args=()
  if [ "${1:-}" = "--label" ]; then ctest_args=(-L "$2"); build_args=(--target "pv_$2_tests"); shift 2; fi
  echo "== $name: configure and build"
  cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
  cmake --build "$build" -j "$jobs" "${build_args[@]}"
  echo "== $name: tests"
  local log="$build/ctest.log"
  local rc=0
  (cd "$build" && ctest --output-on-failure -j "$jobs" "${ctest_args[@]}") >"$log" 2>&1 || rc=$?
  cat "$log"
  [ "$rc" -eq 0 ] || status=1
  # "NN% tests passed, F tests failed out of T"
  local line
  line="$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)"
  if [ -n "$line" ]; then
    local failed total
    failed="$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")"
    total="$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$line")"
    all_failed=$((all_failed + failed))
    all_passed=$((all_passed + total - failed))
  fi
}
all_passed=0
all_failed=0

run_tree main -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_tree asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DPV_SANITIZE=address
TSAN_OPTIONS="halt_on_error=1 suppressions=$root/scripts/tsan.supp" \
  run_tree tsan --label threads -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DPV_SANITIZE=thread

# Short fuzzing runs over Unicode admission, the annotation reader, the
# SSML reader, the Greek text front, the UK English text stage, the
# Spanish annotation readers and every program's phonetic printout
# (libFuzzer needs clang).
fuzz_target() {
  local target="$1" binary="$2" corpus="$3" seconds="$4"
  shift 4
  local build="$root/build/fuzz"
  echo "== fuzz: $target for ${seconds}s"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPV_BUILD_FUZZ=ON >/dev/null
  cmake --build "$build" -j "$jobs" --target "$target"
  local work log="$build/$target.log"
  work="$(mktemp -d)"
  if "$build/$binary" -max_total_time="$seconds" "$@" "$work" "$root/$corpus" >"$log" 2>&1; then
    tail -n 2 "$log"
    all_passed=$((all_passed + 1))
  else
    tail -n 40 "$log"
    all_failed=$((all_failed + 1))
  fi
  rm -rf "$work"
}
fuzz_target fuzz_admission tests/Engine/Text/fuzz/fuzz_admission tests/Engine/Text/fuzz/corpus 30
fuzz_target fuzz_inline tests/Engine/Text/fuzz/fuzz_inline tests/Engine/Text/fuzz/inline_corpus 30
fuzz_target fuzz_greek_text tests/Engine/Text/fuzz/fuzz_greek_text tests/Engine/Text/fuzz/greek_corpus 30
fuzz_target fuzz_ssml tests/Shared/Model/fuzz/fuzz_ssml tests/Shared/Model/fuzz/corpus 30 \
  -timeout=10 -rss_limit_mb=2048
# The UK English text stage, and the Spanish programs' readers of
# annotation text (both take the US English program with them, whose
# bodies UK English and Spanish bind). A UK input runs to 1,200 characters
# through the whole program, so its runs are slow and take memory.
fuzz_target fuzz_engb_text tests/Engine/Languages/engb61/fuzz/fuzz_engb_text \
  tests/Engine/Languages/engb61/fuzz/corpus 30 -timeout=10 -rss_limit_mb=2048
fuzz_target fuzz_eses_anno tests/Engine/Languages/eses61/fuzz/fuzz_eses_anno \
  tests/Engine/Languages/eses61/fuzz/corpus 30 -timeout=10
# The phonetic printout of every program that speaks, through the bridge.
fuzz_target fuzz_phonemes tests/Shared/Bridge/fuzz/fuzz_phonemes tests/Shared/Bridge/fuzz/corpus 30 -timeout=10 -rss_limit_mb=2048

# The failures again at the end, where a reader of the run's last lines
# sees them: each failed test with the first lines of what it printed.
if [ "$all_failed" -ne 0 ]; then
  echo "== failures"
  for log in "$root"/build/{main,asan,tsan}/ctest.log; do
    [ -f "$log" ] || continue
    grep -E '^[[:space:]]+[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Subprocess aborted|Exception|Child aborted|Not Run)\)' "$log" |
      sed "s|^|$(basename "$(dirname "$log")"): |" || true
    grep -E -A6 ': Failure$|^==[0-9]+==ERROR|WARNING: ThreadSanitizer|runtime error:' "$log" | cut -c1-300 | head -n 60 || true
  done
fi
[ "$all_failed" -eq 0 ] || status=1
echo "${all_passed} passed, ${all_failed} failed"
exit $status
