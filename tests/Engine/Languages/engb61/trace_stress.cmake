# Runs parlandor-trace on a text in a voice and compares each word's stress
# level with the expected ones, the word that carries its phrase's nucleus
# marked with "!":
#   -DTRACE=path -DVOICE=engb -DTEXT=text -DSTRESS="i:-2 bought:3 ... sister:5!"
# Sentences are joined by " / "; the phrases of one sentence are not marked.
include(${CMAKE_CURRENT_LIST_DIR}/trace_run.cmake)
trace_lines(--words "words:" lines)
set(shown "")
foreach(line IN LISTS lines)
  # word(number category/subcategory level[ nucleus]) -> word:level[!]
  string(REGEX REPLACE "([^ (]+)\\([0-9]+ [^ /]+/[^ ]+ (-?[0-9]+) nucleus\\)" "\\1:\\2!" line "${line}")
  string(REGEX REPLACE "([^ (]+)\\([0-9]+ [^ /]+/[^ ]+ (-?[0-9]+)\\)" "\\1:\\2" line "${line}")
  if(NOT shown STREQUAL "")
    string(APPEND shown " / ")
  endif()
  string(APPEND shown "${line}")
endforeach()
if(NOT shown STREQUAL STRESS)
  message(FATAL_ERROR "\"${TEXT}\"\n  stress: ${shown}\n  expected: ${STRESS}")
endif()
