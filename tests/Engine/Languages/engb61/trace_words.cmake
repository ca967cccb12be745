# Runs parlandor-trace on a text in a voice and compares the words it
# shows, without their numbers and categories, with the expected ones:
#   -DTRACE=path -DVOICE=engb -DTEXT=text -DWORDS=word word ...
# or, with -DSENTENCES="a b / c d", the words of each sentence, the
# sentences joined by " / ".
execute_process(COMMAND ${TRACE} -v ${VOICE} --words "${TEXT}" RESULT_VARIABLE code OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "parlandor-trace ended with ${code}:\n${out}${err}")
endif()
set(words "")
set(sentences "")
string(REGEX MATCHALL "words:[^\n]*" lines "${out}")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^words:" "" line "${line}")
  string(REGEX REPLACE "\\([^)]*\\)" "" line "${line}")
  string(APPEND words "${line}")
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
