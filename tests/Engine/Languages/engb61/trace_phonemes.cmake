# Runs parlandor-trace --phonemes on a text in a voice and checks that the
# phonemes it prints hold each expected piece, in the order given:
#   -DTRACE=path -DVOICE=engb -DTEXT=text -DPIECES="r'Ek;rIk'"
# The pieces are matched on the phonemes of all the sentences joined by
# " / ", so a piece can say which word of a sentence it belongs to.
include(${CMAKE_CURRENT_LIST_DIR}/trace_run.cmake)
trace_lines(--phonemes "phonemes:" lines)
list(JOIN lines " / " shown)
set(rest "${shown}")
foreach(piece IN LISTS PIECES)
  string(FIND "${rest}" "${piece}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "\"${TEXT}\"\n  phonemes: ${shown}\n  no \"${piece}\" where expected (pieces: ${PIECES})")
  endif()
  string(LENGTH "${piece}" n)
  math(EXPR at "${at} + ${n}")
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
