#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine.
# Idempotent: packages already present are left as they are.
#
#   scripts/deps.sh [--listening]
#
# --listening adds what the listening check (bench/listening/listen.py)
# needs: the speech recogniser, its US English model and sox.
set -euo pipefail
packages=(cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev unicode-data unicode-cldr-core wordnet-base python3
  nlohmann-json3-dev libxml2-dev libicu-dev libcurl4-openssl-dev libcpp-httplib-dev
  speech-dispatcher speech-dispatcher-audio-plugins python3-speechd sox
  chromium chromium-driver python3-selenium curl)
for arg in "$@"; do
  case "$arg" in
    --listening) packages+=(pocketsphinx pocketsphinx-en-us sox) ;;
    *) echo "deps.sh: unknown option $arg (the only one is --listening)" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
