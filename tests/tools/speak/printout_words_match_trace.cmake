# parlandor-speak --phonemes, which cuts the text into sentences itself,
# prints every word the trace prints for the whole text, in the same order
# (its lines may join sentences the trace prints apart):
#   -DSPEAK=<parlandor-speak> -DTRACE=<parlandor-trace> -DVOICE=<voice> -DTEXT=<file>
file(READ ${TEXT} text)
execute_process(COMMAND ${SPEAK} -v ${VOICE} --phonemes -f ${TEXT} RESULT_VARIABLE speak_rc OUTPUT_VARIABLE spoken
  ERROR_VARIABLE speak_err)
execute_process(COMMAND ${TRACE} -v ${VOICE} --phonemes --no-spr "${text}" RESULT_VARIABLE trace_rc
  OUTPUT_VARIABLE traced ERROR_VARIABLE trace_err)
if(NOT speak_rc EQUAL 0 OR NOT trace_rc EQUAL 0)
  message(FATAL_ERROR "exit ${speak_rc} and ${trace_rc}:\n${speak_err}${trace_err}")
endif()
string(REGEX MATCHALL "(^|\n)phonemes: [^\n]*" traced "${traced}")
string(REGEX REPLACE "(^|\n)phonemes: " "\n" traced "${traced}")
# The words, one after the other, wherever the lines break.
foreach(side spoken traced)
  string(REGEX REPLACE "[\n;]+" " | " ${side} "${${side}}")
  string(REGEX REPLACE "^[ |]+|[ |]+$" "" ${side} "${${side}}")
  string(REGEX REPLACE " +" " " ${side} "${${side}}")
endforeach()
if(NOT spoken STREQUAL traced OR spoken STREQUAL "")
  message(FATAL_ERROR "the speaker's words:\n${spoken}\nare not the trace's:\n${traced}")
endif()
