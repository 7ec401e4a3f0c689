# Builds the detail-list database from its text source, all or nothing:
#   cmake -DSQLITE3=<sqlite3 program> -DSOURCE=<OxDetailList.sql> -DOUTPUT=<OxDetailList.db> -P build-database.cmake
foreach(var SQLITE3 SOURCE OUTPUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "build-database.cmake: ${var} is not set")
    endif()
endforeach()

set(partial "${OUTPUT}.partial")
file(REMOVE "${partial}")
execute_process(
    COMMAND "${SQLITE3}" -bail "${partial}"
    INPUT_FILE "${SOURCE}"
    RESULT_VARIABLE result
    ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    file(REMOVE "${partial}")
    message(FATAL_ERROR "build-database.cmake: ${SOURCE} does not build: ${errors}")
endif()
file(RENAME "${partial}" "${OUTPUT}")
