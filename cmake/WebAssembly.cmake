# Whether the companion's page can run the search itself: Emscripten's em++,
# probed once by building a small module the way the page's is built
# (cmake/oldalmodul.cmake). SZOKERESO_OLDAL_MODUL: AUTO builds the module
# where em++ works, ON requires it (CI, the zip), OFF never builds it.
#
# Sets SZOKERESO_EMXX (empty when there is no module to build) and
# SZOKERESO_EMXX_NODE_PATH: em++ runs its JavaScript optimizer with node,
# which may not look where the system keeps the optimizer's parser (acorn);
# where the first try fails for that, the probe tries that folder.
set(SZOKERESO_OLDAL_MODUL AUTO CACHE STRING
    "Build the search as WebAssembly for the companion's page: AUTO, ON or OFF")
set_property(CACHE SZOKERESO_OLDAL_MODUL PROPERTY STRINGS AUTO ON OFF)

function(szokereso_webassembly)
    set(SZOKERESO_EMXX "" PARENT_SCOPE)
    set(SZOKERESO_EMXX_NODE_PATH "" PARENT_SCOPE)
    if(SZOKERESO_OLDAL_MODUL STREQUAL "OFF")
        message(STATUS "lepesenkent page: replays its data (SZOKERESO_OLDAL_MODUL=OFF)")
        return()
    endif()
    find_program(SZOKERESO_EMXX_PROGRAM em++)
    find_path(SZOKERESO_ACORN_DIR acorn/package.json
        HINTS /usr/share/nodejs /usr/lib/node_modules /usr/local/lib/node_modules)
    mark_as_advanced(SZOKERESO_EMXX_PROGRAM SZOKERESO_ACORN_DIR)
    set(kulcs "${SZOKERESO_EMXX_PROGRAM}|${SZOKERESO_ACORN_DIR}")
    if(NOT DEFINED SZOKERESO_EMXX_PROBA OR NOT SZOKERESO_EMXX_PROBA_KULCS STREQUAL kulcs)
        set(proba "")
        set(ok "no em++")
        if(SZOKERESO_EMXX_PROGRAM)
            set(mappa "${CMAKE_CURRENT_BINARY_DIR}/webassembly-proba")
            file(MAKE_DIRECTORY "${mappa}")
            file(WRITE "${mappa}/proba.cpp"
                "#include <string>\nextern \"C\" int hossz(const char* t) { return static_cast<int>(std::string(t).size()); }\n")
            set(ok "em++ fails")
            foreach(node_path IN ITEMS "" "${SZOKERESO_ACORN_DIR}")
                if(node_path MATCHES "NOTFOUND")
                    continue()
                endif()
                set(kornyezet "")
                if(NOT node_path STREQUAL "")
                    set(kornyezet "NODE_PATH=${node_path}")
                endif()
                execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${kornyezet}
                        "${SZOKERESO_EMXX_PROGRAM}" -O2 -std=c++17 -fexceptions proba.cpp
                        -sSINGLE_FILE=1 -sMODULARIZE=1 -sEXPORTED_FUNCTIONS=_hossz -o proba.js
                    WORKING_DIRECTORY "${mappa}"
                    RESULT_VARIABLE eredmeny OUTPUT_QUIET ERROR_QUIET)
                if(eredmeny EQUAL 0)
                    set(proba "${node_path}")
                    set(ok "")
                    break()
                endif()
            endforeach()
            file(REMOVE_RECURSE "${mappa}")
        endif()
        set(SZOKERESO_EMXX_PROBA "${ok}" CACHE INTERNAL "")
        set(SZOKERESO_EMXX_PROBA_NODE_PATH "${proba}" CACHE INTERNAL "")
        set(SZOKERESO_EMXX_PROBA_KULCS "${kulcs}" CACHE INTERNAL "")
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
    set(SZOKERESO_EMXX_NODE_PATH "${SZOKERESO_EMXX_PROBA_NODE_PATH}" PARENT_SCOPE)
endfunction()
