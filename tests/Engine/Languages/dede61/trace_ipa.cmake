# Runs parlandor-trace --tags --ipa on a text of phonetic strings in a
# voice and compares its IPA line with the expected one (a phone the
# mapping lacks fails the trace itself):
#   -DTRACE=path -DVOICE=dede -DTEXT=text -DIPA=ipa
include(${CMAKE_CURRENT_LIST_DIR}/../engb61/trace_run.cmake)
trace_lines("--tags;--ipa" "ipa: " lines)
if(NOT lines STREQUAL IPA)
  message(FATAL_ERROR "\"${TEXT}\"\n  ipa: ${lines}\n  expected: ${IPA}")
endif()
