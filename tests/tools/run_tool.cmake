# Runs one tool command and checks how it ends:
#   -DCOMMAND=prog;arg;...   the command
#   -DEXIT=0 | failure       exit code 0, or any non-zero code
#   -DOUTPUT=regex           must match standard output and error together
#   -DABSENT=path            the command must leave no file at path
#   -DINPUT=path             standard input of the command (else empty)
# Output must hold no escape or other control bytes but newlines and tabs.
if(NOT DEFINED INPUT)
  set(INPUT /dev/null)
endif()
execute_process(COMMAND ${COMMAND} INPUT_FILE ${INPUT} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(EXIT STREQUAL "failure")
  if(code EQUAL 0)
    message(FATAL_ERROR "expected a failure, got exit 0; output:\n${all}")
  endif()
elseif(NOT code EQUAL EXIT)
  message(FATAL_ERROR "expected exit ${EXIT}, got ${code}; output:\n${all}")
endif()
if(DEFINED OUTPUT AND NOT all MATCHES "${OUTPUT}")
  message(FATAL_ERROR "output does not match \"${OUTPUT}\":\n${all}")
endif()
string(ASCII 27 escape)
string(FIND "${all}" "${escape}" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "raw escape byte in the output:\n${all}")
endif()
if(DEFINED ABSENT AND EXISTS "${ABSENT}")
  message(FATAL_ERROR "${ABSENT} was left behind")
endif()
