#!/usr/bin/env bash
# scripts/run.sh's arguments as parlandor-speak gets them: a table of
# cases, each run.sh's arguments and the speaker's, or "refused". --stdout,
# --phonemes and -f FILE were once refused or misread (the speaker got -w
# parlandor.wav beside --stdout, took --phonemes' text for its value, and
# the output file for text beside -f).
#   run_arguments_test.sh scripts/speak_args.sh
set -uo pipefail
source "$1"
failures=0
check() {
  local expected="$1"; shift
  local got
  if speak_args "$@" 2>/dev/null; then got="$(printf '[%s]' "${speak[@]}")"; else got=refused; fi
  if [ "$got" != "$expected" ]; then
    printf 'run.sh %s\n  gives  %s\n  wanted %s\n' "$*" "$got" "$expected"
    failures=$((failures + 1))
  fi
}
check '[-w][parlandor.wav][--][Hello from Parlandor.]'
check '[-w][hello.wav][--][Hello.]' Hello. hello.wav
check '[-w][morning.wav][-v][enus:marisel][-s][180][--][Good morning.]' "Good morning." morning.wav -v enus:marisel -s 180
check '[-w][x.wav][-s180][-vengb][--sample-rate=8000][--][Hi.]' -s180 Hi. -vengb x.wav --sample-rate=8000
check '[--stdout][--][Hi.]' Hi. --stdout
check '[--raw][--stdout][--][Hi.]' --raw --stdout Hi.
check '[--phonemes][--ipa][--][Hi.]' --phonemes --ipa Hi.
check '[-w][story.wav][-f][story.txt]' -f story.txt story.wav
check '[-w][parlandor.wav][--file=story.txt]' --file=story.txt
check '[-fstory.txt][--stdout]' -fstory.txt --stdout
check '[-w][out.wav][--][-5 degrees]' -- "-5 degrees" out.wav
check '[-w][a.wav][--][Hi.]' -w a.wav Hi.
check '[--voices]' --voices
check '[--help]' --help
check refused Hi. out.wav extra
check refused Hi. out.wav --stdout
check refused -f story.txt story.wav Hi.
check refused Hi. -s
[ "$failures" -eq 0 ] && echo "all cases as wanted"
exit $((failures != 0))
