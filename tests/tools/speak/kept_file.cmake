# A run that fails leaves a file that was at its -w name as it was; one that
# succeeds replaces it, with the permissions it had; neither leaves a
# temporary file beside it.
#   -DSPEAK=<speaker> -DDIR=<a folder of its own>
#   -DBAD_TEXT=<a text whose bad UTF-8 comes after its first piece>
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
set(wav ${DIR}/kept.wav)
file(WRITE ${wav} "the audio of an earlier run")
file(WRITE ${DIR}/new.txt "")

function(only_the_file step)
  file(GLOB left RELATIVE ${DIR} ${DIR}/*)
  list(SORT left)
  if(NOT left STREQUAL "kept.wav;new.txt")
    message(FATAL_ERROR "${step}: the folder holds ${left}")
  endif()
endfunction()

# Each fails after audio was written: the engine, then the text.
foreach(case "1|It will FAIL here." "4|-f ${BAD_TEXT}")
  string(REPLACE "|" ";" parts "${case}")
  list(POP_FRONT parts status failing)
  separate_arguments(args UNIX_COMMAND "${failing}")
  execute_process(COMMAND ${SPEAK} -w ${wav} ${args} RESULT_VARIABLE code ERROR_VARIABLE err)
  file(READ ${wav} kept)
  if(NOT code EQUAL status OR NOT kept STREQUAL "the audio of an earlier run")
    message(FATAL_ERROR "${failing}: exit ${code}, the file now holds \"${kept}\":\n${err}")
  endif()
  only_the_file("${failing}")
endforeach()

# A good run over a private file: the new audio is as private (the file
# once took a new file's mode, 644 for 600). A good run to a new name:
# made as any new file is.
execute_process(COMMAND chmod 600 ${wav})
execute_process(COMMAND ${SPEAK} -w ${wav} Hello RESULT_VARIABLE code ERROR_VARIABLE err)
file(SIZE ${wav} size)
if(NOT code EQUAL 0 OR NOT size EQUAL 148)
  message(FATAL_ERROR "a good run: exit ${code}, ${size} bytes:\n${err}")
endif()
only_the_file("a good run")
execute_process(COMMAND ${SPEAK} -w ${DIR}/fresh.wav Hello RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "a good run to a new file: exit ${code}:\n${err}")
endif()
execute_process(COMMAND stat -c %a ${wav} ${DIR}/fresh.wav ${DIR}/new.txt OUTPUT_VARIABLE modes)
string(REPLACE "\n" ";" modes "${modes}")
list(GET modes 0 kept)
list(GET modes 1 made)
list(GET modes 2 usual)
if(NOT kept STREQUAL "600" OR NOT made STREQUAL usual)
  message(FATAL_ERROR "the replaced WAV file has mode ${kept} (was 600), a new one ${made}, a new file ${usual}")
endif()

# Through a symbolic link: the file it names is replaced, as private as it
# was (it once took the link's own mode, 777), and the link stays a link.
file(CREATE_LINK kept.wav ${DIR}/link.wav SYMBOLIC)
execute_process(COMMAND ${SPEAK} -w ${DIR}/link.wav Hello RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "a good run through a link: exit ${code}:\n${err}")
endif()
execute_process(COMMAND stat -c %a ${wav} OUTPUT_VARIABLE kept OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT IS_SYMLINK ${DIR}/link.wav OR NOT kept STREQUAL "600")
  message(FATAL_ERROR "written through a link, the WAV file has mode ${kept} (was 600)")
endif()
# A link to a file not made yet: the file is made where it points, and the
# link stays a link.
file(CREATE_LINK later.wav ${DIR}/ahead.wav SYMBOLIC)
execute_process(COMMAND ${SPEAK} -w ${DIR}/ahead.wav Hello RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "a good run through a link to no file: exit ${code}:\n${err}")
endif()
file(SIZE ${DIR}/later.wav size)
if(NOT IS_SYMLINK ${DIR}/ahead.wav OR NOT size EQUAL 148)
  message(FATAL_ERROR "written through a link to no file, the link was replaced or later.wav holds ${size} bytes")
endif()
