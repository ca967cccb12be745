# parlandor-speak --phonemes prints as many words as the text has, each of
# which the program reads as one word:
#   -DSPEAK=<parlandor-speak> -DTEXT=<file> -DWORDS=<count>
execute_process(COMMAND ${SPEAK} --phonemes -f ${TEXT} RESULT_VARIABLE rc OUTPUT_VARIABLE spoken ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit ${rc}:\n${err}")
endif()
string(REGEX REPLACE "\n" " | " words "${spoken}")
string(REGEX MATCHALL "[^|]*[^| ][^|]*" words "${words}")
list(LENGTH words count)
if(NOT count EQUAL WORDS)
  message(FATAL_ERROR "${count} words printed of the text's ${WORDS}:\n${spoken}")
endif()
