# Runs the program on the sample, as the README's first command does, for a
# bounded time: a learner's search that never ends is stopped, with a word
# on why and on the companion, built beside it, that shows where it loops.
#
#   cmake -DPROGRAM=<szokereso> -DLEPESENKENT=<lepesenkent> -DMINTA=<folder>
#         -DKOD=<file> [-DEMULATOR=<command>] [-DIDO=<seconds>] -P cmake/futtatas.cmake
#
# KOD gets 0 where the program ended well and 1 where not, for the command
# after this one (cmake -E compare_files) to fail the build with: a script
# cannot set its own exit status without a CMake error around its message.
cmake_minimum_required(VERSION 3.25)

foreach(valtozo PROGRAM LEPESENKENT MINTA KOD)
    if(NOT DEFINED ${valtozo})
        message(FATAL_ERROR "futtatas.cmake: ${valtozo} is not given")
    endif()
endforeach()
# The sample is a line or two: the textbook's search takes a millisecond.
if(NOT DEFINED IDO)
    set(IDO 5)
endif()

string(REPLACE "|" ";" emulator "${EMULATOR}")
execute_process(COMMAND ${emulator} "${PROGRAM}"
    WORKING_DIRECTORY "${MINTA}"
    TIMEOUT ${IDO}
    RESULT_VARIABLE eredmeny)
if(eredmeny STREQUAL "0")
    file(WRITE "${KOD}" "0")
    return()
endif()
file(WRITE "${KOD}" "1")
if(NOT eredmeny MATCHES "^[0-9]+$")
    file(RELATIVE_PATH lepesenkent "${MINTA}" "${LEPESENKENT}")
    message("\nA szokereso ${IDO} masodperc alatt sem vegzett a mintaval, ezert leallitottam: "
        "vegtelen ciklus? A lepesenkent elkeszult, es megmutatja, hol akad el: a "
        "${MINTA} mappaban inditsd el (${lepesenkent}).")
endif()
