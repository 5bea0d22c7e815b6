# Checks that the program's main source compiles, before anything is built
# from it: where it does not, one line in Hungarian says so, which file and
# line to look at, and that nothing was built again; the compiler's own
# messages follow. The build stops there, so no program or companion of an
# older code is taken for this one's. With a GNU-like compiler it is also
# linked with the reader (SEGED), so a function declared but never written
# (or a main gone missing) is told the same way, before the linker's
# messages.
#
#   cmake -DFORRAS=src/main.cpp -DPROJEKT=<source folder> -DCXX=compiler
#         -DFAJTA=GNU|MSVC -DSTD=flag -DCXX_FLAGS=flags -DINCLUDES=dir|dir
#         [-DSEGED=<the reader's library> -DLINK_FLAGS=flags]
#         -DKESZ=<stamp> -P cmake/forditas.cmake
#
# KESZ is written where it compiles and removed where it does not; KESZ.kod
# holds 0 or 1, for the command after this one (cmake -E compare_files) to
# fail the build with: a script cannot set its own exit status without a
# CMake error around its message.
cmake_minimum_required(VERSION 3.25)

foreach(valtozo FORRAS PROJEKT CXX FAJTA KESZ)
    if(NOT DEFINED ${valtozo})
        message(FATAL_ERROR "forditas.cmake: ${valtozo} is not given")
    endif()
endforeach()

separate_arguments(jelzok NATIVE_COMMAND "${CXX_FLAGS}")
string(REPLACE "|" ";" mappak "${INCLUDES}")
if(FAJTA STREQUAL "MSVC")
    list(APPEND jelzok /nologo /Zs /EHsc ${STD})
    foreach(mappa IN LISTS mappak)
        list(APPEND jelzok "/I${mappa}")
    endforeach()
    # path(12): error C2065 ...
    set(hiba_minta "([A-Za-z]:)?([^\r\n:(]+)\\(([0-9]+)(,[0-9]+)?\\) ?: (fatal )?error")
else()
    list(APPEND jelzok ${STD})
    foreach(mappa IN LISTS mappak)
        list(APPEND jelzok "-I${mappa}")
    endforeach()
    if(DEFINED SEGED)
        # A program of its own, thrown away: only whether it links counts.
        separate_arguments(linkeles NATIVE_COMMAND "${LINK_FLAGS}")
        set(proba "${KESZ}.proba")
        list(APPEND jelzok "${FORRAS}" "${SEGED}" ${linkeles} -o "${proba}")
        set(FORRAS "")
    else()
        list(APPEND jelzok -fsyntax-only)
    endif()
    # path:12:10: error: ...
    set(hiba_minta "([A-Za-z]:)?([^\r\n:]+):([0-9]+):([0-9]+:)? (fatal )?error")
endif()
execute_process(COMMAND "${CXX}" ${jelzok} ${FORRAS}
    RESULT_VARIABLE eredmeny OUTPUT_VARIABLE uzenet ERROR_VARIABLE uzenet)
if(DEFINED proba)
    file(REMOVE "${proba}" "${proba}.exe")
endif()
# What the linker says of a function the code names but nobody wrote (GNU
# ld, lld, Apple's ld), or of one written twice. Any other failure of the
# link is left to the build itself, which tells it in full: it is not the
# code's.
# (One pattern an if: CMake sets CMAKE_MATCH_1 from the last MATCHES it
# tried.)
set(hiany "")
set(ketszer "")
if(NOT eredmeny EQUAL 0)
    foreach(minta "undefined reference to [`']([^('`]+)" "undefined symbol: ([^(\r\n]+)"
                  "Undefined symbols for architecture[^\n]*\n +\"_?([^(\"]+)")
        if(hiany STREQUAL "" AND uzenet MATCHES "${minta}")
            set(hiany "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    foreach(minta "multiple definition of [`']([^('`]+)" "duplicate symbol: ([^(\r\n]+)")
        if(ketszer STREQUAL "" AND uzenet MATCHES "${minta}")
            set(ketszer "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(DEFINED proba AND hiany STREQUAL "" AND ketszer STREQUAL ""
       AND NOT uzenet MATCHES "${hiba_minta}")
        set(eredmeny 0)
    endif()
endif()
if(eredmeny EQUAL 0)
    file(WRITE "${KESZ}" "")
    file(WRITE "${KESZ}.kod" "0")
    return()
endif()
file(REMOVE "${KESZ}")
file(WRITE "${KESZ}.kod" "1")

# The first error's place, named from the project's folder.
set(hol "")
if(uzenet MATCHES "${hiba_minta}")
    set(fajl "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    set(sor "${CMAKE_MATCH_3}")
    cmake_path(ABSOLUTE_PATH fajl BASE_DIRECTORY "${PROJEKT}" NORMALIZE)
    cmake_path(IS_PREFIX PROJEKT "${fajl}" NORMALIZE benne)
    if(benne)
        file(RELATIVE_PATH fajl "${PROJEKT}" "${fajl}")
    endif()
    set(hol " Nezd meg: ${fajl}, ${sor}. sor.")
endif()
# The missing function by its name, with its article.
if(NOT hiany STREQUAL "" OR NOT ketszer STREQUAL "")
    string(STRIP "${hiany}${ketszer}" nev)
    set(nevelo a)
    if(nev MATCHES "^[AEIOUaeiou]")
        set(nevelo az)
    endif()
    if(NOT ketszer STREQUAL "")
        set(mi "${nevelo} ${nev} ketszer van megirva")
    elseif(nev STREQUAL "main")
        set(mi "nincs main fuggveny (elirtad a nevet?)")
    else()
        set(mi "${nevelo} ${nev} nincs megirva (csak deklaralva van, vagy mas nevvel irtad meg)")
    endif()
    message("A kod lefordult, de a program nem allt ossze: ${mi}, ezert semmit sem forditottam "
        "ujra. Nezd meg: src/main.cpp. (Alatta a linker uzenete.)\n${uzenet}")
    return()
endif()
message("A kod nem fordult le, ezert semmit sem forditottam ujra.${hol} "
    "(Alatta a fordito uzenete.)\n${uzenet}")
