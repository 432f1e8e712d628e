# One module = one folder under src/ compiled into a static library, with its tests in the
# mirrored folder under tests/. A new subsystem folder needs two lines:
#
#   src/engine/scene/CMakeLists.txt:   velira_module(engine_scene DEPS velira_engine_core)
#   tests/engine/scene/CMakeLists.txt: velira_module_tests(engine_scene)
#
# Sources are every .cpp below the folder, subfolders included, except subfolders that have a
# CMakeLists.txt of their own (they are modules of their own). A folder without sources becomes
# an interface library so that dependants can already name it.
#
# Modules point down only: DEPS names the modules a module may use, and a cycle among modules is a
# configure error (velira_check_module_graph). The test labelled "layering" checks that every file
# includes only its own module and the modules below it (cmake/VeliraLayerCheck.cmake).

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

# The standard and Qt headers that most files include, directly or through the engine's headers.
set(VELIRA_PCH_HEADERS
    <algorithm> <array> <cfloat> <cmath> <cstdint> <cstdio> <cstring> <functional> <limits> <map>
    <memory> <set> <span> <string> <unordered_map> <utility> <vector>
    <QtCore/QByteArray> <QtCore/QCoreApplication> <QtCore/QDir> <QtCore/QFile> <QtCore/QFileInfo>
    <QtCore/QList> <QtCore/QString> <QtCore/QStringList> <QtCore/QtGlobal>)

# Every target is compiled and linked with OpenMP (the solver, meshes and materials use it; the rest
# has no OpenMP pragmas): the compiler takes a precompiled header only where the predefined macros
# (_OPENMP, _REENTRANT) are those it was made with, so one header then serves every target.
link_libraries(OpenMP::OpenMP_CXX)

# velira_test_code(<target>...): compiled as test code (see VeliraToolchain): without optimisation
# and without the sanitizers, the same in every build. The fuzz build keeps its level: fuzzing runs
# the targets millions of times.
function(velira_test_code)
    foreach(target IN LISTS ARGN)
        # Qt's test library names the build folder in a definition of its own, which would make
        # the test objects of two build folders differ; its lookups of test data fall back to the
        # source folder, so it names that.
        get_target_property(source_dir ${target} SOURCE_DIR)
        set_target_properties(${target} PROPERTIES VELIRA_TEST_CODE ON QT_TESTCASE_BUILDDIR "${source_dir}")
    endforeach()
endfunction()

