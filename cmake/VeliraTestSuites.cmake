# Runs at CTest time (included from the test folder's CTestTestfile): lists the test suites of one
# test program and registers each suite as one CTest test that runs the program with
# --gtest_filter=<suite>.*. One process per suite instead of one per test: a test program's start
# (dynamic linking, static initialisers, the Qt application, the leak check at exit under the
# sanitizers) costs more than most of its tests.
#
# Expects: VELIRA_SUITES_EXE, VELIRA_SUITES_FILE (cache of the registrations, rewritten when the
# program is newer), VELIRA_SUITES_DIR (working directory), VELIRA_SUITES_PROPS (properties, a
# ;-list with [==[ ]==] escaping done by the caller).
if(NOT EXISTS "${VELIRA_SUITES_EXE}")
    add_test("${VELIRA_SUITES_TARGET}_NOT_BUILT" "${VELIRA_SUITES_EXE}")
    return()
endif()
# The registrations carry the properties: a change of either rewrites them.
set(stored_props "")
if(EXISTS "${VELIRA_SUITES_FILE}.props")
    file(READ "${VELIRA_SUITES_FILE}.props" stored_props)
endif()
if(NOT EXISTS "${VELIRA_SUITES_FILE}" OR "${VELIRA_SUITES_EXE}" IS_NEWER_THAN "${VELIRA_SUITES_FILE}"
   OR NOT stored_props STREQUAL VELIRA_SUITES_PROPS)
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
            string(APPEND text "add_test([==[${suite}]==] [==[${VELIRA_SUITES_EXE}]==] [==[--gtest_filter=${suite}.*]==])\n")
            string(APPEND text "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${VELIRA_SUITES_DIR}]==] ${VELIRA_SUITES_PROPS})\n")
        endif()
    endforeach()
    file(WRITE "${VELIRA_SUITES_FILE}" "${text}")
    file(WRITE "${VELIRA_SUITES_FILE}.props" "${VELIRA_SUITES_PROPS}")
endif()
include("${VELIRA_SUITES_FILE}")
