# The README's first command, cmake --workflow --preset run, on a copy of
# the project whose src/main.cpp is a learner's (tests/esetek/): it must
# build and run szokereso, and the companion beside it, whatever the
# companion can make of the code. Then two edits of the program's own
# src/main.cpp that leave nothing stale: one that does not compile (a line
# says where to look, first, and the companion built before will not show
# its older steps), and a search that never ends (stopped, with a word on
# why; the companion built, and its page of the stopped scan written).
#
#   cmake -DFORRAS=<project> -DMAPPA=<scratch folder> -DTANULOK=a|b|c
#         -P tests/elso_parancs.cmake
cmake_minimum_required(VERSION 3.25)

foreach(valtozo FORRAS MAPPA TANULOK)
    if(NOT DEFINED ${valtozo})
        message(FATAL_ERROR "elso_parancs.cmake: ${valtozo} is not given")
    endif()
endforeach()

# The project as a learner has it, without its build folders.
file(REMOVE_RECURSE "${MAPPA}")
foreach(resz CMakeLists.txt CMakePresets.json cmake src lepesenkent osztaly ablak examples packaging)
    file(COPY "${FORRAS}/${resz}" DESTINATION "${MAPPA}")
endforeach()

# The program's own search, as it stood when the test began.
file(READ "${FORRAS}/src/main.cpp" sajat_kod)

string(REPLACE "|" ";" tanulok "${TANULOK}")
foreach(tanulo IN LISTS tanulok)
    file(COPY_FILE "${FORRAS}/tests/esetek/${tanulo}/main.cpp" "${MAPPA}/src/main.cpp")
    execute_process(COMMAND "${CMAKE_COMMAND}" --workflow --preset run
        WORKING_DIRECTORY "${MAPPA}"
        RESULT_VARIABLE eredmeny OUTPUT_VARIABLE kimenet ERROR_VARIABLE kimenet)
    if(NOT eredmeny EQUAL 0)
        message(FATAL_ERROR "${tanulo}: the README's first command failed:\n${kimenet}")
    endif()
    # The sample's verdict, as szokereso prints it, on a line of its own.
    if(NOT kimenet MATCHES "\n(benne van|Nincs benne)\r?\n")
        message(FATAL_ERROR "${tanulo}: szokereso gave no verdict:\n${kimenet}")
    endif()
    execute_process(COMMAND "${MAPPA}/build/run/lepesenkent" -t
        WORKING_DIRECTORY "${MAPPA}/examples"
        RESULT_VARIABLE eredmeny OUTPUT_VARIABLE kimenet ERROR_VARIABLE hiba)
    # It runs: a trace and a verdict, or a plain Hungarian word on what it
    # cannot show; never a crash.
    if(NOT (eredmeny EQUAL 0 AND kimenet MATCHES "\n(benne van|Nincs benne)\r?\n")
       AND NOT (eredmeny EQUAL 1 AND hiba MATCHES "^A lepesenkent nem tudja lefuttatni a kodot"))
        message(FATAL_ERROR "${tanulo}: lepesenkent (${eredmeny}):\n${kimenet}${hiba}")
    endif()
    message(STATUS "${tanulo}: built and ran")
endforeach()

# An edit of the program's own search, built with the README's first command.
function(szerkesztes mit mire)
    string(FIND "${sajat_kod}" "${mit}" hol)
    if(hol EQUAL -1)
        message(FATAL_ERROR "'${mit}' is not in src/main.cpp")
    endif()
    # The line of the edit, for the message that names it.
    string(SUBSTRING "${sajat_kod}" 0 ${hol} elotte)
    string(REGEX MATCHALL "\n" sorok "${elotte}")
    list(LENGTH sorok sor)
    math(EXPR sor "${sor} + 1")
    set(sor ${sor} PARENT_SCOPE)
    string(REPLACE "${mit}" "${mire}" kod "${sajat_kod}")
    file(WRITE "${MAPPA}/src/main.cpp" "${kod}")
    execute_process(COMMAND "${CMAKE_COMMAND}" --workflow --preset run
        WORKING_DIRECTORY "${MAPPA}"
        RESULT_VARIABLE eredmeny OUTPUT_VARIABLE kimenet ERROR_VARIABLE kimenet)
    set(eredmeny "${eredmeny}" PARENT_SCOPE)
    set(kimenet "${kimenet}" PARENT_SCOPE)
endfunction()

