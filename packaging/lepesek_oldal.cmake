# The zip's lepesek.html: the built lepesenkent, run with --html in a folder
# that holds the zip's t2.txt, as a learner would run it there. Included by
# the install step of the zip's files (packaging/CMakeLists.txt), which sets:
#
#   lepesek_futtato   what runs a program of this build: empty for a native
#                     build, the cross build's emulator (Wine) otherwise
#   lepesek_hiba      why this build cannot run its programs, or empty
#   lepesek_program   the built lepesenkent
#   lepesek_minta     the zip's t2.txt
#   lepesek_munka     a folder of the build's own to run it in
#   lepesek_cel       where the page goes in the install tree
#
# A zip without its page must not be made: every failure stops the install,
# and CPack with it, saying what went wrong.
if(NOT lepesek_hiba STREQUAL "")
    message(FATAL_ERROR "lepesek.html: ${lepesek_hiba}")
endif()

file(REMOVE_RECURSE "${lepesek_munka}")
file(MAKE_DIRECTORY "${lepesek_munka}/mappa")
file(COPY_FILE "${lepesek_minta}" "${lepesek_munka}/mappa/t2.txt")
# Input from an empty file and output to files: nothing waits for Enter, and
# whatever the emulator leaves running for a while (a wineserver) holds no
# stream that this step would wait on.
file(TOUCH "${lepesek_munka}/bemenet")
execute_process(COMMAND ${lepesek_futtato} "${lepesek_program}" --html
    WORKING_DIRECTORY "${lepesek_munka}/mappa"
    INPUT_FILE "${lepesek_munka}/bemenet"
    OUTPUT_FILE "${lepesek_munka}/kimenet"
    ERROR_FILE "${lepesek_munka}/hibak"
    RESULT_VARIABLE eredmeny
    TIMEOUT 600)
set(oldal "${lepesek_munka}/mappa/lepesek.html")
if(NOT eredmeny EQUAL 0 OR NOT EXISTS "${oldal}")
    file(READ "${lepesek_munka}/kimenet" kimenet)
    file(READ "${lepesek_munka}/hibak" hibak)
    string(REPLACE ";" " " parancs "${lepesek_futtato};${lepesek_program}")
    message(FATAL_ERROR "lepesek.html was not made: ${parancs} --html, "
        "in ${lepesek_munka}/mappa, ended with '${eredmeny}'\n"
        "standard output:\n${kimenet}\nstandard error:\n${hibak}")
endif()
file(INSTALL "${oldal}" DESTINATION "${lepesek_cel}")
