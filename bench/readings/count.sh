#!/bin/sh
# Counts the cases of each reading set read right by the build BUILD (default
# build/main): a case is right when its text and its wording are read into
# the same words (what is said; the stress a word's category gives it is
# left out). The Greek text goes through the Greek front first, as the
# engine's Greek route takes it, and its words are its phonetic blocks.
#   bench/readings/count.sh [BUILD]
set -u
build=${1:-build/main}
here=$(dirname "$0")
trace=$build/tools/trace/parlandor-trace
front=$build/tools/greek-text/greek-text
words() {  # voice text: the words of its sentences, one line
  if [ "$1" = elgr ]; then
    "$trace" -v elgr --tags --words --no-spr "$("$front" -a "$2")" 2>&1
  else
    "$trace" -v "$1" --words --no-spr "$2" 2>&1
  fi | sed -n 's/^words: //p' | sed 's/([^)]*)/ /g' | tr -s ' \n' '  '
}
for set in castilian:eses mexican:esus greek:elgr; do
  name=${set%%:*} voice=${set#*:}
  for part in tune holdout; do
    right=0 total=0
    while IFS='	' read -r text wording; do
      case $text in '#'*|'') continue ;; esac
      total=$((total + 1))
      if [ "$(words "$voice" "$text")" = "$(words "$voice" "$wording")" ]; then
        right=$((right + 1))
      elif [ -n "${VERBOSE:-}" ]; then
        echo "  wrong: $text"
      fi
    done < "$here/${name}_$part.tsv"
    echo "$name $part: $right of $total"
  done
done
