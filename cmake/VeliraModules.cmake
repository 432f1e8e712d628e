# One module = one folder under src/ compiled into a static library, with its tests in the
# mirrored folder under tests/. A new subsystem folder needs two lines:
#
#   src/engine/scene/CMakeLists.txt:   velira_module(engine_scene DEPS velira_engine_core)
#   tests/engine/scene/CMakeLists.txt: velira_module_tests(engine_scene)
#
# Sources are every .cpp below the folder, subfolders included, except subfolders that have a
# CMakeLists.txt of their own (they are modules of their own). A folder without sources becomes
# an interface library so that dependants can already name it. Static modules may depend on
# each other in a cycle; CMake repeats them on the link line.

# _velira_sources(<out> <patterns...>): files of this folder's module, nested modules excluded.
function(_velira_sources out)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    file(GLOB_RECURSE nested LIST_DIRECTORIES false "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
    foreach(lists IN LISTS nested)
        get_filename_component(dir "${lists}" DIRECTORY)
        list(FILTER found EXCLUDE REGEX "^${dir}/")
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

set(VELIRA_PCH_HEADERS
    <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <map> <memory> <string>
    <unordered_map> <utility> <vector>
    <QtCore/QByteArray> <QtCore/QList> <QtCore/QString> <QtCore/QStringList>)

# velira_module(<name> [DEPS targets...]) -> target velira_<name>
function(velira_module name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    set(target velira_${name})
    _velira_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE velira_warnings)
        target_precompile_headers(${target} PRIVATE ${VELIRA_PCH_HEADERS})
        set_target_properties(${target} PROPERTIES UNITY_BUILD ${VELIRA_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE 12)
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    endif()
    add_library(Velira::${name} ALIAS ${target})
endfunction()

# velira_module_tests(<name> [APP core|gui|widgets] [LABELS gl] [TARGET exe] [DEPS extra targets...])
# -> executable test_<name>, every TEST() registered in CTest. APP chooses the Qt application
# object the test main creates; tests labelled gl run under Xvfb, the others on the offscreen
# platform.
function(velira_module_tests name)
    cmake_parse_arguments(ARG "" "APP;TARGET" "LABELS;DEPS" ${ARGN})
    if(NOT ARG_APP)
        set(ARG_APP core)
    endif()
    _velira_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    if(NOT sources)
        return()
    endif()
    set(target test_${name})
    if(ARG_TARGET)
        set(target ${ARG_TARGET})
    endif()
    add_executable(${target} ${sources})
    set(module velira_${name})
    if(NOT TARGET ${module})
        set(module "")
    endif()
    target_link_libraries(${target} PRIVATE ${module} ${ARG_DEPS} velira_test_main_${ARG_APP}
        GTest::gtest GTest::gmock velira_warnings)
    target_precompile_headers(${target} PRIVATE ${VELIRA_PCH_HEADERS} <gtest/gtest.h>)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${VELIRA_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE 12)
    # Discovered tests take one label: "gl" for those that need an X server, else the module.
    set(props TIMEOUT 600)
    if("gl" IN_LIST ARG_LABELS)
        list(APPEND props LABELS gl)
        if(VELIRA_SANITIZE AND VELIRA_GL_DRIVER)
            # Loaded up front, the software GL driver stays mapped until the leak check runs: the
            # memory its globals hold then counts as reachable instead of leaked.
            list(APPEND props ENVIRONMENT "LD_PRELOAD=${VELIRA_GL_DRIVER}")
        endif()
    else()
        list(APPEND props LABELS ${name} ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    endif()
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        PROPERTIES ${props})
endfunction()

# velira_benchmark(<name> <sources...> DEPS targets...) -> executable bench_<name>
function(velira_benchmark name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    add_executable(bench_${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark velira_test_data
        velira_warnings)
endfunction()
