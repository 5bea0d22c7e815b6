# How the program is linked: with its C and C++ runtimes built in, and with
# unused sections dropped, wherever this toolchain can do so. Start-up time
# is mostly page faults, so both make the program start faster, and a
# self-contained .exe runs on any Windows. Neither is needed for it to work,
# so each is probed by linking a small program with the option, and a
# toolchain that refuses one (no static C library installed, a linker that
# knows no GNU options) simply builds without it.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckCXXSourceRuns)
include(CheckLinkerFlag)

# MSVC chooses its runtime when compiling, not with a link flag, and every
# target must agree, so this applies to all targets of the build. Other
# toolchains ignore it.
if(SZOKERESO_STATIC)
    set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
endif()

# szokereso_linking(<program> <library>...): the libraries are those compiled
# into the program, whose sections can then be dropped one by one too.
function(szokereso_linking program)
    set(CMAKE_REQUIRED_QUIET ON)
    set(choices "")

    if(NOT SZOKERESO_STATIC)
        list(APPEND choices "static runtimes: off (SZOKERESO_STATIC)")
    elseif(MSVC)
        list(APPEND choices "static runtimes: yes (MSVC_RUNTIME_LIBRARY)")
    else()
        # A program that uses what this one uses: a library that links a bare
        # main() statically may still lack a static libstdc++ or libc++. Where
        # it can, the probe also runs: a sanitizer's runtime links statically
        # and then crashes at start.
        set(CMAKE_REQUIRED_LINK_OPTIONS -static)
        set(probe [[
            #include <fstream>
            #include <iostream>
            #include <string>
            int main(int argc, char** argv)
            {
                std::ifstream f(argv[0]);
                std::string s;
                std::getline(f, s);
                std::cout << f.good() << s.size() << argc;
            }]])
        if(CMAKE_CROSSCOMPILING)
            check_cxx_source_compiles("${probe}" SZOKERESO_LINKS_STATIC)
        else()
            check_cxx_source_runs("${probe}" SZOKERESO_LINKS_STATIC)
        endif()
        unset(CMAKE_REQUIRED_LINK_OPTIONS)
        if(SZOKERESO_LINKS_STATIC)
            target_link_options(${program} PRIVATE -static)
            list(APPEND choices "static runtimes: yes (-static)")
        else()
            list(APPEND choices "static runtimes: no (a program linked with -static does not build or run here)")
        endif()
    endif()

    # GNU ld, gold, lld and MinGW's ld know --gc-sections; Apple's linker
    # calls it -dead_strip. The first one accepted is used.
    set(drop "")
    set(dropped "no (the linker accepts no option for it)")
    check_linker_flag(CXX "LINKER:--gc-sections" SZOKERESO_LINKER_GC_SECTIONS)
    check_linker_flag(CXX "LINKER:-dead_strip" SZOKERESO_LINKER_DEAD_STRIP)
    check_cxx_compiler_flag("-ffunction-sections -fdata-sections" SZOKERESO_SECTIONS_PER_FUNCTION)
    if(SZOKERESO_LINKER_GC_SECTIONS)
        set(drop "LINKER:--gc-sections")
    elseif(SZOKERESO_LINKER_DEAD_STRIP)
        set(drop "LINKER:-dead_strip")
    endif()
    if(drop AND SZOKERESO_SECTIONS_PER_FUNCTION)
        foreach(each IN ITEMS ${program} ${ARGN})
            target_compile_options(${each} PRIVATE -ffunction-sections -fdata-sections)
        endforeach()
        target_link_options(${program} PRIVATE "${drop}")
        string(REPLACE "LINKER:" "" shown "${drop}")
        set(dropped "yes (${shown})")
    endif()
    list(APPEND choices "unused sections dropped: ${dropped}")

    list(JOIN choices "; " line)
    message(STATUS "${program} is linked with ${line}")
endfunction()
