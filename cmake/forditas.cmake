# Checks that the program's main source compiles, before anything is built
# from it: where it does not, one line in Hungarian says so, which file and
# line to look at, and that nothing was built again; the compiler's own
# messages follow. The build stops there, so no program or companion of an
# older code is taken for this one's.
#
#   cmake -DFORRAS=src/main.cpp -DPROJEKT=<source folder> -DCXX=compiler
#         -DFAJTA=GNU|MSVC -DSTD=flag -DCXX_FLAGS=flags -DINCLUDES=dir|dir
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
    list(APPEND jelzok -fsyntax-only ${STD})
    foreach(mappa IN LISTS mappak)
        list(APPEND jelzok "-I${mappa}")
    endforeach()
    # path:12:10: error: ...
    set(hiba_minta "([A-Za-z]:)?([^\r\n:]+):([0-9]+):([0-9]+:)? (fatal )?error")
endif()
execute_process(COMMAND "${CXX}" ${jelzok} "${FORRAS}"
    RESULT_VARIABLE eredmeny OUTPUT_VARIABLE uzenet ERROR_VARIABLE uzenet)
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
message("A kod nem fordult le, ezert semmit sem forditottam ujra.${hol} "
    "(Alatta a fordito uzenete.)\n${uzenet}")
