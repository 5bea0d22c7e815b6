# literalok(<name> <file> <variable>): appends to <variable> a C++ array of
# string literals, ended by a null pointer, that holds the bytes of <file>.
# Every byte is written as an escape, so no compiler's source encoding can
# change it, and each literal (2000 bytes) stays far below MSVC's limit.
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
