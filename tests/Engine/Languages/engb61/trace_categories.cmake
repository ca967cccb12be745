# Runs parlandor-trace on a text in a voice and checks the category,
# subcategory and stress level it shows for some of its words:
#   -DTRACE=path -DVOICE=engb -DTEXT=text -DEXPECT="word=cat/sub/level ..."
# A word that occurs more than once is named with its place, counted from 1
# in the sentence (to#7=prep/inf/-2).
include(${CMAKE_CURRENT_LIST_DIR}/trace_run.cmake)
trace_lines(--words "words:" sentences)
list(JOIN sentences " " shown)
set(shown " ${shown}")
string(REGEX REPLACE " +" ";" items "${EXPECT}")
set(wrong "")
foreach(item IN LISTS items)
  if(NOT item MATCHES "^([^=#]+)(#([0-9]+))?=([^/]+)/([^/]+)/(-?[0-9]+)$")
    message(FATAL_ERROR "bad expectation ${item}")
  endif()
  set(word "${CMAKE_MATCH_1}")
  set(place "[0-9]+")
  if(NOT "${CMAKE_MATCH_3}" STREQUAL "")
    set(place "${CMAKE_MATCH_3}")
  endif()
  set(fields "${CMAKE_MATCH_4}/${CMAKE_MATCH_5} ${CMAKE_MATCH_6}")
  if(NOT shown MATCHES " ${word}\\(${place} ${fields}( nucleus)?\\)")
    string(APPEND wrong "\n  ${item}")
  endif()
endforeach()
if(NOT wrong STREQUAL "")
  message(FATAL_ERROR "\"${TEXT}\"\n  shown: ${shown}\n  not shown:${wrong}")
endif()
