# Makes the module the page runs the search with: the companion's copy of
# src/main.cpp, its recorder and the page's entry (elo.cpp, beside this script),
# compiled to WebAssembly by Emscripten into one script, and that script as
# a C++ array of string literals that the companion writes into each page.
#
#   cmake -DKI=.../modul.cpp [-DEMXX=em++ -DFORRASOK=a.cpp|b.cpp
#         -DINCLUDES=dir|dir -DMUNKA=dir] -P lepesenkent/oldal/modul.cmake
#
# Without EMXX the array is empty, and the page replays the data it holds.
# So it is where em++ cannot build a learner's code that the build's own
# compiler took: the companion still builds, and the build says why. The
# build's configure step tries this script on a small source first
# (cmake/WebAssembly.cmake), so em++ is called in this one place.
#
# em++ runs its JavaScript optimizer with node, which may not look where
# the system keeps the optimizer's parser (acorn): where em++ fails for
# that, it is run again with that folder in NODE_PATH.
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
    # The module itself has no module to write into pages.
    set(ures "")
    literalok(OLDAL_MODUL "${nincs}" ures)
    file(WRITE "${MUNKA}/modul_nelkul.cpp" "${ures}")
    string(REPLACE "|" ";" forrasok "${FORRASOK}")
    string(REPLACE "|" ";" mappak "${INCLUDES}")
    set(jelzok -O2 -std=c++17 -fexceptions -w -Dmain=kovetett_main)
    foreach(mappa IN LISTS mappak)
        list(APPEND jelzok "-I${mappa}")
    endforeach()
    set(forditas ${jelzok})
    # One script, wasm inside, that runs in a page's worker (and under node,
    # for the tools); the page hands it bytes and reads back the data. It
    # compiles the wasm it carries at once: the asynchronous way would first
    # try to fetch it, a request the page's policy refuses.
    list(APPEND jelzok -sSINGLE_FILE=1 -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1
        -sENVIRONMENT=web,worker,node
        -sMODULARIZE=1 -sEXPORT_NAME=SzokeresoModul
        -sEXPORTED_FUNCTIONS=_lepesenkent_kovet,_malloc,_free
        -sEXPORTED_RUNTIME_METHODS=UTF8ToString,HEAPU8)
    # Compiling is most of em++'s time, and an edit of src/main.cpp changes
    # one source of the ten. So each object, and the module, is kept by the
    # hash of what em++ reads (the source preprocessed, the flags, em++'s
    # version): a rebuild compiles only what changed, and another build
    # folder of the same code (CI's, a copy's) links what is kept, or copies
    # the module whole. SZOKERESO_MODUL_TAR names the place; empty: nothing
    # is kept.
    set(tar "")
    if(DEFINED ENV{SZOKERESO_MODUL_TAR})
        set(tar "$ENV{SZOKERESO_MODUL_TAR}")
    elseif(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
        set(tar "$ENV{XDG_CACHE_HOME}/szokereso/modul")
    elseif(DEFINED ENV{HOME} AND NOT "$ENV{HOME}" STREQUAL "")
        set(tar "$ENV{HOME}/.cache/szokereso/modul")
    endif()
    # The keys leave out the folders searched for headers, which differ from
    # one copy of the tree to another: what they gave is in the preprocessed
    # code already.
    set(kulcs_jelzok ${jelzok})
    list(FILTER kulcs_jelzok EXCLUDE REGEX "^-I")
    set(verzio "")
    if(NOT tar STREQUAL "")
        execute_process(COMMAND "${EMXX}" --version
            RESULT_VARIABLE e OUTPUT_VARIABLE verzio ERROR_QUIET)
        if(NOT e EQUAL 0)
            set(verzio "")
        endif()
    endif()
    # Written under another name, then renamed: a build beside this one
    # reads a whole file or none.
    function(tarba honnan hova)
        string(RANDOM LENGTH 12 ideiglenes)
        get_filename_component(mappa "${hova}" DIRECTORY)
        file(MAKE_DIRECTORY "${mappa}")
        file(COPY_FILE "${honnan}" "${hova}.${ideiglenes}" RESULT masolas)
        if(masolas STREQUAL "0")
            file(RENAME "${hova}.${ideiglenes}" "${hova}" RESULT masolas)
        endif()
        file(REMOVE "${hova}.${ideiglenes}")
    endfunction()

    set(eredmeny 0)
    set(uzenet "")
    set(objektumok "")
    set(kulcsok "")
    set(sorszam 0)
    foreach(forras IN LISTS forrasok ITEMS "${MUNKA}/modul_nelkul.cpp")
        math(EXPR sorszam "${sorszam} + 1")
        get_filename_component(nev "${forras}" NAME_WE)
        set(objektum "${MUNKA}/${sorszam}_${nev}.o")
        set(kulcs "")
        if(NOT verzio STREQUAL "")
            execute_process(COMMAND "${EMXX}" ${forditas} -E -P "${forras}"
                RESULT_VARIABLE e OUTPUT_VARIABLE kod ERROR_QUIET)
            if(e EQUAL 0)
                string(SHA256 kulcs "${verzio}|${kulcs_jelzok}|${kod}")
            endif()
        endif()
        if(NOT kulcs STREQUAL "" AND EXISTS "${tar}/${kulcs}.o")
            set(objektum "${tar}/${kulcs}.o")
        else()
            execute_process(COMMAND "${EMXX}" ${forditas} -c "${forras}" -o "${objektum}"
                RESULT_VARIABLE eredmeny OUTPUT_VARIABLE uzenet ERROR_VARIABLE uzenet)
            if(NOT eredmeny EQUAL 0)
                break()
            endif()
            if(NOT kulcs STREQUAL "")
                tarba("${objektum}" "${tar}/${kulcs}.o")
            endif()
        endif()
        list(APPEND objektumok "${objektum}")
        if(kulcs STREQUAL "")
            set(kulcsok "-")
        elseif(NOT kulcsok STREQUAL "-")
            string(APPEND kulcsok "${kulcs}|")
        endif()
    endforeach()

    set(modul_kulcs "")
    if(eredmeny EQUAL 0 AND NOT kulcsok STREQUAL "-")
        string(SHA256 modul_kulcs "${verzio}|${kulcs_jelzok}|${kulcsok}")
        set(modul_kulcs "${tar}/${modul_kulcs}.js")
    endif()
    set(kornyezet "")
    set(kesz 0)
    if(NOT eredmeny EQUAL 0)
        set(kesz 1)    # an object did not compile: uzenet says why
    endif()
    if(NOT modul_kulcs STREQUAL "" AND EXISTS "${modul_kulcs}")
        file(COPY_FILE "${modul_kulcs}" "${MUNKA}/modul.js" RESULT masolas)
        if(masolas STREQUAL "0")
            set(kesz 1)
        endif()
    endif()
    foreach(proba RANGE 1)
        if(kesz)
            break()
        endif()
        execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${kornyezet}
                "${EMXX}" ${jelzok} ${objektumok} -o "${MUNKA}/modul.js"
            RESULT_VARIABLE eredmeny OUTPUT_VARIABLE uzenet ERROR_VARIABLE uzenet)
        if(eredmeny EQUAL 0 OR NOT uzenet MATCHES "Cannot find module 'acorn'")
            break()
        endif()
        find_path(ACORN_MAPPA acorn/package.json
            HINTS /usr/share/nodejs /usr/lib/node_modules /usr/local/lib/node_modules)
        if(NOT ACORN_MAPPA)
            break()
        endif()
        set(kornyezet "NODE_PATH=${ACORN_MAPPA}")
    endforeach()
    if(eredmeny EQUAL 0 AND NOT kesz AND NOT modul_kulcs STREQUAL "")
        tarba("${MUNKA}/modul.js" "${modul_kulcs}")
    endif()
    file(REMOVE "${MUNKA}/modul.js.kesz")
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
