# pv_engine_area(<name> SOURCES <files...> [DEPENDS <areas...>])
#
# Declares one area of the engine as the static library pv_<name>, built
# position independent so it can go into the shared library. DEPENDS names
# the other areas it calls (pv_runtime, pv_services, ...). Every area sees
# the source root and the bridge header on its include path.
function(pv_engine_area name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  set(target pv_${name})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC
    ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/Shared/Bridge)
  target_compile_options(${target} PRIVATE ${PV_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} Threads::Threads)
  set_property(GLOBAL APPEND PROPERTY PV_ENGINE_AREAS ${target})
endfunction()
