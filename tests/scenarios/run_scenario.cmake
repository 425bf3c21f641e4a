# Runs one scripted scenario of the headless driver and compares its standard output, followed by a line
# "exit: N" with the exit status, with the scenario's expected file. On a mismatch it lists the differing
# lines (expected with "-", actual with "+") and the run's standard error.
#   cmake -DCLI=duelrun-cli -DSCRIPT=name.txt -DEXPECTED=name.expected [-DDATA_DIR=dir] [-DRUNNER=node]
#         -P run_scenario.cmake
# With DATA_DIR the run keeps its store there, emptied first, so a script can restart the game on it.
# RUNNER, when given, is the program that runs CLI (node, for the browser build's driver).

foreach(var CLI SCRIPT EXPECTED)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "run_scenario: -D${var}=... is missing")
    endif()
endforeach()

set(store_args "")
if(DEFINED DATA_DIR)
    file(REMOVE_RECURSE "${DATA_DIR}")
    set(store_args --data-dir "${DATA_DIR}")
endif()
execute_process(COMMAND ${RUNNER} "${CLI}" --script "${SCRIPT}" ${store_args}
    OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)
string(APPEND actual "exit: ${status}\n")
file(READ "${EXPECTED}" expected)
if(actual STREQUAL expected)
    return()
endif()

# Lines as CMake lists: the list separator and brackets are masked first, and restored when printed.
function(to_lines text out)
    string(REPLACE ";" "<sc>" text "${text}")
    string(REPLACE "[" "<lb>" text "${text}")
    string(REPLACE "]" "<rb>" text "${text}")
    string(REGEX REPLACE "\n$" "" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(unmask text out)
    string(REPLACE "<sc>" ";" text "${text}")
    string(REPLACE "<lb>" "[" text "${text}")
    string(REPLACE "<rb>" "]" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

to_lines("${expected}" expectedLines)
to_lines("${actual}" actualLines)
list(LENGTH expectedLines expectedCount)
list(LENGTH actualLines actualCount)
set(count ${expectedCount})
if(actualCount GREATER count)
    set(count ${actualCount})
endif()

set(report "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    set(e "<missing>")
    set(a "<missing>")
    if(i LESS expectedCount)
        list(GET expectedLines ${i} e)
    endif()
    if(i LESS actualCount)
        list(GET actualLines ${i} a)
    endif()
    if(NOT e STREQUAL a)
        math(EXPR lineNo "${i} + 1")
        unmask("${e}" e)
        unmask("${a}" a)
        string(APPEND report "@@ line ${lineNo}\n-${e}\n+${a}\n")
    endif()
endforeach()

get_filename_component(name "${SCRIPT}" NAME)
message(FATAL_ERROR "scenario ${name}: output differs from ${EXPECTED}\n${report}standard error:\n${errors}")
