#!/bin/sh
# interrupt.sh SPEAKER TEXT OUT: speaks TEXT into OUT, sends SIGTERM once
# audio is being written, and checks that the speaker ends with the
# signal's status (143) and leaves OUT under its name.
speak=$1 text=$2 out=$3
rm -f "$out" "$out".*
"$speak" -f "$text" -w "$out" &
pid=$!
# The audio goes to OUT, or to a file beside it until the end.
tries=0
while [ $tries -lt 600 ]; do
  for f in "$out" "$out".*; do
    if [ -f "$f" ] && [ "$(stat -c %s "$f")" -gt 50000 ]; then break 2; fi
  done
  sleep 0.1
  tries=$((tries + 1))
done
kill -TERM $pid
wait $pid
code=$?
if [ $code -ne 143 ]; then
  echo "exit $code after SIGTERM" >&2
  exit 1
fi
for f in "$out".*; do
  if [ -e "$f" ]; then
    echo "$f was left behind" >&2
    exit 1
  fi
done
