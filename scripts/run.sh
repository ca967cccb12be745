#!/usr/bin/env bash
# Installs what the build needs, builds the engine and speaks a text to a
# WAV file:  scripts/run.sh [text] [out.wav] [dialect]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPV_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target parlandor-speak
text="${1:-Hello from Parlandor.}"
out="${2:-parlandor.wav}"
shift $(( $# > 2 ? 2 : $# )) || true
exec "$build/tools/speak/parlandor-speak" --out "$out" "$@" -- "$text"
