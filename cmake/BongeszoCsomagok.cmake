# The browser tests' packages (tests/bongeszo/node_modules), installed by the
# configure as GoogleTest is fetched: npm ci from the lock file, where npm is
# here and the packages are missing or older than the lock file. So the
# README's test command runs the browser tests on a fresh clone too.
#
#   szokereso_bongeszo_csomagok(<folder> <variable>)
#
# <variable> is left empty where the packages are in place, else set to why
# the browser tests must skip.
function(szokereso_bongeszo_csomagok mappa valtozo)
    set(zar "${mappa}/package-lock.json")
    # npm ci writes its own copy of the lock file last, so its age tells
    # whether the last install finished and is still the lock file's.
    set(telepitett "${mappa}/node_modules/.package-lock.json")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${zar}")
    set(${valtozo} "" PARENT_SCOPE)
    if(EXISTS "${telepitett}" AND NOT "${zar}" IS_NEWER_THAN "${telepitett}")
        return()
    endif()
    find_program(SZOKERESO_NPM NAMES npm npm.cmd)
    if(NOT SZOKERESO_NPM)
        if(EXISTS "${telepitett}")
            message(STATUS "Browser tests: no npm here; the packages in node_modules are older "
                "than the lock file, and used as they are")
            return()
        endif()
        set(${valtozo}
            "no npm here to install the browser test's packages (npm ci --prefix tests/bongeszo)"
            PARENT_SCOPE)
        return()
    endif()
    message(STATUS "Browser tests: npm ci --prefix tests/bongeszo (from its lock file)")
    execute_process(COMMAND "${SZOKERESO_NPM}" ci --prefix "${mappa}" --no-audit --no-fund
        RESULT_VARIABLE eredmeny OUTPUT_VARIABLE kimenet ERROR_VARIABLE hiba TIMEOUT 900)
    if(NOT eredmeny EQUAL 0 OR NOT EXISTS "${telepitett}")
        # npm's last line of error says what went wrong (the network, mostly).
        string(STRIP "${hiba}" hiba)
        string(REGEX REPLACE ".*\n" "" utolso "${hiba}")
        set(miert "npm ci --prefix tests/bongeszo failed (${eredmeny})")
        if(utolso)
            string(APPEND miert ": ${utolso}")
        endif()
        message(WARNING "${miert}\n${hiba}")
        set(${valtozo} "${miert}" PARENT_SCOPE)
    endif()
endfunction()
