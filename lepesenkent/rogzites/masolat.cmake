# Makes what the companion lepesenkent is built from, out of src/main.cpp:
#
#   cmake -DFORRAS=src/main.cpp -DMASOLAT=.../main.cpp -DBEAGYAZOTT=.../beagyazott.cpp
#         [-DMIT=text -DMIRE=text] [-DOLDAL=lepesenkent/oldal/lepesek.html]
#         [-DCXX=compiler -DFAJTA=GNU|MSVC -DSTD=flag -DCXX_FLAGS=flags
#          -DINCLUDES=dir|dir] -P lepesenkent/rogzites/masolat.cmake
#
# - MASOLAT: a copy of the program's main source to be compiled with the
#   recording string (kovetett.h, beside this script) in place of each string it
#   names, whether as string, std::string or under using namespace std.
#   Its Egyezik is named EredetiEgyezik where it is declared, so that each
#   call makes the recorder's Egyezik (egyezik_hivas.h), which
#   notes the call and its answer around it; Feladat alike
#   (feladat_hivas.h), so that each call of it is seen. Its readers and exit() are the recorder's
#   (futtatas.h), as its main runs inside the companion. A #line keeps compiler messages,
#   and the lines the recorder sees, those of src/main.cpp. After the copy
#   come the two functions the companion calls: the program's main, and
#   what the build could make of the code.
# - A learner's code may be more than that copy can take (a name the
#   recording string hides, an Egyezik of another shape). Where a compiler
#   is given, each way of building it is tried in turn, the fullest first,
#   with the compiler's syntax check; the first that compiles is written.
#   Last comes the plain code, untraced, so whatever compiles alone builds.
# - BEAGYAZOTT: a C++ source holding the main source as built (shown on the
#   page) and the path of the file it came from, as arrays of string
#   literals (cmake/literalok.cmake), so no compiler's source encoding can
#   change a byte.
# - MIT and MIRE: one replacement in the main source first, which the tests
#   use to build the companion on a learner's slip.
cmake_minimum_required(VERSION 3.25)

foreach(valtozo FORRAS MASOLAT BEAGYAZOTT)
    if(NOT DEFINED ${valtozo})
        message(FATAL_ERROR "masolat.cmake: ${valtozo} is not given")
    endif()
endforeach()

file(READ "${FORRAS}" kod)
if(DEFINED MIT)
    string(FIND "${kod}" "${MIT}" hol)
    if(hol EQUAL -1)
        message(FATAL_ERROR "masolat.cmake: '${MIT}' is not in ${FORRAS}")
    endif()
    string(REPLACE "${MIT}" "${MIRE}" kod "${kod}")
endif()

# Every string the code names becomes the recording string: std::string,
# string under using namespace std or using std::string, or as segedfvk.h
# makes it known; every string_view alike the recording view.
# "using std::string;" goes: the name it brought in is replaced everywhere.
# The headers <string> and <string_view> keep their names.
function(kovetett_tipus be ki)
    set(t "${be}")
    string(REGEX REPLACE "#([ \t]*)include([ \t]*)<string>" "#\\1include\\2<@SZOVEG_FEJ@>" t "${t}")
    string(REGEX REPLACE "#([ \t]*)include([ \t]*)<string_view>" "#\\1include\\2<@NEZET_FEJ@>" t "${t}")
    string(REGEX REPLACE "(::[ \t]*)?std[ \t]*::[ \t]*string([^A-Za-z0-9_])" "KovetettSzoveg\\2" t "${t}")
    string(REGEX REPLACE "(::[ \t]*)?std[ \t]*::[ \t]*string_view([^A-Za-z0-9_])" "KovetettNezet\\2" t "${t}")
    string(REGEX REPLACE "using[ \t]+KovetettSzoveg[ \t]*;" "" t "${t}")
    string(REGEX REPLACE "using[ \t]+KovetettNezet[ \t]*;" "" t "${t}")
    set(elotte "")
    while(NOT elotte STREQUAL t)
        set(elotte "${t}")
        string(REGEX REPLACE "(^|[^A-Za-z0-9_.:>])string([^A-Za-z0-9_]|$)" "\\1KovetettSzoveg\\2" t "${t}")
        string(REGEX REPLACE "(^|[^A-Za-z0-9_.:>])string_view([^A-Za-z0-9_]|$)" "\\1KovetettNezet\\2" t "${t}")
    endwhile()
    string(REPLACE "<@SZOVEG_FEJ@>" "<string>" t "${t}")
    string(REPLACE "<@NEZET_FEJ@>" "<string_view>" t "${t}")
    set(${ki} "${t}" PARENT_SCOPE)
