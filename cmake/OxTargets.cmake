# Warnings are errors in our own code; Qt and the other Debian libraries come in as
# system headers through their imported targets.
function(ox_strict_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
        $<$<CXX_COMPILER_ID:GNU>:-Wno-error=maybe-uninitialized>)
endfunction()

# A GoogleTest executable with the QApplication main of tests/support.
#   ox_add_gtest(NAME name SOURCES ... LIBS ...)
function(ox_add_gtest)
    cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ox_testsupport ${T_LIBS})
    ox_strict_warnings(${T_NAME})
    set_target_properties(${T_NAME} PROPERTIES AUTOMOC ON)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 900)
endfunction()

# A Google Benchmark executable, run by ./dev bench (never by ctest).
function(ox_add_bench)
    cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${B_NAME} ${B_SOURCES})
    target_link_libraries(${B_NAME} PRIVATE benchmark::benchmark_main ${B_LIBS})
    ox_strict_warnings(${B_NAME})
endfunction()

# A libFuzzer target, built only in the fuzz tree (./dev test runs each briefly).
function(ox_add_fuzz)
    cmake_parse_arguments(F "" "NAME" "SOURCES;LIBS" ${ARGN})
    if(NOT OX_FUZZ)
        return()
    endif()
    add_executable(${F_NAME} ${F_SOURCES})
    target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
    target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
    ox_strict_warnings(${F_NAME})
    add_dependencies(fuzz_targets ${F_NAME})
endfunction()
