# Checks the dynamic symbol table of the engine library: it defines the
# bridge's functions, those of pv_bridge.h that are built, and nothing else.
#
#   cmake -DNM=<nm> -DLIBRARY=<libParlandorEngine.so> -DHEADER=<pv_bridge.h>
#         -DPENDING=<file> -P exports_check.cmake
#
# PENDING lists, one a line, the header's functions not built yet; a
# function that is built must leave the list, so the exported set is held
# to exactly the header's set.
cmake_minimum_required(VERSION 3.20)
file(READ ${HEADER} header)
string(REGEX MATCHALL "pv_[a-z_0-9]+[ \t]*\\(" calls "${header}")
set(declared "")
foreach(call IN LISTS calls)
  string(REGEX REPLACE "[ \t]*\\($" "" name "${call}")
  list(APPEND declared ${name})
endforeach()
list(REMOVE_DUPLICATES declared)
list(LENGTH declared declared_count)
if(NOT declared_count EQUAL 47)
  message(FATAL_ERROR "pv_bridge.h declares ${declared_count} functions, not 47")
endif()

file(STRINGS ${PENDING} pending REGEX "^pv_")

execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE table RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${table}")
set(exported "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-fA-F]* *[A-Za-z] +([^ @]+)")
    list(APPEND exported ${CMAKE_MATCH_1})
  endif()
endforeach()

set(faults "")
foreach(name IN LISTS exported)
  if(NOT name IN_LIST declared)
    list(APPEND faults "exported but not a bridge function: ${name}")
  elseif(name IN_LIST pending)
    list(APPEND faults "built, so it must leave the pending list: ${name}")
  endif()
endforeach()
foreach(name IN LISTS declared)
  if(NOT name IN_LIST exported AND NOT name IN_LIST pending)
    list(APPEND faults "declared but not exported: ${name}")
  endif()
endforeach()
foreach(name IN LISTS pending)
  if(NOT name IN_LIST declared)
    list(APPEND faults "pending but not in the header: ${name}")
  endif()
endforeach()
if(faults)
  string(REPLACE ";" "\n  " text "${faults}")
  message(FATAL_ERROR "dynamic symbols of the engine library:\n  ${text}")
endif()
list(LENGTH exported n)
message(STATUS "${n} bridge functions exported")
