# The class check in one command, for a teacher: builds what it needs with
# the run preset (the program, the companion's parts and the tool), then
# checks every pupil's file in the folder.
#
#   cmake -P cmake/osztaly.cmake <folder> [-j N] [--fordito g++|clang++|cl]
#
# The folder may be given relative to where the command is started.
cmake_minimum_required(VERSION 3.25)

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(args "")
foreach(k RANGE 3 ${CMAKE_ARGC})
    if(k LESS CMAKE_ARGC)
        list(APPEND args "${CMAKE_ARGV${k}}")
    endif()
endforeach()
if(args STREQUAL "")
    message(FATAL_ERROR "Add meg a tanulok mappajat: cmake -P cmake/osztaly.cmake <mappa>")
endif()
# The folder as the teacher named it, from where the command was started.
list(GET args 0 mappa)
cmake_path(ABSOLUTE_PATH mappa BASE_DIRECTORY "$ENV{PWD}" NORMALIZE)
list(REMOVE_AT args 0)

execute_process(COMMAND "${CMAKE_COMMAND}" --preset run
    WORKING_DIRECTORY "${root}" OUTPUT_QUIET RESULT_VARIABLE eredmeny)
if(NOT eredmeny EQUAL 0)
    message(FATAL_ERROR "A build beallitasa nem sikerult (cmake --preset run).")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build --preset run --target osztaly
    WORKING_DIRECTORY "${root}" OUTPUT_QUIET RESULT_VARIABLE eredmeny)
if(NOT eredmeny EQUAL 0)
    message(FATAL_ERROR "Az ellenorzo nem fordult le (cmake --build --preset run --target osztaly).")
endif()
execute_process(COMMAND "${root}/build/run/osztaly" "${mappa}" ${args} RESULT_VARIABLE eredmeny)
if(NOT eredmeny EQUAL 0)
    message(FATAL_ERROR "Az ellenorzes nem sikerult.")
endif()
