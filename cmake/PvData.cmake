# pv_write_if_changed(<path> <content>)
#
# Writes a generated file only when its content changes, so an unchanged
# configuration rebuilds nothing.
function(pv_write_if_changed path content)
  set(old "")
  if(EXISTS ${path})
    file(READ ${path} old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE ${path} "${content}")
  endif()
endfunction()

# pv_embed_data(<target> <folder> <symbol> [PATTERN <glob>] [RECURSE]
#               [SHARED <file>...])
#
# Embeds every *.data file (or every file matching PATTERN) of a rule
# program's folder (module data texts,
# Engine/Runtime/program/rvm_data.h) into <target>; with RECURSE, those of its
# sub-folders too (a stage's data beside the stage's code), named by their
# path in the folder ("speech/intonation.data"). One generated source defines
#   extern const rvm::EmbeddedFile <symbol>[];
# with one {file name, text, size} record per file, in name order, ended by
# a record with a null name. The program's binder finds its files by name
# (rvm::find_embedded) and parses them. Adding, removing or editing a data
# file re-runs the configuration, so the embedded texts never go stale.
# SHARED names data files that several programs read from a common folder
# (Engine/Languages/english): they follow the folder's own files, in the
# order given, named by their path from the folder ("../english/...").
function(pv_embed_data target folder symbol)
  cmake_parse_arguments(PARSE_ARGV 3 EMBED "RECURSE" "PATTERN" "SHARED")
  if(NOT EMBED_PATTERN)
    set(EMBED_PATTERN "*.data")
  endif()
  if(EMBED_RECURSE)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/${EMBED_PATTERN})
  else()
    file(GLOB files CONFIGURE_DEPENDS ${folder}/${EMBED_PATTERN})
  endif()
  list(SORT files)
  list(APPEND files ${EMBED_SHARED})
  set(arrays "")
  set(records "")
  set(index 0)
  foreach(path IN LISTS files)
    file(RELATIVE_PATH name ${folder} ${path})
    file(READ ${path} text)
    string(FIND "${text}" ")pvdata\"" clash)
    if(NOT clash EQUAL -1)
      message(FATAL_ERROR "${path} holds the text )pvdata\" and cannot be embedded")
    endif()
    string(APPEND arrays "const char file${index}[] = R\"pvdata(${text})pvdata\";\n")
    string(APPEND records "    {\"${name}\", file${index}, sizeof file${index} - 1},\n")
    # A file that two programs embed is a configuration input once: ninja
    # refuses a path that two directories list.
    get_property(watched GLOBAL PROPERTY PV_EMBEDDED_DATA_FILES)
    if(NOT path IN_LIST watched)
      set_property(GLOBAL APPEND PROPERTY PV_EMBEDDED_DATA_FILES ${path})
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${symbol}.cpp)
  set(content
"// Generated at configure time from the ${EMBED_PATTERN} files of ${folder}; edit those.
#include \"Engine/Runtime/program/rvm_data.h\"

// The texts are the files' bytes as they stand, some of them Windows-1252:
// bytes, not UTF-8 source text.
#if defined(__clang__)
#pragma clang diagnostic ignored \"-Winvalid-source-encoding\"
#endif

namespace {
${arrays}}  // namespace

extern const rvm::EmbeddedFile ${symbol}[] = {
${records}    {nullptr, nullptr, 0},
};
")
  pv_write_if_changed(${out} "${content}")
  target_sources(${target} PRIVATE ${out})
endfunction()

# The folder of the rule programs. The packer finds a program there by its
# module name, through its schema (<module>/schema/program.schema), which
# says whose streams it runs and in which character code its texts are
# read: adding a program changes no tool.
set(PV_PROGRAMS_DIR ${PROJECT_SOURCE_DIR}/Engine/Languages)

# Runs pv-program-pack <mode> for the program <symbol> names ("engb61" of
# engb61_data_image) into packed/<symbol>.cpp, with ARGS after its fixed
# arguments, again when DEPENDS or a schema text the packer read changes
# (the dependency file it writes), and adds the source to <target>.
function(pv_run_packer target mode symbol comment)
  cmake_parse_arguments(PARSE_ARGV 4 RUN "" "" "ARGS;DEPENDS")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/packed/${symbol}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND pv-program-pack ${mode} ${PV_PROGRAMS_DIR} ${CMAKE_CURRENT_BINARY_DIR}/packed ${symbol} ${RUN_ARGS}
    DEPENDS pv-program-pack ${RUN_DEPENDS}
    DEPFILE ${out}.d
    COMMENT "${comment}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

# pv_program_schema(<target> <module>)
#
# Makes the C++ tables of a rule program's schema (its streams, globals,
# constants and default configuration text, read from
# <module>/schema/program.schema and what it names; format in
# Engine/Runtime/program/rvm_schema.h) with pv-program-pack, which fails
# the build naming the schema text and line at a fault, and adds the
# source (packed/<module>_schema.cpp) to <target>. The source defines, in
# the program's namespace, what the program's header (<module>_program.h)
# declares of them.
function(pv_program_schema target module)
  pv_run_packer(${target} schema ${module}_schema "Making the tables of the ${module} schema"
    DEPENDS ${PV_PROGRAMS_DIR}/${module}/schema/program.schema)
endfunction()

# pv_pack_data(<target> <symbol> <folder> [SHARED <file>...] [EXCLUDE <regex>]
#              [THEN <folder>] COMMENT <text>)
#
# Packs the data texts of a rule program into the one store its binding
# reads (pv-program-pack, which parses them against the program's streams
# and checks the image reads back as they do), and adds the source that
# embeds it, defining
#   extern const rvm::EmbeddedFile <symbol>[];
# The texts are those pv_embed_data embeds from <folder> with RECURSE and
# SHARED, in the same order and under the same names, less those whose
# path matches EXCLUDE, then (THEN) those of a second folder, named by
# their path in it. The program is the one <symbol> names ("engb61" of
# engb61_data_image).
function(pv_pack_data target symbol folder)
  cmake_parse_arguments(PARSE_ARGV 3 PACK "" "EXCLUDE;THEN;COMMENT" "SHARED")
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${folder}/*.data)
  list(SORT texts)
  list(APPEND texts ${PACK_SHARED})
  if(PACK_EXCLUDE)
    list(FILTER texts EXCLUDE REGEX "${PACK_EXCLUDE}")
  endif()
  set(args ${texts})
  if(PACK_THEN)
    file(GLOB_RECURSE more CONFIGURE_DEPENDS ${PACK_THEN}/*.data)
    list(SORT more)
    list(APPEND texts ${more})
    list(APPEND args --root ${PACK_THEN} ${more})
  endif()
  pv_run_packer(${target} data ${symbol} "${PACK_COMMENT}" ARGS ${folder} ${args} DEPENDS ${texts})
endfunction()

# pv_pack_lexicons(<target> <symbol> <folder> COMMENT <text>)
#
# Packs a program's pronouncing dictionaries (<folder>/lexicon/*.lex) into
# the images it uses in place when it is bound (pv-program-pack, with the
# lexicon reader, against the phones of the program's streams), and adds
# the source that embeds them, defining
#   extern const rvm::EmbeddedFile <symbol>[];
function(pv_pack_lexicons target symbol folder)
  cmake_parse_arguments(PARSE_ARGV 3 LEX "" "COMMENT" "")
  file(GLOB texts CONFIGURE_DEPENDS ${folder}/lexicon/*.lex)
  list(SORT texts)
  pv_run_packer(${target} lexicon ${symbol} "${LEX_COMMENT}" ARGS ${texts} DEPENDS ${texts})
endfunction()

# pv_set_words(<target> <data file> <set name>)
#
# Writes the words of one set of a rule program's data file (its "set"
# line and the "+" lines that go on with it) as a list of C++ string
# literals, <set name>.inc in the binary folder, which <target> includes
# where code outside the program needs the same words: the set stays the
# one place they are written. Editing the data file re-runs the
# configuration.
function(pv_set_words target path set_name)
  file(READ ${path} text)
  string(REGEX MATCH "\nset ${set_name} [0-9]+ inp ([^\n]*)((\n\\+[^\n]*)*)" found "${text}")
  if(NOT found)
    message(FATAL_ERROR "${path} has no set ${set_name}")
  endif()
  string(REGEX REPLACE "\n\\+" " " words "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
  string(REGEX REPLACE "[ \t]+" ";" words "${words}")
  set(literals "")
  foreach(word IN LISTS words)
    if(NOT word STREQUAL "")
      string(APPEND literals "    \"${word}\",\n")
    endif()
  endforeach()
  file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${path})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${set_name}.inc)
  set(content "// Generated at configure time from the set ${set_name}\n// of ${name}; edit that.\n${literals}")
  pv_write_if_changed(${out} "${content}")
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
  get_property(watched GLOBAL PROPERTY PV_EMBEDDED_DATA_FILES)
  if(NOT path IN_LIST watched)
    set_property(GLOBAL APPEND PROPERTY PV_EMBEDDED_DATA_FILES ${path})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  endif()
endfunction()
