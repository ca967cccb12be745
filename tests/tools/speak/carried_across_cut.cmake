# Runs the speaker over a text of two pieces and over the text of its
# second piece alone, and checks that the output of the whole ends with
# that of the second piece alone: what comes after the cut is said as it
# is said when the controls before the cut stand in front of it.
#   -DWHOLE=prog;arg;...   the speaker over the whole text, output on stdout
#   -DTAIL=prog;arg;...    the speaker over the second piece alone
#   -DDIR=path             where the outputs go
#   -DSHOW=ON              the outputs are text: show them on a mismatch
file(MAKE_DIRECTORY ${DIR})
foreach(part WHOLE TAIL)
  execute_process(COMMAND ${${part}} OUTPUT_FILE ${DIR}/${part}.out ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${part}: exit ${code}:\n${err}")
  endif()
  file(SIZE ${DIR}/${part}.out ${part}_size)
endforeach()
if(TAIL_size EQUAL 0 OR NOT WHOLE_size GREATER TAIL_size)
  message(FATAL_ERROR "the whole text gave ${WHOLE_size} bytes, its second piece ${TAIL_size}")
endif()
math(EXPR from "${WHOLE_size} - ${TAIL_size}")
file(READ ${DIR}/WHOLE.out whole_end OFFSET ${from} HEX)
file(READ ${DIR}/TAIL.out tail HEX)
if(NOT whole_end STREQUAL tail)
  set(shown "")
  if(SHOW)
    file(READ ${DIR}/WHOLE.out whole_text OFFSET ${from} LIMIT 400)
    file(READ ${DIR}/TAIL.out tail_text LIMIT 400)
    set(shown ":\nwhole: ${whole_text}\nalone: ${tail_text}")
  endif()
  message(FATAL_ERROR "after the cut the whole text gives other output than its second piece with the controls "
                      "in force before it (${DIR})${shown}")
endif()
