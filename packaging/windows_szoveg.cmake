# Copies a text file into the zip as Windows programs read it: every line
# ends in CR LF, and a guide (bom=ON) starts with a UTF-8 byte-order mark, so
# that Notepad on every Windows 10 and 11 takes it for UTF-8 and shows its
# accented letters, instead of guessing the encoding.
#
#   cmake -D be=SOURCE -D ki=TARGET [-D bom=ON] -P windows_szoveg.cmake
#
# Any other file that has a CR already keeps its bytes: it was saved on
# Windows, or its line ends are what it shows. So does one with a NUL byte,
# which a CMake string cannot hold. (file(READ) drops the CR of a CR LF, so
# a guide checked out with CR LF comes out the same.)
cmake_minimum_required(VERSION 3.25)

file(READ "${be}" hex HEX)
string(REGEX MATCHALL ".." bytes "${hex}")
list(FIND bytes 0d cr)
list(FIND bytes 00 nul)
if(NOT nul EQUAL -1 OR (NOT bom AND NOT cr EQUAL -1))
    file(COPY_FILE "${be}" "${ki}")
    return()
endif()

file(READ "${be}" text)
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 bom_bytes)
string(FIND "${text}" "${bom_bytes}" at)
if(bom AND NOT at EQUAL 0)
    string(PREPEND text "${bom_bytes}")
endif()
file(WRITE "${ki}" "${text}")
