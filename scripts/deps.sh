#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine.
# Idempotent: packages already present are left as they are.
#
#   scripts/deps.sh [--build] [--listening]
#
# --build installs only what building the engine and speaking need
# (scripts/run.sh): no test framework, no speech-dispatcher, no browser.
# --listening adds what the listening check (bench/listening/listen.py)
# needs: the speech recogniser, its US English model and sox.
set -euo pipefail
# Building and speaking.
build=(cmake ninja-build g++ nlohmann-json3-dev libxml2-dev libicu-dev libcurl4-openssl-dev libcpp-httplib-dev)
# The tests: the sanitizer tree's compiler, the test and benchmark frameworks,
# the Unicode, CLDR and WordNet data and Python of the generators, the
# speech-dispatcher module's server, the settings page's browser.
tests=(clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev unicode-data unicode-cldr-core wordnet-base
  python3 speech-dispatcher speech-dispatcher-audio-plugins python3-speechd sox
  chromium chromium-driver python3-selenium curl)
listening=(pocketsphinx pocketsphinx-en-us sox)
packages=("${build[@]}" "${tests[@]}")
extra=()
for arg in "$@"; do
  case "$arg" in
    --build) packages=("${build[@]}") ;;
    --listening) extra+=("${listening[@]}") ;;
    *) echo "deps.sh: unknown option $arg (the options are --build and --listening)" >&2; exit 2 ;;
  esac
done
packages+=("${extra[@]}")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  # What apt prints is no part of a run's output (run.sh may write audio to
  # standard output).
  $SUDO apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >&2
fi
