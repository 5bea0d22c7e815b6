# Makes the module the page runs the search with: the companion's copy of
# src/main.cpp, its recorder and the page's entry (elo.cpp, beside this script),
# compiled to WebAssembly by Emscripten into one script, and that script as
# a C++ array of string literals that the companion writes into each page.
#
#   cmake -DKI=.../modul.cpp [-DEMXX=em++ [-DEMXX_VERZIO=hash] -DFORRASOK=a.cpp|b.cpp
#         [-DOBJEKTUMOK=a.o|b.o] -DINCLUDES=dir|dir -DMUNKA=dir]
#         -P lepesenkent/oldal/modul.cmake
#
# FORRASOK are compiled here; OBJEKTUMOK, compiled by em++ before (the
# recorder and the page, which an edit of the program leaves alone), are
# linked with them, an empty OLDAL_MODUL among them. Without OBJEKTUMOK the
# empty OLDAL_MODUL is made here.
#
# Without EMXX the array is empty, and the page replays the data it holds.
# So it is where em++ cannot build a learner's code that the build's own
# compiler took: the companion still builds, and the build says why. The
# build's configure step tries this script on a small source first
# (cmake/WebAssembly.cmake), so em++ is called in this one place.
#
# em++ runs its JavaScript optimizer with node, which may not look where
# the system keeps the optimizer's parser (acorn): that folder is given to
# both in NODE_PATH.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/literalok.cmake")

if(NOT DEFINED KI)
    message(FATAL_ERROR "modul.cmake: KI is not given")
endif()

