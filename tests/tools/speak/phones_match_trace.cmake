# parlandor-speak --phonemes --ipa gives, sentence by sentence, the lines
# parlandor-trace --phonemes --ipa gives for the same text:
#   -DSPEAK=<parlandor-speak> -DTRACE=<parlandor-trace> -DTEXT=<file> [-DVOICE=<voice>]
# The text goes to the trace whole, as one quoted argument (it may hold a
# ";", which CMake would take for a list separator).
if(NOT DEFINED VOICE)
  set(VOICE enus)
endif()
file(READ ${TEXT} text)
execute_process(COMMAND ${SPEAK} -v ${VOICE} --phonemes --ipa -f ${TEXT} RESULT_VARIABLE speak_rc
  OUTPUT_VARIABLE spoken ERROR_VARIABLE speak_err)
execute_process(COMMAND ${TRACE} -v ${VOICE} --phonemes --ipa --no-spr "${text}" RESULT_VARIABLE trace_rc
  OUTPUT_VARIABLE traced ERROR_VARIABLE trace_err)
if(NOT speak_rc EQUAL 0 OR NOT trace_rc EQUAL 0)
  message(FATAL_ERROR "exit ${speak_rc} and ${trace_rc}:\n${speak_err}${trace_err}")
endif()
string(REGEX REPLACE "(^|\n)(phonemes|ipa): " "\\1" traced "${traced}")
if(NOT spoken STREQUAL traced OR spoken STREQUAL "")
  message(FATAL_ERROR "the speaker's phones:\n${spoken}\nare not the trace's:\n${traced}")
endif()