# The precompiled headers are made once for every library and once for every test program (the
# test programs' header adds GoogleTest) instead of once per target: with GCC, which takes a header
# made with other -D options as long as the header does not read them. The hosts carry the usage
# requirements their users share. Clang (the fuzz build) refuses such a header, so there each
# target makes its own.
set(_velira_pch_source "${CMAKE_BINARY_DIR}/velira_pch_host.cpp")
file(CONFIGURE OUTPUT "${_velira_pch_source}" CONTENT "int main() { return 0; }\n")
set(VELIRA_SHARED_PCH OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(VELIRA_SHARED_PCH ON)
elseif(VELIRA_FUZZ AND NOT VELIRA_FUZZ_INSTRUMENT)
    # The compile check of the fuzz build asks clang not to compare the -D options either: made
    # once instead of once per target, the headers take a fifth of its time less.
    set(VELIRA_SHARED_PCH ON)
    add_compile_options(-Xclang -fno-validate-pch)
endif()
if(VELIRA_SHARED_PCH)
    # The sanitizer build compiles the other modules at another optimisation level (VeliraToolchain),
    # and so has a second host for them.
    set(_velira_pch_libraries velira_pch_library)
    if(VELIRA_SANITIZE)
        list(APPEND _velira_pch_libraries velira_pch_library_unoptimised)
    endif()
    foreach(host IN LISTS _velira_pch_libraries)
        add_library(${host} OBJECT "${_velira_pch_source}")
        target_link_libraries(${host} PRIVATE Qt6::Core Qt6::Gui velira_warnings)
        # QImage too: a shared header need not follow each target's Qt modules.
        target_precompile_headers(${host} PRIVATE ${VELIRA_PCH_HEADERS} <QtGui/QImage>)
    endforeach()
    set_target_properties(velira_pch_library PROPERTIES VELIRA_COMPUTE ON)
    if(VELIRA_BUILD_TESTS)
        add_executable(velira_pch_tests "${_velira_pch_source}")
        target_link_libraries(velira_pch_tests PRIVATE Qt6::Core Qt6::Gui GTest::gtest GTest::gmock velira_warnings)
        target_precompile_headers(velira_pch_tests PRIVATE ${VELIRA_PCH_HEADERS} <QtGui/QImage> <gtest/gtest.h>)
        # A header made at another optimisation level is refused (__OPTIMIZE__ differs).
        velira_test_code(velira_pch_tests)
    endif()
endif()

# velira_precompiled_headers(<target> library|tests): the precompiled header of its kind.
function(velira_precompiled_headers target kind)
    if(VELIRA_SHARED_PCH)
        if(kind STREQUAL "library" AND VELIRA_SANITIZE)
            get_target_property(compute ${target} VELIRA_COMPUTE)
            if(NOT compute)
                set(kind library_unoptimised)
            endif()
        endif()
        target_precompile_headers(${target} REUSE_FROM velira_pch_${kind})
    elseif(kind STREQUAL "tests")
        target_precompile_headers(${target} PRIVATE ${VELIRA_PCH_HEADERS} <gtest/gtest.h>)
    else()
        target_precompile_headers(${target} PRIVATE ${VELIRA_PCH_HEADERS})
    endif()
endfunction()

# velira_module(<name> [COMPUTE] [PROGRAM] [DEPS targets...]) -> target velira_<name>
# COMPUTE: the module's tests spend their time in its own arithmetic (geometry, meshes, the
# solver), so the sanitizer build optimises it like the normal one (VeliraToolchain).
# PROGRAM: the objects an executable is made of (its main): a static library in every build.
#
# The sanitizer build makes the other modules shared libraries. Sanitized code is large (most of
# it the sanitizers' data of each check site, see VeliraToolchain), and statically linked, each of
# the some fifty test programs carried its own copy of every module below its own: 150 to 420 MB
# each, 8 GB in all. Shared, each module's code is on disk once. What changes for a program: every
# object of a module it loads is there and runs its static initialisers, not only those that its
# references pull out of an archive (a registration that relies on being linked shows up in the
# normal build's suite), its symbols are bound when it starts, and it loads every library the
# modules below it name: OpenCV's video input (the platform module's camera) in every test
# program, some 0.4 s more at each start of a suite here.
function(velira_module name)
    cmake_parse_arguments(ARG "COMPUTE;PROGRAM" "" "DEPS" ${ARGN})
    set(target velira_${name})
    _velira_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    if(sources)
        set(kind STATIC)
        if(VELIRA_SANITIZE AND NOT ARG_PROGRAM)
            set(kind SHARED)
        endif()
        add_library(${target} ${kind} ${sources})
        set_target_properties(${target} PROPERTIES VELIRA_COMPUTE ${ARG_COMPUTE})
        target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE velira_warnings)
        velira_precompiled_headers(${target} library)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ${VELIRA_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE ${VELIRA_UNITY_BATCH_SIZE})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    endif()
    add_library(Velira::${name} ALIAS ${target})

    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    set_property(GLOBAL APPEND PROPERTY VELIRA_MODULES ${target})
    set_property(GLOBAL PROPERTY VELIRA_MODULE_FOLDER_${target} "${folder}")
    set_property(GLOBAL PROPERTY VELIRA_MODULE_DEPS_${target} "${ARG_DEPS}")
endfunction()

# _velira_module_edges(<out> <target>): the modules <target> names directly, looking through
# plain aggregate targets of ours (velira_engine) to the modules they gather.
function(_velira_module_edges out target)
    get_property(modules GLOBAL PROPERTY VELIRA_MODULES)
    if(target IN_LIST modules)
        get_property(deps GLOBAL PROPERTY VELIRA_MODULE_DEPS_${target})
    else()
        get_target_property(deps ${target} INTERFACE_LINK_LIBRARIES)
    endif()
    set(edges "")
    foreach(dep IN LISTS deps)
        if(dep IN_LIST modules)
            list(APPEND edges ${dep})
        elseif(dep MATCHES "^velira_" AND TARGET ${dep})
            _velira_module_edges(inner ${dep})
            list(APPEND edges ${inner})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES edges)
    set(${out} ${edges} PARENT_SCOPE)
endfunction()

