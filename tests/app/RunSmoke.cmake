# Runs the start-up check with a fresh export folder: cmake -DOXHOST=... -DMODEL=... -DFOLDER=... -P
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
execute_process(COMMAND "${OXHOST}" --smoke "${MODEL}" --export-dir "${FOLDER}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "oxhost --smoke failed (${result})")
endif()
