#!/usr/bin/env bash
# Installs what building and speaking need, builds the engine and speaks a
# text:
#
#   scripts/run.sh [TEXT] [OUT.wav] [options of parlandor-speak]
#
# (speak_args.sh says how the arguments reach parlandor-speak). The build's
# progress goes to standard error, so that standard output holds only what
# the speaker writes there (--stdout, --phonemes).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/speak_args.sh"
speak_args "$@" || exit 2

# JOBS=N bounds the parallel jobs of the build.
source "$root/scripts/jobs.sh"
"$root/scripts/deps.sh" --build
build="$root/build/release"
{
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPV_BUILD_TESTS=OFF >/dev/null
  cmake --build "$build" -j "$jobs" --target parlandor-speak
} >&2
exec "$build/tools/speak/parlandor-speak" "${speak[@]}"
