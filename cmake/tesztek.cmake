# Builds and runs every test of a workflow, then ends with what a reader of
# the last lines needs: how many tests ran, passed, failed and were skipped,
# and why each skipped test was skipped. (CTest's own summary counts only the
# last test step and lists skipped tests without their reasons.)
#
#   cmake -P cmake/tesztek.cmake [workflow]     default workflow: test
#
# Every test preset writes a JUnit file to build/tesztek/; this reads them all.
cmake_minimum_required(VERSION 3.25)

set(workflow test)
if(CMAKE_ARGC GREATER 3)
    set(workflow "${CMAKE_ARGV3}")
endif()
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(results "${root}/build/tesztek")
file(REMOVE_RECURSE "${results}")

execute_process(COMMAND "${CMAKE_COMMAND}" --workflow --preset "${workflow}"
    WORKING_DIRECTORY "${root}"
    RESULT_VARIABLE workflow_result)

file(GLOB files "${results}/*.xml")
set(total 0)
set(failed 0)
set(skipped 0)
set(reasons "")
set(failures "")
foreach(file IN LISTS files)
    file(READ "${file}" xml)
    string(REGEX MATCH "tests=\"([0-9]+)\"" _ "${xml}")
    math(EXPR total "${total} + ${CMAKE_MATCH_1}")
    string(REGEX MATCH "failures=\"([0-9]+)\"" _ "${xml}")
    math(EXPR failed "${failed} + ${CMAKE_MATCH_1}")
    # One list item per test case; the output's own semicolons must not split it.
    string(REPLACE ";" "<semicolon>" xml "${xml}")
    string(REPLACE "<testcase " ";" cases "${xml}")
    foreach(case IN LISTS cases)
        string(REGEX MATCH "^name=\"([^\"]*)\"" _ "${case}")
        set(name "${CMAKE_MATCH_1}")
        if(case MATCHES "status=\"fail\"")
            string(APPEND failures "  ${name}\n")
        elseif(case MATCHES "status=\"notrun\"")
            math(EXPR skipped "${skipped} + 1")
            # GoogleTest prints "file:line: Skipped", the reason, then a line of its
            # own that starts with "["; the other tests print "skipped: " and the
            # reason on a line.
            set(reason "(no reason given)")
            string(FIND "${case}" ": Skipped" at)
            if(case MATCHES "[>\n]skipped: ([^\n]*)")
                set(reason "${CMAKE_MATCH_1}")
            elseif(at GREATER -1)
                math(EXPR at "${at} + 9")
                string(SUBSTRING "${case}" ${at} -1 rest)
                string(FIND "${rest}" "\n[" end)
                string(SUBSTRING "${rest}" 0 ${end} reason)
                string(REGEX REPLACE "[\r\n]+" " " reason "${reason}")
                string(STRIP "${reason}" reason)
            endif()
            string(REPLACE "<semicolon>" ";" reason "${reason}")
            string(REPLACE "&lt;" "<" reason "${reason}")
            string(REPLACE "&gt;" ">" reason "${reason}")
            string(REPLACE "&quot;" "\"" reason "${reason}")
            string(REPLACE "&apos;" "'" reason "${reason}")
            string(REPLACE "&amp;" "&" reason "${reason}")
            string(APPEND reasons "  ${name}: ${reason}\n")
        endif()
    endforeach()
endforeach()
math(EXPR passed "${total} - ${failed} - ${skipped}")

set(summary "\n== All test steps of the '${workflow}' workflow: ${total} tests\n")
if(reasons)
    string(APPEND summary "Skipped, and why:\n${reasons}")
endif()
if(failures)
    string(APPEND summary "Failed:\n${failures}")
endif()
string(APPEND summary "tests: ${passed} passed, ${failed} failed, ${skipped} skipped\n")
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo_append "${summary}")

if(NOT workflow_result EQUAL 0 OR failed GREATER 0)
    message(FATAL_ERROR "The '${workflow}' workflow failed.")
endif()
if(total EQUAL 0)
    message(FATAL_ERROR "No test ran.")
endif()
