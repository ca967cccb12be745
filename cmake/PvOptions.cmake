# Compiler settings shared by every target.
#
# The renderer and the fixed-point code depend on deterministic floating
# point: no contraction into fused multiply-adds, and never -ffast-math.
add_compile_options(-ffp-contract=off -fno-fast-math)

set(PV_WARNINGS -Wall -Wextra)

# A coverage build (--coverage in the flags the tree is configured with):
# the programs that end without exit() write their counts before they end
# (Platform/process_end.h).
string(TOUPPER "${CMAKE_BUILD_TYPE}" PV_BUILD_TYPE_UPPER)
if("${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${PV_BUILD_TYPE_UPPER}} ${CMAKE_EXE_LINKER_FLAGS}" MATCHES
   "--coverage|-fprofile-arcs")
  add_compile_definitions(PV_COVERAGE_COUNTS=1)
endif()

# PV_SANITIZE selects a sanitizer build: "address" (AddressSanitizer with
# UndefinedBehaviorSanitizer) or "thread" (ThreadSanitizer). Any finding
# stops the program, so a finding fails the test that met it.
set(PV_SANITIZE "" CACHE STRING "Sanitizer build: empty, address or thread")
if(PV_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
elseif(PV_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT PV_SANITIZE STREQUAL "")
  message(FATAL_ERROR "PV_SANITIZE must be empty, address or thread")
endif()
# The shared library is linked with --no-undefined; sanitizer runtimes are
# provided by the executable, so relax that check for sanitizer builds.
set(PV_ENGINE_LINK_LIBS "")