set(cpp "// Made by lepesenkent/oldal/modul.cmake: the search's module for the page.\n\n")
# An empty file, for an empty array.
set(nincs "${KI}.nincs")
file(WRITE "${nincs}" "")
set(modul "")
if(DEFINED EMXX AND NOT EMXX STREQUAL "")
    foreach(valtozo FORRASOK INCLUDES MUNKA)
        if(NOT DEFINED ${valtozo})
            message(FATAL_ERROR "modul.cmake: ${valtozo} is not given")
        endif()
    endforeach()
    file(MAKE_DIRECTORY "${MUNKA}")
    string(REPLACE "|" ";" forrasok "${FORRASOK}")
    string(REPLACE "|" ";" mappak "${INCLUDES}")
    set(objektumok "")
    if(DEFINED OBJEKTUMOK)
        string(REPLACE "|" ";" objektumok "${OBJEKTUMOK}")
    else()
        # The module itself has no module to write into pages.
        set(ures "")
        literalok(OLDAL_MODUL "${nincs}" ures)
        file(WRITE "${MUNKA}/modul_nelkul.cpp" "${ures}")
        list(APPEND forrasok "${MUNKA}/modul_nelkul.cpp")
    endif()
    set(jelzok -O2 -std=c++17 -fexceptions -w -Dmain=kovetett_main)
    foreach(mappa IN LISTS mappak)
        list(APPEND jelzok "-I${mappa}")
    endforeach()
    set(elofeldolgozo ${jelzok} -E -P)
    # One script, wasm inside, that runs in a page's worker (and under node,
    # for the tools); the page hands it bytes and reads back the data. It
    # compiles the wasm it carries at once: the asynchronous way would first
    # try to fetch it, a request the page's policy refuses.
    # The sources are compiled with -O2, but linked with -O1: -O2 there runs
    # Binaryen's optimizer over the whole module again, about 5 s of CPU on
    # each edit of the program, for a wasm 4% smaller and hardly faster (its
    # objects are optimized already).
    set(kapcsolas -O1 -fexceptions -sSINGLE_FILE=1 -sWASM_ASYNC_COMPILATION=0
        -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web,worker,node
        -sMODULARIZE=1 -sEXPORT_NAME=SzokeresoModul
        -sEXPORTED_FUNCTIONS=_lepesenkent_kovet,_malloc,_free
        -sEXPORTED_RUNTIME_METHODS=UTF8ToString,HEAPU8)
    # The same code, objects and flags make the same module, whichever build
    # folder asks: it is kept by the hash of what em++ reads (the sources
    # preprocessed, the objects' bytes), so CI's builds and a rebuild after a
    # clean make it once. SZOKERESO_MODUL_TAR names the place; empty: no keeping.
    set(tar "")
    if(DEFINED ENV{SZOKERESO_MODUL_TAR})
        set(tar "$ENV{SZOKERESO_MODUL_TAR}")
    elseif(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
        set(tar "$ENV{XDG_CACHE_HOME}/szokereso/modul")
    elseif(DEFINED ENV{HOME} AND NOT "$ENV{HOME}" STREQUAL "")
        set(tar "$ENV{HOME}/.cache/szokereso/modul")
    endif()
    set(kulcs "")
    if(NOT tar STREQUAL "")
        execute_process(COMMAND "${EMXX}" ${elofeldolgozo} ${forrasok}
            RESULT_VARIABLE e1 OUTPUT_VARIABLE kod ERROR_QUIET)
        # em++'s version as the build's configure step found it, where given.
        set(e2 0)
        if(DEFINED EMXX_VERZIO AND NOT EMXX_VERZIO STREQUAL "")
            set(verzio "${EMXX_VERZIO}")
        else()
            execute_process(COMMAND "${EMXX}" --version
                RESULT_VARIABLE e2 OUTPUT_VARIABLE verzio ERROR_QUIET)
            string(SHA256 verzio "${verzio}")
        endif()
        if(e1 EQUAL 0 AND e2 EQUAL 0 AND NOT kod STREQUAL "")
            set(objektumok_hash "")
            foreach(objektum IN LISTS objektumok)
                file(SHA256 "${objektum}" h)
                string(APPEND objektumok_hash "${h}|")
            endforeach()
            # Not the folders searched for headers, which differ from one
            # copy of the tree to another: what they gave is in the code.
            set(kulcs_jelzok ${jelzok})
            list(FILTER kulcs_jelzok EXCLUDE REGEX "^-I")
            string(SHA256 kulcs "${verzio}|${kulcs_jelzok}|${kapcsolas}|${objektumok_hash}|${kod}")
            set(kulcs "${tar}/${kulcs}.js")
        endif()
    endif()
    # em++ and its JavaScript optimizer run on node, which may not look where
    # the system keeps the optimizer's parser (acorn): it is named to them.
    set(kornyezet "")
    find_path(ACORN_MAPPA acorn/package.json
        HINTS /usr/share/nodejs /usr/lib/node_modules /usr/local/lib/node_modules)
    if(ACORN_MAPPA)
        set(kornyezet "NODE_PATH=${ACORN_MAPPA}")
    endif()
    set(eredmeny 1)
    # The store keeps the module as the optimizer below left it.
    set(tarolt OFF)
    if(NOT kulcs STREQUAL "" AND EXISTS "${kulcs}")
        file(COPY_FILE "${kulcs}" "${MUNKA}/modul.js" RESULT masolas)
        if(masolas STREQUAL "0")
            set(eredmeny 0)
            set(tarolt ON)
        endif()
    endif()
    if(NOT eredmeny EQUAL 0)
        # Only the sources given are compiled here, each into MUNKA; the
        # objects given were compiled once, by the build.
        set(sajat "")
        foreach(forras IN LISTS forrasok)
            get_filename_component(nev "${forras}" NAME_WE)
            list(APPEND sajat "${MUNKA}/${nev}.o")
        endforeach()
        file(REMOVE ${sajat})
        execute_process(COMMAND "${EMXX}" ${jelzok} -c ${forrasok}
            WORKING_DIRECTORY "${MUNKA}"
            RESULT_VARIABLE eredmeny OUTPUT_VARIABLE uzenet ERROR_VARIABLE uzenet)
        if(eredmeny EQUAL 0)
            execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${kornyezet}
                    "${EMXX}" ${kapcsolas} ${sajat} ${objektumok} -o "${MUNKA}/modul.js"
                RESULT_VARIABLE eredmeny OUTPUT_VARIABLE uzenet ERROR_VARIABLE uzenet)
        endif()
    endif()
    file(REMOVE "${MUNKA}/modul.js.kesz")
    # What -O2 would still do for the script around the wasm, at a tenth of
    # its cost: Emscripten's own JavaScript optimizer drops the code nothing
    # calls, and the comments and blanks (their web addresses among them).
    # Where it is not found beside em++, the script stays as linked.
    get_filename_component(emscripten "${EMXX}" REALPATH)
    get_filename_component(emscripten "${emscripten}" DIRECTORY)
    find_program(NODE node)
    if(eredmeny EQUAL 0 AND NOT tarolt AND NODE AND EXISTS "${emscripten}/tools/acorn-optimizer.js")
        execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${kornyezet} "${NODE}"
                "${emscripten}/tools/acorn-optimizer.js" "${MUNKA}/modul.js" JSDCE minifyWhitespace
            OUTPUT_FILE "${MUNKA}/modul.kicsi.js" RESULT_VARIABLE kicsi ERROR_QUIET)
        if(kicsi EQUAL 0)
            file(RENAME "${MUNKA}/modul.kicsi.js" "${MUNKA}/modul.js")
        endif()
        file(REMOVE "${MUNKA}/modul.kicsi.js")
    endif()
    if(eredmeny EQUAL 0 AND NOT kulcs STREQUAL "" AND NOT EXISTS "${kulcs}")
        # Written under another name, then renamed: a build beside this one
        # reads a whole module or none.
        string(RANDOM LENGTH 12 ideiglenes)
        file(MAKE_DIRECTORY "${tar}")
        file(COPY_FILE "${MUNKA}/modul.js" "${kulcs}.${ideiglenes}" RESULT masolas)
        if(masolas STREQUAL "0")
            file(RENAME "${kulcs}.${ideiglenes}" "${kulcs}" RESULT masolas)
        endif()
        file(REMOVE "${kulcs}.${ideiglenes}")
    endif()
    if(NOT eredmeny EQUAL 0)
        string(SUBSTRING "${uzenet}" 0 2000 uzenet)
        message(WARNING "lepesenkent: em++ cannot build this code for the page, so the page "
            "replays its own data only:\n${uzenet}")
    else()
        file(READ "${MUNKA}/modul.js" szoveg)
        string(TOLOWER "${szoveg}" kisbetus)
        string(FIND "${kisbetus}" "</script" hol)
        # The page holds the script as the text of a script element.
        if(NOT hol EQUAL -1)
            message(WARNING "lepesenkent: the module holds </script, so no page can carry it")
        else()
            set(modul "${MUNKA}/modul.js")
            # For the configure step's probe: a module was made.
            file(WRITE "${MUNKA}/modul.js.kesz" "")
        endif()
    endif()
endif()
if(modul STREQUAL "")
    set(modul "${nincs}")
endif()
literalok(OLDAL_MODUL "${modul}" cpp)
file(WRITE "${KI}.tmp" "${cpp}")
file(COPY_FILE "${KI}.tmp" "${KI}" ONLY_IF_DIFFERENT)
file(REMOVE "${KI}.tmp" "${nincs}")
