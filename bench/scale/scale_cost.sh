#!/usr/bin/env bash
# Instructions (callgrind) of each scale_bench input at a few sizes, and
# the ratio to the smallest size: a ratio that grows faster than the size
# is a cost that grows faster than the text. Run by hand, one at a time
# (the machine is shared; never time it):
#
#   bench/scale/scale_cost.sh [BUILD_DIR] [KIND:DIALECT:N1,N2,...]...
#
# BUILD_DIR defaults to build/main; with no inputs named, the set below
# (the README's table). Each run prints
#   KIND DIALECT N  instructions  per-unit  what the bench printed
# with the voice's start-up (a run of size 1) taken out of per-unit.
set -euo pipefail

build=${1:-build/main}
shift || true
bench="$build/bench/scale/scale_bench"
spk="$build/bench/scale/scale_spk_bench"
[ -x "$bench" ] && [ -x "$spk" ] || { echo "scale_cost: build the scale_bench and scale_spk_bench targets" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "scale_cost: valgrind is needed" >&2; exit 1; }

inputs=("$@")
if [ ${#inputs[@]} -eq 0 ]; then
  inputs=(
    bridge-marks:0x10000:1000,5000,20000
    bridge-marks:0x40000:1000,5000,20000
    bridge-marks:0x30000:1000,5000,20000
    spk-marks:0x10000:1000,5000,20000
    ssml-marks:0x10000:1000,5000,20000
    bridge-plain:0x10000:1000,5000,20000
    sentences:0x10000:25000,100000
    no-stop:0x10000:25000,100000
    short:0x10000:2500,10000
    long-word:0x10000:1250,5000
    ssml-elements:0x10000:2500,10000
  )
fi

count() {  # kind dialect n -> "instructions output"
  local kind=$1 dialect=$2 n=$3 out log
  log=$(mktemp)
  if [ "$kind" = spk-marks ]; then
    out=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$spk" "$n" "$dialect" 2>"$log" || true)
  else
    out=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$bench" "$kind" "$n" "$dialect" 2>"$log" || true)
  fi
  local ir
  ir=$(sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$log")
  rm -f "$log"
  echo "$ir $out"
}

for input in "${inputs[@]}"; do
  IFS=: read -r kind dialect sizes <<<"$input"
  read -r base _ <<<"$(count "$kind" "$dialect" 1)"
  for n in ${sizes//,/ }; do
    read -r ir out <<<"$(count "$kind" "$dialect" "$n")"
    per=$(( (ir - base) / n ))
    printf '%-14s %-8s %7d %15d %10d  %s\n' "$kind" "$dialect" "$n" "$ir" "$per" "$out"
  done
done