# A missing semicolon: the line that says where comes before the compiler's
# first message, and nothing is built on the code. The compiler names the
# line of the edit, or the next one, where the semicolon was awaited.
szerkesztes("    int j = 0;" "    int j = 0")
math(EXPR kovetkezo "${sor} + 1")
set(hol -1)
if(kimenet MATCHES "A kod nem fordult le, ezert semmit sem forditottam ujra\\. Nezd meg: src/main\\.cpp, (${sor}|${kovetkezo})\\. sor\\.")
    string(FIND "${kimenet}" "${CMAKE_MATCH_0}" hol)
endif()
string(FIND "${kimenet}" "error:" hiba)
if(eredmeny EQUAL 0 OR hol EQUAL -1 OR NOT hol LESS hiba)
    message(FATAL_ERROR "an edit that does not compile (${eredmeny}):\n${kimenet}")
endif()
if(kimenet MATCHES "lepesenkent: the search|szokereso, az examples")
    message(FATAL_ERROR "an edit that does not compile was built on or run:\n${kimenet}")
endif()
# The companion of the last file built shows no steps of it now.
execute_process(COMMAND "${MAPPA}/build/run/lepesenkent" -t
    WORKING_DIRECTORY "${MAPPA}/examples"
    RESULT_VARIABLE eredmeny OUTPUT_VARIABLE kimenet ERROR_VARIABLE hiba)
if(NOT eredmeny EQUAL 1 OR NOT kimenet STREQUAL "" OR NOT hiba MATCHES "^Ez a lepesenkent .* egy korabbi valtozatabol keszult")
    message(FATAL_ERROR "the companion of an older code (${eredmeny}):\n${kimenet}${hiba}")
endif()
message(STATUS "an edit that does not compile: said where, nothing built on it")

# Egyezik declared, but written under another name: it compiles, and the
# link would fail. Said in one line before the linker's messages, as a
# compile error is, and nothing is built on it.
szerkesztes("bool Egyezik(int i, string& s, string& p)\n{"
    "bool Egyezik(int i, string& s, string& p);\nbool Egyeznek(int i, string& s, string& p)\n{")
set(hol -1)
if(kimenet MATCHES "A kod lefordult, de a program nem allt ossze: az Egyezik nincs megirva [^\n]*Nezd meg: src/main\.cpp\.")
    string(FIND "${kimenet}" "${CMAKE_MATCH_0}" hol)
endif()
string(FIND "${kimenet}" "Egyezik(int" linker)
if(eredmeny EQUAL 0 OR hol EQUAL -1 OR NOT hol LESS linker
   OR kimenet MATCHES "lepesenkent: the search|szokereso, az examples")
    message(FATAL_ERROR "an edit that does not link (${eredmeny}):\n${kimenet}")
endif()
message(STATUS "an edit that does not link: said what is missing, nothing built on it")

# Feladat that never moves on: szokereso is stopped on the sample, and the
# companion, built, writes the page of its stopped scan over an older one.
string(TIMESTAMP eleje "%s")
szerkesztes("        ++i;" "        i += 0;")
string(TIMESTAMP vege "%s")
math(EXPR ido "${vege} - ${eleje}")
if(eredmeny EQUAL 0
   OR NOT kimenet MATCHES "A szokereso 5 masodperc alatt sem vegzett a mintaval, ezert leallitottam: vegtelen ciklus\\? A lepesenkent elkeszult")
    message(FATAL_ERROR "a search that never ends (${eredmeny}, ${ido} s):\n${kimenet}")
endif()
file(WRITE "${MAPPA}/examples/lepesek.html" "an older page")
execute_process(COMMAND "${MAPPA}/build/run/lepesenkent" --html
    WORKING_DIRECTORY "${MAPPA}/examples"
    RESULT_VARIABLE eredmeny OUTPUT_VARIABLE kimenet ERROR_VARIABLE hiba)
file(READ "${MAPPA}/examples/lepesek.html" oldal)
if(NOT eredmeny EQUAL 1 OR NOT kimenet MATCHES "^Kesz a lepesek.html"
   OR NOT hiba MATCHES "^A lepesenkent megallitotta a keresest: .*vegtelen ciklus\\?"
   OR NOT oldal MATCHES "\"leallas\":")
    message(FATAL_ERROR "the page of a stopped scan (${eredmeny}):\n${kimenet}${hiba}")
endif()
message(STATUS "a search that never ends: stopped in ${ido} s, its page written")