endfunction()

# strncmp and memcmp, with std:: or without, become the recorder's
# (c_hasonlitas.h), which count what they compare.
function(c_hasonlitas be ki)
    string(REGEX REPLACE "(^|[^A-Za-z0-9_.>])(::[ \t]*)?(std[ \t]*::[ \t]*)?(strncmp|memcmp)([ \t]*\\()"
        "\\1kovetett_\\4\\5" t "${be}")
    set(${ki} "${t}" PARENT_SCOPE)
endfunction()

# Egyezik or Feladat (nev) where it is declared (after a type's last word)
# is named EredetiEgyezik or EredetiFeladat; where it is called (after
# return, or an operator) it stays, and reaches the recorder's.
function(eredeti nev be ki)
    string(REGEX REPLACE "([A-Za-z0-9_])([ \t\r\n]+)${nev}([ \t]*\\()" "\\1\\2Eredeti${nev}\\3" t "${be}")
    string(REGEX REPLACE "(^|[^A-Za-z0-9_])(return|and|or|not)([ \t\r\n]+)Eredeti${nev}" "\\1\\2\\3${nev}" t "${t}")
    set(${ki} "${t}" PARENT_SCOPE)
endfunction()

# The two functions the companion calls, after the copy: the program's main
# (main=kovetett_main in every compile of the copy), and what the build
# could make of the code. Where nothing runs, main is not called at all.
function(ragasztas valtozat sor ki)
    set(futtatas "return Inditas(&main);")
    set(szint ${valtozat})
    set(feladat false)
    if(valtozat STREQUAL "Futtathatatlan")
        set(futtatas "return 1;")
    elseif(valtozat STREQUAL "Teljes")
        set(feladat true)
    elseif(valtozat STREQUAL "FeladatOlvasasok")
        set(szint Olvasasok)
        set(feladat true)
    endif()
    set(${ki} "
#line 1 \"lepesenkent-kovetes\"
namespace kovetes {
int FuttatottProgram()
{
    ${futtatas}
}
Forditas Forditasa()
{
    return {Szint::${szint}, ${sor}, ${feladat}};
}
} // namespace kovetes
" PARENT_SCOPE)
endfunction()

set(fejlec "#line 1 \"${FORRAS}\"\n")
kovetett_tipus("${kod}" tipusok)
c_hasonlitas("${tipusok}" tipusok)
eredeti(Feladat "${tipusok}" feladat)
eredeti(Egyezik "${feladat}" hivasok)
# Each way, the fullest first; where Egyezik cannot be followed, the calls
# of Feladat may still be.
set(valtozatok Teljes FeladatOlvasasok Olvasasok Nem Futtathatatlan)
set(futtatas "#include \"rogzites/kovetes.h\"\n#include \"rogzites/futtatas.h\"\n#include \"rogzites/c_hasonlitas.h\"\n")
set(feladat_hivas "#include \"rogzites/feladat_hivas.h\"\n")
set(eleje_Teljes "${futtatas}${feladat_hivas}#include \"rogzites/egyezik_hivas.h\"\n${fejlec}${hivasok}")
set(eleje_FeladatOlvasasok "${futtatas}${feladat_hivas}${fejlec}${feladat}")
set(eleje_Olvasasok "${futtatas}${fejlec}${tipusok}")
set(eleje_Nem "${futtatas}${fejlec}${kod}")
set(eleje_Futtathatatlan "#include \"rogzites/kovetes.h\"\n")

# Tries each way in turn; the line of src/main.cpp that the first one
# could not take is told to the learner.
set(valasztott Teljes)
set(elakadt 0)
get_filename_component(forras_neve "${FORRAS}" NAME)
string(REPLACE "." "\\." forras_neve "${forras_neve}")
if(DEFINED CXX AND NOT CXX STREQUAL "")
    separate_arguments(jelzok NATIVE_COMMAND "${CXX_FLAGS}")
    string(REPLACE "|" ";" mappak "${INCLUDES}")
    if(FAJTA STREQUAL "MSVC")
        list(APPEND jelzok /nologo /Zs /EHsc ${STD} /Dmain=kovetett_main)
        foreach(mappa IN LISTS mappak)
            list(APPEND jelzok "/I${mappa}")
        endforeach()
    else()
        list(APPEND jelzok -fsyntax-only ${STD} -Dmain=kovetett_main)
        foreach(mappa IN LISTS mappak)
            list(APPEND jelzok "-I${mappa}")
        endforeach()
    endif()
    set(valasztott "")
    foreach(szint IN LISTS valtozatok)
        ragasztas(${szint} ${elakadt} vege)
        file(WRITE "${MASOLAT}.proba.cpp" "${eleje_${szint}}${vege}")
        execute_process(COMMAND "${CXX}" ${jelzok} "${MASOLAT}.proba.cpp"
            RESULT_VARIABLE eredmeny OUTPUT_VARIABLE uzenet ERROR_VARIABLE uzenet)
        if(eredmeny EQUAL 0)
            set(valasztott ${szint})
            break()
        endif()
        if(elakadt EQUAL 0 AND uzenet MATCHES "${forras_neve}[:(]([0-9]+)")
            set(elakadt ${CMAKE_MATCH_1})
        endif()
    endforeach()
    file(REMOVE "${MASOLAT}.proba.cpp")
    # Not even the last way compiles: the check itself cannot run here, and
    # the build's own compile tells what is wrong.
    if(valasztott STREQUAL "")
        set(valasztott Teljes)
        set(elakadt 0)
    endif()
endif()
ragasztas(${valasztott} ${elakadt} vege)
file(WRITE "${MASOLAT}.tmp" "${eleje_${valasztott}}${vege}")
file(COPY_FILE "${MASOLAT}.tmp" "${MASOLAT}" ONLY_IF_DIFFERENT)
file(REMOVE "${MASOLAT}.tmp")

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/literalok.cmake")

# The source as built, for the page; and which file it was, where the copy
# is that file as it stands, so that the companion can tell when the file
# has changed since (a build that failed, or none yet).
file(WRITE "${BEAGYAZOTT}.forras" "${kod}")
set(utja "")
if(NOT DEFINED MIT)
    get_filename_component(utja "${FORRAS}" ABSOLUTE)
endif()
file(WRITE "${BEAGYAZOTT}.utja" "${utja}")
set(cpp "// Made by lepesenkent/rogzites/masolat.cmake from src/main.cpp.\n\n")
literalok(FORRAS_SZOVEGE "${BEAGYAZOTT}.forras" cpp)
literalok(FORRAS_UTJA "${BEAGYAZOTT}.utja" cpp)
# A build by hand may take the page's template here too; the build makes it
# once, when it is configured (lepesenkent/oldal/CMakeLists.txt).
if(DEFINED OLDAL)
    literalok(OLDAL_SABLON "${OLDAL}" cpp)
endif()
file(REMOVE "${BEAGYAZOTT}.forras" "${BEAGYAZOTT}.utja")
file(WRITE "${BEAGYAZOTT}.tmp" "${cpp}")
file(COPY_FILE "${BEAGYAZOTT}.tmp" "${BEAGYAZOTT}" ONLY_IF_DIFFERENT)
file(REMOVE "${BEAGYAZOTT}.tmp")
