# Unity builds: the sources of one folder of a target compiled together,
# a few at a time, so that the headers they share (the rule form, the
# runtime, GoogleTest) are read and their inline code compiled once for
# the group rather than once for each file. The groups follow the folders
# the sources are in, whatever the lists name: a file moved to another
# folder joins that folder's group, with nothing else to change.
#
# PV_UNITY_BUILD OFF compiles every file on its own, as for a session of
# editing one body and rebuilding often. PV_UNITY_FILES bounds a group:
# larger groups share more but take more memory and time each, and a change
# to one file recompiles its whole group.
option(PV_UNITY_BUILD "Compile the sources of a folder together, a few at a time" ON)
set(PV_UNITY_FILES 8 CACHE STRING "The most sources one unity group of a folder holds")

# pv_unity_by_folder(<target>)
#
# Groups the target's own C++ sources by their folder, in the order the
# target lists them, into groups of at most PV_UNITY_FILES files each.
# Generated sources (data images, embedded texts) are mostly one large
# table each and stay on their own.
function(pv_unity_by_folder target)
  if(NOT PV_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  set(groups "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.(cpp|cc|cxx)$")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${folder})
    get_source_file_property(generated ${path} GENERATED)
    if(generated OR path MATCHES "^${CMAKE_BINARY_DIR}/")
      continue()
    endif()
    get_filename_component(dir ${path} DIRECTORY)
    file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${dir})
    string(MAKE_C_IDENTIFIER "${dir}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
      list(APPEND groups ${key})
    endif()
    math(EXPR chunk "${count_${key}} / ${PV_UNITY_FILES}")
    math(EXPR count_${key} "${count_${key}} + 1")
    list(APPEND members_${key}_${chunk} ${path})
  endforeach()
  foreach(key IN LISTS groups)
    math(EXPR last "(${count_${key}} - 1) / ${PV_UNITY_FILES}")
    foreach(chunk RANGE ${last})
      list(LENGTH members_${key}_${chunk} n)
      # A group of one is a file on its own.
      if(n GREATER 1)
        set_source_files_properties(${members_${key}_${chunk}} TARGET_DIRECTORY ${target}
          PROPERTIES UNITY_GROUP "${key}_${chunk}")
      endif()
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
