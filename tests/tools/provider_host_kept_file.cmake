# provider-host writing over a file it replaces and through a symbolic link,
# as the speaker does: the replaced file keeps its permissions (the host once
# gave it 644 whatever it had), a link keeps pointing where it did (the host
# once put a regular file in the link's place), and no temporary file is
# left beside them. A failed run leaves the file as it was.
#   -DHOST=<provider-host> -DDIR=<a folder of its own>
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
set(wav ${DIR}/kept.wav)
file(WRITE ${wav} "the audio of an earlier run")
execute_process(COMMAND chmod 600 ${wav})
file(CREATE_LINK kept.wav ${DIR}/link.wav SYMBOLIC)
file(CREATE_LINK later.wav ${DIR}/ahead.wav SYMBOLIC)

function(host expected_code name)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PARLANDOR_GROUP_CONTAINER=${DIR}/box PARLANDOR_EXTENSION_STATE=${DIR}/state
            ${HOST} ${ARGN} ${DIR}/${name}
    RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 120)
  if(NOT code EQUAL expected_code)
    message(FATAL_ERROR "${ARGN} into ${name}: exit ${code} (not ${expected_code}):\n${err}")
  endif()
endfunction()

function(wav_of name)
  file(READ ${DIR}/${name} head LIMIT 4 HEX)
  file(SIZE ${DIR}/${name} size)
  if(NOT head STREQUAL "52494646" OR size LESS 1000)
    message(FATAL_ERROR "${name} holds ${size} bytes beginning ${head}")
  endif()
endfunction()

# A voice whose language is not built fails once audio could have been
# written: the file stays as it was.
host(3 link.wav --voice tovin_kokr "<speak>안녕.</speak>")
file(READ ${wav} kept)
if(NOT kept STREQUAL "the audio of an earlier run")
  message(FATAL_ERROR "a failed run through a link: the file now holds \"${kept}\"")
endif()

host(0 link.wav "<speak>Hello.</speak>")
wav_of(kept.wav)
execute_process(COMMAND stat -c %a ${wav} OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT IS_SYMLINK ${DIR}/link.wav OR NOT mode STREQUAL "600")
  message(FATAL_ERROR "written through a link: the link is ${DIR}/link.wav no longer a link, or the file has mode ${mode} (was 600)")
endif()

# A link to a file not made yet: the file is made where it points.
host(0 ahead.wav "<speak>Hello.</speak>")
wav_of(later.wav)
if(NOT IS_SYMLINK ${DIR}/ahead.wav)
  message(FATAL_ERROR "written through a link to no file, the link was replaced")
endif()

# Over a file itself: it keeps its permissions.
execute_process(COMMAND chmod 640 ${wav})
host(0 kept.wav "<speak>Hello.</speak>")
wav_of(kept.wav)
execute_process(COMMAND stat -c %a ${wav} OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT mode STREQUAL "640")
  message(FATAL_ERROR "the replaced WAV file has mode ${mode} (was 640)")
endif()

file(GLOB left RELATIVE ${DIR} ${DIR}/*.wav*)
list(SORT left)
if(NOT left STREQUAL "ahead.wav;kept.wav;later.wav;link.wav")
  message(FATAL_ERROR "the folder holds ${left}")
endif()
