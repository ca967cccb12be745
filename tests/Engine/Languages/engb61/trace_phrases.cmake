# Runs parlandor-trace on a text in a voice and compares the phrase
# boundaries it shows ("|" at each) with the expected ones, the sentences
# joined by " / ":
#   -DTRACE=path -DVOICE=engb -DTEXT=text -DPHRASES="a b|, |c|. / d|."
include(${CMAKE_CURRENT_LIST_DIR}/trace_run.cmake)
trace_lines(--phrases "phrases: " sentences)
list(JOIN sentences " / " shown)
if(NOT shown STREQUAL PHRASES)
  message(FATAL_ERROR "\"${TEXT}\"\n  phrases: ${shown}\n  expected: ${PHRASES}")
endif()
