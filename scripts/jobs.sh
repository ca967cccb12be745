# Sourced by run.sh and test.sh: how many jobs a build or a test run may run
# at once, $JOBS when it is set, else one a core.
jobs="${JOBS:-$(nproc)}"
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "$(basename "$0"): JOBS must be a positive number, not \"$jobs\"" >&2
  exit 2
fi
