# The README shows parlandor-speak --help as it stands:
#   -DSPEAK=<parlandor-speak> -DREADME=<README.md>
execute_process(COMMAND ${SPEAK} --help RESULT_VARIABLE code OUTPUT_VARIABLE help)
file(READ ${README} readme)
string(FIND "${readme}" "```\n${help}```\n" at)
if(NOT code EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "README.md does not show this help:\n${help}")
endif()
