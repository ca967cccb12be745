# Runs parlandor-trace on a text in a voice and compares the words of each
# sentence it shows, without their numbers and categories, with the
# expected ones, the sentences joined by " / ":
#   -DTRACE=path -DVOICE=engb -DTEXT=text -DSENTENCES="a b / c d"
# With -DCOUNT=n only the number of sentences is compared (a long text).
execute_process(COMMAND ${TRACE} -v ${VOICE} --words "${TEXT}" RESULT_VARIABLE code OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "parlandor-trace ended with ${code}:\n${out}${err}")
endif()
set(sentences "")
set(count 0)
string(REGEX MATCHALL "words:[^\n]*" lines "${out}")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^words:" "" line "${line}")
  string(REGEX REPLACE "\\([^)]*\\)" "" line "${line}")
  string(REGEX REPLACE " +" " " line "${line}")
  string(STRIP "${line}" line)
  if(count GREATER 0)
    string(APPEND sentences " / ")
  endif()
  string(APPEND sentences "${line}")
  math(EXPR count "${count} + 1")
endforeach()
if(DEFINED COUNT)
  if(NOT count EQUAL COUNT)
    message(FATAL_ERROR "${count} sentences, expected ${COUNT}:\n${sentences}")
  endif()
elseif(NOT sentences STREQUAL SENTENCES)
  message(FATAL_ERROR "\"${TEXT}\"\n  sentences: ${sentences}\n  expected: ${SENTENCES}")
endif()
