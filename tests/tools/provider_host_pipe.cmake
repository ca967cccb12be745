# provider-host into a FIFO a reader drains: the FIFO stays a FIFO, the
# reader gets the audio, and the header's sizes say "as long as it goes on"
# (0xFFFFFFFF), since a pipe cannot be sought back to. The host once renamed
# a file of its own over the name, which puts a regular file in a device's
# place and reports audio written that went nowhere.
#   -DHOST=<provider-host> -DDIR=<a folder of its own>
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
set(pipe ${DIR}/out.wav)
execute_process(COMMAND mkfifo ${pipe} RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "mkfifo ${pipe}: ${made}")
endif()
# The two run at once, as a pipeline; the reader takes nothing on its input.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env PARLANDOR_GROUP_CONTAINER=${DIR}/box PARLANDOR_EXTENSION_STATE=${DIR}/state
          ${HOST} "<speak>Hello there.</speak>" ${pipe}
  COMMAND dd if=${pipe} of=${DIR}/got.wav status=none
  RESULTS_VARIABLE codes ERROR_VARIABLE err TIMEOUT 120)
execute_process(COMMAND stat -c %F ${pipe} OUTPUT_VARIABLE kind OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT codes STREQUAL "0;0" OR NOT kind STREQUAL "fifo")
  message(FATAL_ERROR "exit ${codes}, ${pipe} is now a ${kind}:\n${err}")
endif()
file(SIZE ${DIR}/got.wav size)
file(READ ${DIR}/got.wav head LIMIT 44 HEX)
string(SUBSTRING "${head}" 0 8 riff)
string(SUBSTRING "${head}" 8 8 riff_size)
string(SUBSTRING "${head}" 80 8 data_size)
if(size LESS 10000 OR NOT riff STREQUAL "52494646" OR NOT riff_size STREQUAL "ffffffff" OR NOT data_size STREQUAL "ffffffff")
  message(FATAL_ERROR "the reader got ${size} bytes, header ${head}")
endif()
