# pv_engine_area(<name> SOURCES <files...> [DEPENDS <areas...>]
#                [REGISTRATION <files...> [REGISTERED <bool>]])
#
# Declares one area of the engine as the library pv_<name>, built position
# independent so its objects can go into the shipped shared library. With
# PV_SHARED_AREAS each area is a shared library of its own: the hundred-odd
# test programs then share one copy of the engine's code, where static areas
# put the whole engine into each of them (a sanitizer tree grew past 17 GiB
# that way). DEPENDS names
# the other areas it calls (pv_runtime, pv_services, ...). Every area sees
# the source root and the bridge header on its include path.
#
# REGISTRATION names the files that register a program when they are
# loaded: the object library pv_<name>_registration, never part of the area
# itself, so a test that links the area still keeps its dialect to itself.
# Every program's registration is listed in PV_PROGRAM_REGISTRATIONS, which
# the tools and the tests that take the programs from the engine's language
# table link; the shipped library takes those of PV_ENGINE_REGISTRATIONS,
# where REGISTERED (default on) puts it: the build option that says whether
# the engine library answers the program's dialect.
# The rule programs' areas (Engine/Languages) at an optimisation of their
# own, for example -O1 in a test tree: nearly all of their compile is
# optimising the bodies' code, about 40% less at -O1 than at -O2, and the
# rules compute in integers and deterministic floating point, so what they
# produce is the same at either. Empty: the build type's flags, as the
# shipped build takes them.
set(PV_PROGRAM_OPTIMIZE "" CACHE STRING "Optimisation flag of the rule programs' areas (e.g. -O1); empty: the build type's")

function(pv_engine_area name)
  cmake_parse_arguments(ARG "" "REGISTERED" "SOURCES;DEPENDS;REGISTRATION" ${ARGN})
  set(target pv_${name})
  if(PV_SHARED_AREAS)
    add_library(${target} SHARED ${ARG_SOURCES})
  else()
    add_library(${target} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${target} PUBLIC
    ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/Shared/Bridge)
  target_compile_options(${target} PRIVATE ${PV_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} Threads::Threads)
  # The engine's areas compile as unity groups of their folders; the rule
  # programs are most of its code and what grows with every language.
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/Engine/")
    pv_unity_by_folder(${target})
  endif()
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/Engine/Languages/")
    target_compile_options(${target} PRIVATE ${PV_PROGRAM_OPTIMIZE})
  endif()
  set_property(GLOBAL APPEND PROPERTY PV_ENGINE_AREAS ${target})
  if(ARG_REGISTRATION)
    add_library(${target}_registration OBJECT ${ARG_REGISTRATION})
    target_link_libraries(${target}_registration PRIVATE ${target})
    target_compile_options(${target}_registration PRIVATE ${PV_WARNINGS})
    set_property(GLOBAL APPEND PROPERTY PV_PROGRAM_REGISTRATIONS ${target}_registration)
    if(NOT DEFINED ARG_REGISTERED OR ARG_REGISTERED)
      set_property(GLOBAL APPEND PROPERTY PV_ENGINE_REGISTRATIONS ${target}_registration)
    endif()
  endif()
endfunction()

# pv_link_engine_areas(<target> REGISTRATIONS <registration object libraries...>)
#
# Links a tool with the whole engine, every area with the registrations
# named. With PV_SHARED_AREAS it links the areas' shared libraries, which
# the tests and the other tools load too, and takes only the registrations'
# objects in: a copy of every area's objects made each such tool as big as
# the engine library (some 140 MB a tool at -g1) and one more long link of
# every build. No --as-needed: every area is loaded, as in the engine
# library, whatever the tool calls directly. Static areas are archives,
# which would keep only the members the tool reaches and so drop any object
# nothing calls; there the tool is built from the areas' object files, as
# the engine library is, each object in once however the areas depend on
# each other.
function(pv_link_engine_areas target)
  cmake_parse_arguments(ARG "" "" "REGISTRATIONS" ${ARGN})
  get_property(areas GLOBAL PROPERTY PV_ENGINE_AREAS)
  if(PV_SHARED_AREAS)
    target_link_libraries(${target} PRIVATE ${areas} ${ARG_REGISTRATIONS})
    target_link_options(${target} PRIVATE "LINKER:--no-as-needed")
  else()
    foreach(area IN LISTS areas ARG_REGISTRATIONS)
      target_sources(${target} PRIVATE $<TARGET_OBJECTS:${area}>)
      add_dependencies(${target} ${area})
    endforeach()
  endif()
endfunction()