# _velira_visit(<target> <path...>): depth-first walk that stops configuring at the first cycle.
# VELIRA_BELOW_<target> (global) receives every module <target> reaches, itself included.
function(_velira_visit target)
    get_property(done GLOBAL PROPERTY VELIRA_BELOW_${target} SET)
    if(done)
        return()
    endif()
    if(target IN_LIST ARGN)
        list(FIND ARGN ${target} start)
        list(SUBLIST ARGN ${start} -1 loop)
        list(APPEND loop ${target})
        list(JOIN loop " -> " text)
        message(FATAL_ERROR "Modules depend on each other in a cycle: ${text}. "
            "Modules point down only; where a lower one must call up, it owns an interface that the "
            "higher one implements and registers.")
    endif()
    _velira_module_edges(edges ${target})
    set(below ${target})
    foreach(dep IN LISTS edges)
        _velira_visit(${dep} ${ARGN} ${target})
        get_property(reached GLOBAL PROPERTY VELIRA_BELOW_${dep})
        list(APPEND below ${reached})
    endforeach()
    list(REMOVE_DUPLICATES below)
    set_property(GLOBAL PROPERTY VELIRA_BELOW_${target} "${below}")
endfunction()

# velira_check_module_graph(<layer file>): fails the configuration on a dependency cycle between
# modules, then writes the modules, their folders and what each may include into <layer file>
# for the layering test.
function(velira_check_module_graph layer_file)
    get_property(modules GLOBAL PROPERTY VELIRA_MODULES)
    set(text "# Written by velira_check_module_graph: each module's folder and the modules it may use.\n")
    string(APPEND text "set(VELIRA_LAYER_MODULES \"${modules}\")\n")
    foreach(module IN LISTS modules)
        _velira_visit(${module})
    endforeach()
    foreach(module IN LISTS modules)
        get_property(folder GLOBAL PROPERTY VELIRA_MODULE_FOLDER_${module})
        get_property(below GLOBAL PROPERTY VELIRA_BELOW_${module})
        string(APPEND text "set(VELIRA_LAYER_FOLDER_${module} \"${folder}\")\n")
        string(APPEND text "set(VELIRA_LAYER_BELOW_${module} \"${below}\")\n")
    endforeach()
    file(CONFIGURE OUTPUT "${layer_file}" CONTENT "${text}")
endfunction()

