# The README's first command, cmake --workflow --preset run, on a copy of
# the project whose src/main.cpp is a learner's (tests/tanulo/): it must
# build and run szokereso, and the companion beside it, whatever the
# companion can make of the code.
#
#   cmake -DFORRAS=<project> -DMAPPA=<scratch folder> -DTANULOK=a|b|c
#         -P tests/elso_parancs.cmake
cmake_minimum_required(VERSION 3.25)

foreach(valtozo FORRAS MAPPA TANULOK)
    if(NOT DEFINED ${valtozo})
        message(FATAL_ERROR "elso_parancs.cmake: ${valtozo} is not given")
    endif()
endforeach()

# The project as a learner has it, without its build folders.
file(REMOVE_RECURSE "${MAPPA}")
foreach(resz CMakeLists.txt CMakePresets.json cmake src lepesenkent ablak examples packaging)
    file(COPY "${FORRAS}/${resz}" DESTINATION "${MAPPA}")
endforeach()

string(REPLACE "|" ";" tanulok "${TANULOK}")
foreach(tanulo IN LISTS tanulok)
    file(COPY_FILE "${FORRAS}/tests/tanulo/${tanulo}.cpp" "${MAPPA}/src/main.cpp")
    execute_process(COMMAND "${CMAKE_COMMAND}" --workflow --preset run
        WORKING_DIRECTORY "${MAPPA}"
        RESULT_VARIABLE eredmeny OUTPUT_VARIABLE kimenet ERROR_VARIABLE kimenet)
    if(NOT eredmeny EQUAL 0)
        message(FATAL_ERROR "${tanulo}: the README's first command failed:\n${kimenet}")
    endif()
    # The sample's verdict, as szokereso prints it, on a line of its own.
    if(NOT kimenet MATCHES "\n(benne van|Nincs benne)\r?\n")
        message(FATAL_ERROR "${tanulo}: szokereso gave no verdict:\n${kimenet}")
    endif()
    execute_process(COMMAND "${MAPPA}/build/run/lepesenkent" -t
        WORKING_DIRECTORY "${MAPPA}/examples"
        RESULT_VARIABLE eredmeny OUTPUT_VARIABLE kimenet ERROR_VARIABLE hiba)
    # It runs: a trace and a verdict, or a plain Hungarian word on what it
    # cannot show; never a crash.
    if(NOT (eredmeny EQUAL 0 AND kimenet MATCHES "\n(benne van|Nincs benne)\r?\n")
       AND NOT (eredmeny EQUAL 1 AND hiba MATCHES "^A kodban nincs"))
        message(FATAL_ERROR "${tanulo}: lepesenkent (${eredmeny}):\n${kimenet}${hiba}")
    endif()
    message(STATUS "${tanulo}: built and ran")
endforeach()
