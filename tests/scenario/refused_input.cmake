# Runs RUNNER on a FILE it cannot read (or with STDIN as its standard input
# and "-" as FILE): it must print nothing, say on standard error that it
# cannot read NAME, and exit 2.
# EMULATOR, when set, is the command (words joined by "|") that runs RUNNER.
string(REPLACE "|" ";" emulator "${EMULATOR}")
if(DEFINED STDIN)
  execute_process(COMMAND ${emulator} "${RUNNER}" - INPUT_FILE "${STDIN}"
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
else()
  execute_process(COMMAND ${emulator} "${RUNNER}" "${FILE}" OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
endif()
if(NOT rc STREQUAL "2" OR NOT out STREQUAL "" OR NOT err STREQUAL "cannot read ${NAME}\n")
  message(FATAL_ERROR "expected exit 2, no output and \"cannot read ${NAME}\"; got exit ${rc}\n"
                      "standard output: ${out}\nstandard error: ${err}")
endif()
