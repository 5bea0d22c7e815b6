# Compiler warnings, set per target so third-party code keeps its own.
# Warnings as errors come from SZOKERESO_WARNINGS_AS_ERRORS (see CMakeLists.txt).
function(szokereso_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /permissive-)
    else()
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
            -Wcast-qual -Wold-style-cast -Wformat=2
            -Wnon-virtual-dtor -Woverloaded-virtual
            -Wdouble-promotion -Wimplicit-fallthrough)
        if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
            # GCC-only flag; clang rejects it as unknown.
            target_compile_options(${target} PRIVATE -Wno-unknown-warning-option)
        endif()
    endif()
endfunction()
