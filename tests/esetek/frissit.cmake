# Writes the golden outputs of tests/esetek/ again: each <name>.ki from what
# the companion built on that folder's main.cpp prints now. For review: the
# diff shows what a change did to each learner's trace.
#
#   cmake -P tests/esetek/frissit.cmake [preset]      default preset: release
cmake_minimum_required(VERSION 3.25)
set(preset release)
if(CMAKE_ARGC GREATER 3)
    set(preset "${CMAKE_ARGV3}")
endif()
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
execute_process(COMMAND "${CMAKE_COMMAND}" --build --preset "${preset}"
    WORKING_DIRECTORY "${root}" RESULT_VARIABLE eredmeny)
if(NOT eredmeny EQUAL 0)
    message(FATAL_ERROR "The build failed: nothing was written.")
endif()
set(ENV{SZOKERESO_ESETEK_FRISSIT} 1)
execute_process(COMMAND ctest --preset "${preset}" -R "^Esetek/GoldenCaseTest"
    WORKING_DIRECTORY "${root}" RESULT_VARIABLE eredmeny)
if(NOT eredmeny EQUAL 0)
    message(FATAL_ERROR "Some cases could not be run; see above.")
endif()
message(STATUS "Written again: tests/esetek/*/*.ki (git diff tests/esetek shows what changed)")
