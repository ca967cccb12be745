# Sourced by run.sh: what parlandor-speak is asked to do for the arguments
# of run.sh,
#
#   speak_args [TEXT] [OUT.wav] [options of parlandor-speak]
#
# which sets the array speak to the speaker's arguments, or says what is
# wrong on standard error and returns 2. TEXT and OUT.wav are the arguments
# that are not options; the options go to the speaker as they stand. The
# audio goes to OUT.wav (parlandor.wav when none is given) unless an option
# says where it goes: -w FILE, or --stdout (then there is no OUT.wav), or
# --phonemes and --ipa, which print phones instead of audio. With -f FILE
# the text is that file's, and the one argument that is not an option is
# OUT.wav. A value may follow its option or be attached to it (-s180,
# --speed=180), as the speaker takes it.
speak_args() {
  local positional=() options=() output_named=false text_file=false no_text=false
  while (( $# > 0 )); do
    case "$1" in
      --) shift; positional+=("$@"); break ;;
      -h|--help|--version|--voices) options+=("$1"); no_text=true ;;
      --stdout|--phonemes|--ipa) options+=("$1"); output_named=true ;;
      --wav=*|-w?*) options+=("$1"); output_named=true ;;
      --file=*|-f?*) options+=("$1"); text_file=true ;;
      -w|--wav|-f|--file|-v|--voice|-s|--speed|-p|--pitch|--sample-rate)
        if (( $# < 2 )); then
          echo "run.sh: $1 needs a value" >&2
          return 2
        fi
        case "$1" in
          -w|--wav) output_named=true ;;
          -f|--file) text_file=true ;;
        esac
        options+=("$1" "$2"); shift ;;
      -?*) options+=("$1") ;;  # a flag, an attached value, or what the speaker will refuse
      *) positional+=("$1") ;;
    esac
    shift
  done
  speak=()
  if $no_text; then
    speak=("${options[@]}")
    return 0
  fi
  local wanted=()
  $text_file || wanted+=(TEXT)
  $output_named || wanted+=(OUT.wav)
  if (( ${#positional[@]} > ${#wanted[@]} )); then
    echo "run.sh: with these options the arguments that are not options are at most: ${wanted[*]:-none} (quote a text of several words)" >&2
    return 2
  fi
  local text="Hello from Parlandor." out="parlandor.wav" i
  for i in "${!positional[@]}"; do
    case "${wanted[$i]}" in
      TEXT) text="${positional[$i]}" ;;
      OUT.wav) out="${positional[$i]}" ;;
    esac
  done
  $output_named || speak+=(-w "$out")
  speak+=("${options[@]}")
  $text_file || speak+=(-- "$text")
  return 0
}
