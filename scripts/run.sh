#!/usr/bin/env bash
# Installs what the build needs, builds the engine and speaks a text to a
# WAV file:
#
#   scripts/run.sh [TEXT] [OUT.wav] [options of parlandor-speak]
#
# TEXT and OUT.wav are the first two arguments that are not options; the
# rest go to parlandor-speak as they stand (-v VOICE, -s WPM, -p HZ,
# --sample-rate HZ, ...; parlandor-speak --help lists them).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

positional=()
options=()
while (( $# > 0 )); do
  case "$1" in
    --) shift; positional+=("$@"); break ;;
    -h|--help|--version|--voices|--stdout|--raw) options+=("$1") ;;
    -*=*) options+=("$1") ;;
    -*)
      if (( $# < 2 )); then
        echo "run.sh: $1 needs a value" >&2
        exit 2
      fi
      options+=("$1" "$2"); shift ;;
    *) positional+=("$1") ;;
  esac
  shift
done
if (( ${#positional[@]} > 2 )); then
  echo "run.sh: at most a text and an output file, then options (quote a text of several words)" >&2
  exit 2
fi
text="${positional[0]:-Hello from Parlandor.}"
out="${positional[1]:-parlandor.wav}"

# JOBS=N bounds the parallel jobs of the build.
source "$root/scripts/jobs.sh"
"$root/scripts/deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPV_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target parlandor-speak
exec "$build/tools/speak/parlandor-speak" -w "$out" "${options[@]}" -- "$text"
