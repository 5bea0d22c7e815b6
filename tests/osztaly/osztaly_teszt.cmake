# The class check on the test class (tests/osztaly/osztaly): the console's
# table and the CSV compared whole with their golden files, and the class's
# folder afterwards holding what it held, unchanged, and the check's outputs
# alone; nothing else written beside it.
#
#   cmake -DOSZTALY=<tool> -DMUNKA=<empty folder> [-DFRISSIT=ON] -P osztaly_teszt.cmake
#
# FRISSIT=ON writes the goldens from this run instead (review the diff).
# MUNKA/osztaly is left for the browser test of the page.
cmake_minimum_required(VERSION 3.25)

set(itt "${CMAKE_CURRENT_LIST_DIR}")
file(REMOVE_RECURSE "${MUNKA}")
file(MAKE_DIRECTORY "${MUNKA}")
file(COPY "${itt}/osztaly" DESTINATION "${MUNKA}")
set(osztaly "${MUNKA}/osztaly")

# Every file and folder under dir, with each file's hash.
function(leltar dir ki)
    file(GLOB_RECURSE utak LIST_DIRECTORIES true RELATIVE "${dir}" "${dir}/*")
    list(SORT utak)
    set(sorok "")
    foreach(ut IN LISTS utak)
        if(IS_DIRECTORY "${dir}/${ut}")
            list(APPEND sorok "${ut}/")
        else()
            file(SHA256 "${dir}/${ut}" h)
            list(APPEND sorok "${ut} ${h}")
        endif()
    endforeach()
    set(${ki} "${sorok}" PARENT_SCOPE)
endfunction()

leltar("${osztaly}" elotte)
file(MAKE_DIRECTORY "${MUNKA}/kapott")
leltar("${MUNKA}" munka_elotte)

# The compilers' messages in their English, with plain quotes, on any machine.
# The table goes to a file beside the folder, compared and then removed.
set(tabla "${MUNKA}/tabla.txt")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C LANG=C LANGUAGE=
        "${OSZTALY}" "${osztaly}"
    OUTPUT_FILE "${tabla}" ERROR_VARIABLE menet RESULT_VARIABLE eredmeny)
message("${menet}")
if(NOT eredmeny EQUAL 0)
    message(FATAL_ERROR "osztaly exited ${eredmeny}")
endif()

# Compared byte for byte, as files: the CSV's CR LF and byte-order mark too.
set(hibak "")
file(MAKE_DIRECTORY "${MUNKA}/kapott")
foreach(par "tabla.txt|${tabla}" "osztaly.csv|${osztaly}/osztaly.csv")
    string(REPLACE "|" ";" par "${par}")
    list(GET par 0 nev)
    list(GET par 1 kapott)
    if(FRISSIT)
        file(COPY_FILE "${kapott}" "${itt}/${nev}")
        message("written: ${itt}/${nev}")
        continue()
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${itt}/${nev}" "${kapott}"
        RESULT_VARIABLE mas)
    if(NOT mas EQUAL 0)
        file(COPY_FILE "${kapott}" "${MUNKA}/kapott/${nev}")
        string(APPEND hibak
            "${nev} differs from its golden file: diff ${itt}/${nev} ${MUNKA}/kapott/${nev}\n")
    endif()
endforeach()
file(REMOVE "${tabla}")

# The folder: what it held, unchanged, and the outputs; the one beside it
# (a pupil writes into ../) untouched.
leltar("${osztaly}" utana)
set(uj "${utana}")
list(REMOVE_ITEM uj ${elotte})
set(eltunt "${elotte}")
list(REMOVE_ITEM eltunt ${utana})
list(FILTER uj EXCLUDE REGEX "^(osztaly\\.html|osztaly\\.csv|lepesek_[A-Za-z0-9_]+\\.html) ")
if(eltunt)
    string(APPEND hibak "changed or gone in the class's folder: ${eltunt}\n")
endif()
if(uj)
    string(APPEND hibak "new in the class's folder besides the outputs: ${uj}\n")
endif()
leltar("${MUNKA}" munka_utana)
list(FILTER munka_utana EXCLUDE REGEX "^(osztaly|kapott)/")
list(FILTER munka_elotte EXCLUDE REGEX "^(osztaly|kapott)/")
if(NOT munka_utana STREQUAL munka_elotte)
    string(APPEND hibak "written beside the class's folder: ${munka_utana}\n")
endif()
if(hibak)
    message(FATAL_ERROR "${hibak}")
endif()
