# Runs parlandor-trace on a text in a voice and compares the phrase
# boundaries it shows ("|" at each) with the expected ones, the sentences
# joined by " / ":
#   -DTRACE=path -DVOICE=engb -DTEXT=text -DPHRASES="a b|, |c|. / d|."
execute_process(COMMAND ${TRACE} -v ${VOICE} --phrases "${TEXT}" RESULT_VARIABLE code OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "parlandor-trace ended with ${code}:\n${out}${err}")
endif()
string(REGEX MATCHALL "phrases: [^\n]*" lines "${out}")
set(shown "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^phrases: " "" line "${line}")
  string(REGEX REPLACE " +" " " line "${line}")
  string(STRIP "${line}" line)
  if(NOT shown STREQUAL "")
    string(APPEND shown " / ")
  endif()
  string(APPEND shown "${line}")
endforeach()
if(NOT shown STREQUAL PHRASES)
  message(FATAL_ERROR "\"${TEXT}\"\n  phrases: ${shown}\n  expected: ${PHRASES}")
endif()
