# literalok(<name> <file> <variable>): appends to <variable> a C++ array of
# string literals, ended by a null pointer, that holds the bytes of <file>.
# No compiler's source encoding may change a byte, so a file of anything
# but printable ASCII, newlines and tabs has every byte written as an
# escape; a file of only those (the page's module, rebuilt on every edit of
# the program) keeps its bytes, with \ " ? and the line ends escaped, which
# is many times faster to write. Each literal (2000 bytes) stays far below
# MSVC's limit for one.
function(literalok nev fajl kimenet)
    set(sorok "")
    set(kezd 0)
    file(READ "${fajl}" szoveg)
    string(LENGTH "${szoveg}" hossz)
    file(SIZE "${fajl}" bajtok)
    string(REGEX MATCH "[^\n\t -~]" mas "${szoveg}")
    if(hossz EQUAL bajtok AND mas STREQUAL "")
        while(kezd LESS hossz)
            string(SUBSTRING "${szoveg}" ${kezd} 2000 darab)
            string(REPLACE "\\" "\\\\" darab "${darab}")
            string(REPLACE "\"" "\\\"" darab "${darab}")
            string(REPLACE "?" "\\?" darab "${darab}")
            string(REPLACE "\n" "\\n" darab "${darab}")
            string(REPLACE "\t" "\\t" darab "${darab}")
            string(APPEND sorok "    \"${darab}\",\n")
            math(EXPR kezd "${kezd} + 2000")
        endwhile()
    else()
        file(READ "${fajl}" hex HEX)
        string(LENGTH "${hex}" hossz)
        while(kezd LESS hossz)
            string(SUBSTRING "${hex}" ${kezd} 4000 darab)
            string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" darab "${darab}")
            string(APPEND sorok "    \"${darab}\",\n")
            math(EXPR kezd "${kezd} + 4000")
        endwhile()
    endif()
    set(${kimenet} "${${kimenet}}extern const char* const ${nev}[];\nconst char* const ${nev}[] = {\n${sorok}    nullptr,\n};\n\n" PARENT_SCOPE)
endfunction()
