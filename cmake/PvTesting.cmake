# pv_add_gtest(<name> SOURCES <files...> [LIBS <targets...>] [LABELS <label>] [COST <n>])
#
# Builds one GoogleTest executable linked to the engine areas named in LIBS
# (pv_runtime, pv_render, ...; ParlandorEngineStatic for all of them) and
# registers its tests with CTest one by one, as <name>.<suite>.<test>.
# One label: "unit" by default; tests that start threads are labelled
# "threads", and those are the ones the ThreadSanitizer tree runs.
# COST starts the program's tests before those without one (CTest starts
# the costliest first): a tree built from a clean clone has no timings of
# an earlier run, and a test of half a minute that starts last holds up
# the whole run while the other jobs stand idle.
find_package(GTest REQUIRED)
include(GoogleTest)

# Builds the test programs labelled "threads" and nothing else: all the
# ThreadSanitizer tree needs.
add_custom_target(pv_threads_tests)

# The test programs' own code (fixtures, cases, checks) at an optimisation
# of its own, for example -O0 in a tree that builds the engine optimised
# and every test besides: what the tests check is the engine's code, built
# as the tree builds it, and their own code is most of what the tree
# compiles. Empty: the build type's flags.
set(PV_TEST_OPTIMIZE "" CACHE STRING "Optimisation flag of the test programs' own sources (e.g. -O0); empty: the build type's")

# GoogleTest's headers, precompiled once for every test program: they are
# a second or more of every test source's compile. The header is built by
# a test program of its own with the same flags as every other (a
# precompiled header serves only compiles whose flags match its own), which
# none of them waits for but this one header.
option(PV_TEST_PCH "Precompile GoogleTest's headers once for all the test programs" ON)
if(PV_TEST_PCH)
  set(pch_source ${CMAKE_BINARY_DIR}/pv_test_pch.cpp)
  if(NOT EXISTS ${pch_source})
    file(WRITE ${pch_source} "// The source of the test programs' precompiled header; the header is all.\n")
  endif()
  add_executable(pv_test_pch EXCLUDE_FROM_ALL ${pch_source})
  target_compile_options(pv_test_pch PRIVATE ${PV_WARNINGS} ${PV_TEST_OPTIMIZE})
  target_link_libraries(pv_test_pch PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  target_precompile_headers(pv_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
endif()

function(pv_add_gtest name)
  cmake_parse_arguments(ARG "" "LABELS;COST" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${PV_WARNINGS} ${PV_TEST_OPTIMIZE})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  # A test program loads only the areas it calls, as it would take only the
  # called members of a static area: a program whose registration nothing
  # calls stays out of a test that names its area only in passing.
  target_link_options(${name} PRIVATE "LINKER:--as-needed")
  pv_unity_by_folder(${name})
  if(PV_TEST_PCH)
    target_precompile_headers(${name} REUSE_FROM pv_test_pch)
  endif()
  set(label unit)
  if(ARG_LABELS)
    set(label ${ARG_LABELS})
  endif()
  if(label STREQUAL "threads")
    add_dependencies(pv_threads_tests ${name})
  endif()
  set(cost "")
  if(ARG_COST)
    set(cost COST ${ARG_COST})
  endif()
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${label} TIMEOUT 600 ${cost})
endfunction()
