# Makes what the companion lepesenkent is built from, out of src/main.cpp:
#
#   cmake -DFORRAS=src/main.cpp -DOLDAL=lepesenkent/lepesek.html
#         -DMASOLAT=.../main.cpp -DBEAGYAZOTT=.../beagyazott.cpp
#         [-DMIT=text -DMIRE=text] -P cmake/lepesenkent.cmake
#
# - MASOLAT: a copy of the program's main source to be compiled with the
#   recording string (lepesenkent/helyettes/segedfvk.h). Its definition of
#   Egyezik is renamed EredetiEgyezik, so that Feladat's calls reach the
#   companion's Egyezik, which records each position and then calls it. A
#   #line keeps compiler messages, and the lines the recorder sees, those of
#   src/main.cpp.
# - BEAGYAZOTT: a C++ source holding the main source as built (shown on the
#   page) and the page's template, as arrays of string literals. Every byte
#   is written as an escape, so no compiler's source encoding can change it,
#   and each literal stays far below MSVC's limit for one.
# - MIT and MIRE: one replacement in the main source first, which the tests
#   use to build the companion on a learner's slip.
cmake_minimum_required(VERSION 3.25)

foreach(valtozo FORRAS OLDAL MASOLAT BEAGYAZOTT)
    if(NOT DEFINED ${valtozo})
        message(FATAL_ERROR "lepesenkent.cmake: ${valtozo} is not given")
    endif()
endforeach()

file(READ "${FORRAS}" kod)
if(DEFINED MIT)
    string(FIND "${kod}" "${MIT}" hol)
    if(hol EQUAL -1)
        message(FATAL_ERROR "lepesenkent.cmake: '${MIT}' is not in ${FORRAS}")
    endif()
    string(REPLACE "${MIT}" "${MIRE}" kod "${kod}")
endif()

set(definicio "(^|\n)([ \t]*bool[ \t]+)Egyezik([ \t]*\\()")
if(NOT kod MATCHES "${definicio}")
    message(FATAL_ERROR "lepesenkent.cmake: ${FORRAS} has no line starting 'bool Egyezik(': "
        "the companion traces the search through the definition of Egyezik")
endif()
string(REGEX REPLACE "${definicio}" "\\1\\2EredetiEgyezik\\3" masolat "${kod}")
file(WRITE "${MASOLAT}.tmp" "#line 1 \"${FORRAS}\"\n${masolat}")
file(COPY_FILE "${MASOLAT}.tmp" "${MASOLAT}" ONLY_IF_DIFFERENT)
file(REMOVE "${MASOLAT}.tmp")

# nev: a C++ array of string literals holding the bytes of the file fajl.
function(literalok nev fajl kimenet)
    file(READ "${fajl}" hex HEX)
    string(LENGTH "${hex}" hossz)
    set(sorok "")
    set(kezd 0)
    # 2000 bytes a literal.
    while(kezd LESS hossz)
        string(SUBSTRING "${hex}" ${kezd} 4000 darab)
        string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" darab "${darab}")
        string(APPEND sorok "    \"${darab}\",\n")
        math(EXPR kezd "${kezd} + 4000")
    endwhile()
    set(${kimenet} "${${kimenet}}extern const char* const ${nev}[];\nconst char* const ${nev}[] = {\n${sorok}    nullptr,\n};\n\n" PARENT_SCOPE)
endfunction()

# The companion puts its data where the template says, once.
file(READ "${OLDAL}" sablon)
string(REGEX MATCHALL "@ADATOK@" helyek "${sablon}")
list(LENGTH helyek helyek)
if(NOT helyek EQUAL 1)
    message(FATAL_ERROR "lepesenkent.cmake: ${OLDAL} must hold @ADATOK@ exactly once")
endif()

file(WRITE "${BEAGYAZOTT}.forras" "${kod}")
set(cpp "// Made by cmake/lepesenkent.cmake from src/main.cpp and lepesenkent/lepesek.html.\n\n")
literalok(FORRAS_SZOVEGE "${BEAGYAZOTT}.forras" cpp)
literalok(OLDAL_SABLON "${OLDAL}" cpp)
file(REMOVE "${BEAGYAZOTT}.forras")
file(WRITE "${BEAGYAZOTT}.tmp" "${cpp}")
file(COPY_FILE "${BEAGYAZOTT}.tmp" "${BEAGYAZOTT}" ONLY_IF_DIFFERENT)
file(REMOVE "${BEAGYAZOTT}.tmp")
