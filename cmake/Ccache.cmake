# ccache in front of the compiler where it is installed (Debian: ccache):
# each configuration of CI, and each rebuild after a clean, reuses the objects
# it compiled before. One decision for every build folder. Where ccache is
# missing nothing changes; a launcher given on the command line or in the
# environment (CMAKE_CXX_COMPILER_LAUNCHER) wins, and
# -DSZOKERESO_CCACHE=OFF leaves it out.
option(SZOKERESO_CCACHE "Compile through ccache where it is installed" ON)
if(SZOKERESO_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER AND NOT DEFINED ENV{CMAKE_CXX_COMPILER_LAUNCHER})
    find_program(SZOKERESO_CCACHE_PROGRAM ccache)
    mark_as_advanced(SZOKERESO_CCACHE_PROGRAM)
    if(SZOKERESO_CCACHE_PROGRAM)
        set(CMAKE_CXX_COMPILER_LAUNCHER "${SZOKERESO_CCACHE_PROGRAM}")
    endif()
endif()
