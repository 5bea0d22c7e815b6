# Whether the companion's page can run the search itself: Emscripten's em++,
# probed once by building a small module with the script that builds the
# page's (lepesenkent/oldal/modul.cmake). SZOKERESO_OLDAL_MODUL: AUTO builds the
# module where em++ works, ON requires it (CI, the zip), OFF never builds it
# (builds that test the program, not the page).
#
# Sets SZOKERESO_EMXX: em++, or empty when there is no module to build, and
# SZOKERESO_EMXX_VERZIO: a hash of what its --version says, asked once here
# (em++ is a script that starts Python: half a second a call).
set(SZOKERESO_OLDAL_MODUL AUTO CACHE STRING
    "Build the search as WebAssembly for the companion's page: AUTO, ON or OFF")
set_property(CACHE SZOKERESO_OLDAL_MODUL PROPERTY STRINGS AUTO ON OFF)

function(szokereso_webassembly)
    set(SZOKERESO_EMXX "" PARENT_SCOPE)
    if(SZOKERESO_OLDAL_MODUL STREQUAL "OFF")
        message(STATUS "lepesenkent page: replays its data (SZOKERESO_OLDAL_MODUL=OFF)")
        return()
    endif()
    find_program(SZOKERESO_EMXX_PROGRAM em++)
    mark_as_advanced(SZOKERESO_EMXX_PROGRAM)
    if(NOT DEFINED SZOKERESO_EMXX_PROBA OR NOT DEFINED SZOKERESO_EMXX_VERZIO
       OR NOT SZOKERESO_EMXX_PROBA_KULCS STREQUAL SZOKERESO_EMXX_PROGRAM)
        set(hiany "no em++")
        set(verzio "")
        if(SZOKERESO_EMXX_PROGRAM)
            execute_process(COMMAND "${SZOKERESO_EMXX_PROGRAM}" --version
                OUTPUT_VARIABLE verzio ERROR_QUIET)
            string(SHA256 verzio "${verzio}")
            set(mappa "${CMAKE_CURRENT_BINARY_DIR}/webassembly-proba")
            file(MAKE_DIRECTORY "${mappa}")
            # The entry the page calls, with the library and the exceptions
            # the recorder uses.
            file(WRITE "${mappa}/proba.cpp" [=[
#include <cstddef>
#include <stdexcept>
#include <string>
extern "C" const char* lepesenkent_kovet(const char* s, std::size_t n, const char*, std::size_t)
{
    static std::string valasz;
    try {
        valasz = std::string(s, n).at(n);
    } catch (const std::out_of_range&) {
        valasz = "{}";
    }
    return valasz.c_str();
}
]=])
            execute_process(COMMAND "${CMAKE_COMMAND}" "-DKI=${mappa}/modul.cpp"
                    "-DEMXX=${SZOKERESO_EMXX_PROGRAM}" "-DEMXX_VERZIO=${verzio}"
                    "-DFORRASOK=${mappa}/proba.cpp"
                    "-DINCLUDES=${mappa}" "-DMUNKA=${mappa}"
                    -P "${PROJECT_SOURCE_DIR}/lepesenkent/oldal/modul.cmake"
                OUTPUT_QUIET ERROR_QUIET)
            set(hiany "em++ fails")
            if(EXISTS "${mappa}/modul.js.kesz")
                set(hiany "")
            else()
                set(verzio "")
            endif()
            file(REMOVE_RECURSE "${mappa}")
        endif()
        set(SZOKERESO_EMXX_VERZIO "${verzio}" CACHE INTERNAL "")
        set(SZOKERESO_EMXX_PROBA "${hiany}" CACHE INTERNAL "")
        set(SZOKERESO_EMXX_PROBA_KULCS "${SZOKERESO_EMXX_PROGRAM}" CACHE INTERNAL "")
    endif()
    if(NOT SZOKERESO_EMXX_PROBA STREQUAL "")
        if(SZOKERESO_OLDAL_MODUL STREQUAL "ON")
            message(FATAL_ERROR "lepesenkent page: SZOKERESO_OLDAL_MODUL is ON, but ${SZOKERESO_EMXX_PROBA}")
        endif()
        message(STATUS "lepesenkent page: replays its data (${SZOKERESO_EMXX_PROBA})")
        return()
    endif()
    message(STATUS "lepesenkent page: runs the search itself (${SZOKERESO_EMXX_PROGRAM})")
    set(SZOKERESO_EMXX "${SZOKERESO_EMXX_PROGRAM}" PARENT_SCOPE)
    set(SZOKERESO_EMXX_VERZIO "${SZOKERESO_EMXX_VERZIO}" PARENT_SCOPE)
endfunction()
