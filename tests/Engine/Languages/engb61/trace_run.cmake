# Included by the trace check scripts of this folder: runs parlandor-trace
# (-DTRACE, -DVOICE, -DTEXT) with one option and puts its lines that begin
# with a prefix, the prefix taken off and the blanks folded, into a list.
function(trace_lines option prefix result)
  execute_process(COMMAND ${TRACE} -v ${VOICE} ${option} "${TEXT}" RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "parlandor-trace ended with ${code}:\n${out}${err}")
  endif()
  string(REGEX MATCHALL "${prefix}[^\n]*" lines "${out}")
  set(folded "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^${prefix}" "" line "${line}")
    string(REGEX REPLACE " +" " " line "${line}")
    string(STRIP "${line}" line)
    list(APPEND folded "${line}")
  endforeach()
  set(${result} "${folded}" PARENT_SCOPE)
endfunction()