# velira_module_tests(<name> [WIRED] [WINDOWS] [APP core|gui|widgets] [LABELS gl] [TARGET exe]
#                     [ON module] [DEPS extra targets...])
# -> executable test_<name>, each of its test suites registered in CTest. APP chooses the Qt application
# object the test main creates; tests labelled gl run under Xvfb, the others on the offscreen
# platform. WIRED tests run on the engine as the program wires it (engine/wiring). WINDOWS tests
# show real windows that take the keyboard focus: each suite runs on an X server of its own
# (scripts/own-display.sh), so that no other test's window covers theirs or takes their focus.
# ON names the higher module the tests drive the module through (the user interface's pages and
# dialogs on the main window): the program links it, and the layering test lets the folder's files
# include what that module may.
function(velira_module_tests name)
    cmake_parse_arguments(ARG "WIRED;WINDOWS" "APP;TARGET;ON" "LABELS;DEPS" ${ARGN})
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
    if(ARG_ON)
        set(module velira_${ARG_ON} ${module})
        file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
        set_property(GLOBAL APPEND PROPERTY VELIRA_TEST_LAYERS "${folder}|velira_${ARG_ON}")
    endif()
    set(main velira_test_main_${ARG_APP})
    if(ARG_WIRED)
        set(main ${main}_wired)
    endif()
    target_link_libraries(${target} PRIVATE ${module} ${ARG_DEPS} ${main}
        GTest::gtest GTest::gmock velira_warnings)
    velira_test_code(${target})
    velira_precompiled_headers(${target} tests)
    if(VELIRA_SANITIZE)
        # --as-needed as in the normal build (GCC leaves it out when linking with a sanitizer): a
        # library that none of the program's own objects uses is not named by it, and so loaded
        # at each start (CTest starts each program once per suite) only where a module needs it.
        target_link_options(${target} PRIVATE -Wl,--as-needed)
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${VELIRA_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE ${VELIRA_TEST_UNITY_BATCH_SIZE})
    # Discovered tests take one label: "gl" for those that need an X server, else the module.
    # Under the sanitizers a suite runs about three times as long as in the normal build (the
    # main-window suites take some 450 s alone), so their limit is wider; a suite that hangs still
    # stops.
    if(VELIRA_SANITIZE)
        set(props TIMEOUT 1500)
    else()
        set(props TIMEOUT 600)
    endif()
    if("gl" IN_LIST ARG_LABELS)
        list(APPEND props LABELS gl)
        # Without an X server (the offscreen platform) every test skips with a message instead of
        # crashing in its first window (tests/support/NeedsXServer.cpp, compiled once for all of them);
        # run by CTest, where a skipped suite would count as passed, it fails instead.
        target_link_libraries(${target} PRIVATE velira_needs_x_server)
        list(APPEND props ENVIRONMENT_MODIFICATION VELIRA_TEST_NEEDS_X_SERVER=set:1)
        # The GL tests load GLEW before Qt's OpenGL headers on purpose; Qt warns about that order.
        target_compile_options(${target} PRIVATE -Wno-cpp)
        if(VELIRA_SANITIZE AND VELIRA_GL_DRIVER)
            # Loaded up front, the software GL driver stays mapped until the leak check runs: the
            # memory its globals hold then counts as reachable instead of leaked. (A suite on an X
            # server of its own hands it to the program only, not to the server.)
            if(ARG_WINDOWS)
                list(APPEND props ENVIRONMENT "VELIRA_TEST_PRELOAD=${VELIRA_GL_DRIVER}")
            else()
                list(APPEND props ENVIRONMENT "LD_PRELOAD=${VELIRA_GL_DRIVER}")
            endif()
        endif()
    else()
        list(APPEND props LABELS ${name} ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    endif()
    set(launcher "")
    if(ARG_WINDOWS)
        set(launcher "${PROJECT_SOURCE_DIR}/scripts/own-display.sh")
    endif()
    # Each test suite becomes one CTest test, registered when CTest runs (cmake/VeliraTestSuites.cmake).
    string(JOIN " " props ${props})
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
    file(GENERATE OUTPUT "${include_file}" CONTENT
"set(VELIRA_SUITES_TARGET [==[${target}]==])
set(VELIRA_SUITES_EXE [==[$<TARGET_FILE:${target}>]==])
set(VELIRA_SUITES_FILE [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake]==])
set(VELIRA_SUITES_DIR [==[${PROJECT_SOURCE_DIR}]==])
set(VELIRA_SUITES_PROPS [==[${props}]==])
set(VELIRA_SUITES_LAUNCHER [==[${launcher}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/VeliraTestSuites.cmake]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# velira_test_programs(<test target> <program target>...): the test program starts programs that
# the build makes (stand-ins, a crashing child) and finds them through VeliraTest::BuiltProgram
# (support/BuiltPrograms.h). Their paths lie in the build folder, so they go into one small source
# written here and compiled on its own: the test program's other objects name no build folder, are
# the same in every build and come from the compiler cache in the second build of a CI run.
function(velira_test_programs target)
    set(cases "")
    foreach(program IN LISTS ARGN)
        add_dependencies(${target} ${program})
        string(APPEND cases "    if (std::strcmp(target, \"${program}\") == 0)\n"
            "        return QStringLiteral(\"$<TARGET_FILE:${program}>\");\n")
    endforeach()
    set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_programs.cpp")
    file(GENERATE OUTPUT "${source}" CONTENT
"// Written by velira_test_programs (cmake/VeliraModules.cmake).
#include \"support/BuiltPrograms.h\"

#include <QtCore/QtGlobal>

#include <cstring>

QString VeliraTest::BuiltProgram(const char* target)
{
${cases}    qFatal(\"%s is not a program this test program was built with\", target);
}
")
    target_sources(${target} PRIVATE "${source}")
    set_source_files_properties("${source}" PROPERTIES GENERATED ON SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# velira_write_test_layers(<file>): the test folders that declared a higher module with ON, for the
# layering test, as VELIRA_TEST_LAYERS ("<folder>|<module>" entries).
function(velira_write_test_layers layer_file)
    get_property(layers GLOBAL PROPERTY VELIRA_TEST_LAYERS)
    file(CONFIGURE OUTPUT "${layer_file}" CONTENT
        "# Written by velira_write_test_layers: test folders and the module their tests run on.\nset(VELIRA_TEST_LAYERS \"${layers}\")\n")
endfunction()

# velira_benchmark(<name> <sources...> DEPS targets...) -> executable bench_<name>
function(velira_benchmark name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    add_executable(bench_${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark velira_test_data
        velira_warnings)
endfunction()
