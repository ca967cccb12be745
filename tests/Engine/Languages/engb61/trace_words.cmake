# Runs parlandor-trace on a text in a voice and compares the words it
# shows, without their numbers and categories, with the expected ones:
#   -DTRACE=path -DVOICE=engb -DTEXT=text -DWORDS=word word ...
# or, with -DSENTENCES="a b / c d", the words of each sentence, the
# sentences joined by " / ".
include(${CMAKE_CURRENT_LIST_DIR}/trace_run.cmake)
trace_lines(--words "words:" lines)
set(words "")
set(sentences "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "\\([^)]*\\)" "" line "${line}")
  string(APPEND words " ${line}")
  string(REGEX REPLACE " +" " " line "${line}")
  string(STRIP "${line}" line)
  if(NOT sentences STREQUAL "")
    string(APPEND sentences " / ")
  endif()
  string(APPEND sentences "${line}")
endforeach()
string(REGEX REPLACE " +" " " words "${words}")
string(STRIP "${words}" words)
if(DEFINED SENTENCES)
  if(NOT sentences STREQUAL SENTENCES)
    message(FATAL_ERROR "\"${TEXT}\"\n  sentences: ${sentences}\n  expected: ${SENTENCES}")
  endif()
elseif(NOT words STREQUAL WORDS)
  message(FATAL_ERROR "\"${TEXT}\"\n  words: ${words}\n  expected: ${WORDS}")
endif()
