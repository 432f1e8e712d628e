# Runs at CTest time (included from the test folder's CTestTestfile): lists the test suites of one
# test program and registers each suite as one CTest test that runs the program with
# --gtest_filter=<suite>.*. One process per suite instead of one per test: a test program's start
# (dynamic linking, static initialisers, the Qt application, the leak check at exit under the
# sanitizers) costs more than most of its tests.
#
# Expects: VELIRA_SUITES_EXE, VELIRA_SUITES_FILE (cache of the registrations, rewritten when the
# program is newer), VELIRA_SUITES_DIR (working directory), VELIRA_SUITES_PROPS (properties, a
# ;-list with [==[ ]==] escaping done by the caller), VELIRA_SUITES_LAUNCHER (a program that runs the
# test program, or empty).
if(NOT EXISTS "${VELIRA_SUITES_EXE}")
    add_test("${VELIRA_SUITES_TARGET}_NOT_BUILT" "${VELIRA_SUITES_EXE}")
    return()
endif()
# The registrations carry the properties and the launcher: a change of either rewrites them.
set(wanted_props "${VELIRA_SUITES_LAUNCHER}|${VELIRA_SUITES_PROPS}")
set(stored_props "")
if(EXISTS "${VELIRA_SUITES_FILE}.props")
    file(READ "${VELIRA_SUITES_FILE}.props" stored_props)
endif()
if(NOT EXISTS "${VELIRA_SUITES_FILE}" OR "${VELIRA_SUITES_EXE}" IS_NEWER_THAN "${VELIRA_SUITES_FILE}"
   OR NOT stored_props STREQUAL wanted_props)
    execute_process(COMMAND "${VELIRA_SUITES_EXE}" --gtest_list_tests
        WORKING_DIRECTORY "${VELIRA_SUITES_DIR}"
        OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 120)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "Listing the tests of ${VELIRA_SUITES_EXE} failed (${status}):\n${listing}\n${errors}")
    endif()
    string(REPLACE ";" "\\;" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(text "")
    foreach(line IN LISTS lines)
        # Suite lines start in the first column and end with a dot, perhaps followed by a comment
        # naming a type parameter; test lines are indented.
        if(line MATCHES "^([A-Za-z_0-9/]+)\\.( .*)?$")
            set(suite "${CMAKE_MATCH_1}")
            if(suite MATCHES "(^|/)DISABLED_")
                continue()
            endif()
            set(command "[==[${VELIRA_SUITES_EXE}]==] [==[--gtest_filter=${suite}.*]==]")
            if(VELIRA_SUITES_LAUNCHER)
                set(command "[==[${VELIRA_SUITES_LAUNCHER}]==] ${command}")
            endif()
            string(APPEND text "add_test([==[${suite}]==] ${command})\n")
            string(APPEND text "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${VELIRA_SUITES_DIR}]==] ${VELIRA_SUITES_PROPS})\n")
        endif()
    endforeach()
    file(WRITE "${VELIRA_SUITES_FILE}" "${text}")
    file(WRITE "${VELIRA_SUITES_FILE}.props" "${wanted_props}")
endif()
include("${VELIRA_SUITES_FILE}")
