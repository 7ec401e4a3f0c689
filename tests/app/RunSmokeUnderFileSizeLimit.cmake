# Runs the start-up check with files limited to 64 KiB (the sample model is larger), as a full
# disk would stop its writes: the run must end by itself, saying why the save failed, and leave
# no temporary file behind. cmake -DOXHOST=... -DMODEL=... -DFOLDER=... -P
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}/tmp" "${FOLDER}/data")
set(ENV{TMPDIR} "${FOLDER}/tmp")
set(ENV{XDG_DATA_HOME} "${FOLDER}/data")
# The shell counts the limit in blocks of 512 bytes.
execute_process(COMMAND sh -c "ulimit -f 128 && exec \"$0\" --smoke \"$1\"" "${OXHOST}" "${MODEL}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}${errors}")
if(NOT result STREQUAL "1")
    message(FATAL_ERROR "oxhost --smoke under a file-size limit ended with \"${result}\", not with its failed check")
endif()
if(NOT output MATCHES "save to a temporary file: FAILED \\([^\n]*File too large\\)")
    message(FATAL_ERROR "the failed save did not say why")
endif()
file(GLOB_RECURSE leftovers "${FOLDER}/*.saving-*")
if(leftovers)
    message(FATAL_ERROR "temporary files left behind: ${leftovers}")
endif()
