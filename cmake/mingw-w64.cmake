# What both MinGW-w64 cross builds share (cmake/mingw-w64-x86_64.cmake,
# cmake/mingw-w64-i686.cmake), once they have set triple and
# CMAKE_SYSTEM_PROCESSOR. The tests run under Wine through
# CMAKE_CROSSCOMPILING_EMULATOR (see cmake/wine), in a Wine prefix inside the
# build folder.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every .exe, the test runners too, carries its C and C++ runtimes, so it
# runs on a bare Windows (or Wine) without MinGW's DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine;run;${CMAKE_BINARY_DIR}/wine-prefix")
