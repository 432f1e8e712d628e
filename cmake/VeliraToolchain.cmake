# Compiler launcher, linker and warnings shared by every target.

find_program(VELIRA_CCACHE ccache)
if(VELIRA_FUZZ AND NOT VELIRA_FUZZ_INSTRUMENT)
    # The fuzz build's compile check: clang checks each source without generating code and links
    # nothing (scripts/clang-check-launcher.sh); a cache of empty objects would save nothing.
    set(_check "${PROJECT_SOURCE_DIR}/scripts/clang-check-launcher.sh")
    set(CMAKE_C_COMPILER_LAUNCHER ${_check} compile)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${_check} compile)
    set(CMAKE_C_LINKER_LAUNCHER ${_check} link)
    set(CMAKE_CXX_LINKER_LAUNCHER ${_check} link)
elseif(VELIRA_CCACHE)
    # Precompiled headers and ccache agree only with these sloppiness settings. Paths below the
    # checkout are hashed relative to it, so that a fresh clone in another folder finds what an
    # earlier one compiled.
    set(_launcher env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true ${VELIRA_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
endif()

find_program(VELIRA_MOLD mold)
if(VELIRA_MOLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12.1)
    add_link_options(-fuse-ld=mold)
endif()

# Debug information: "full" for a debugger, "lines" (line tables only: what sanitizer reports and
# backtraces read, at a fraction of the compile time and disk) or "none". It replaces the -g of the
# build type; the test command builds with "lines".
set(VELIRA_DEBUG_INFO "full" CACHE STRING "Debug information: full, lines or none")
set_property(CACHE VELIRA_DEBUG_INFO PROPERTY STRINGS full lines none)
if(NOT VELIRA_DEBUG_INFO MATCHES "^(full|lines|none)$")
    message(FATAL_ERROR "VELIRA_DEBUG_INFO is full, lines or none, not \"${VELIRA_DEBUG_INFO}\"")
endif()

# Test code (targets whose VELIRA_TEST_CODE property is on: velira_test_code() in VeliraModules) is
# compiled the same way in every build: without optimisation, without the sanitizers and with debug
# information only in a "full" build. Most of a test file's compile time goes into optimising
# assertion macros and set-up code that runs once, while the work the tests drive lives in the
# libraries; and since the sanitizer build's test objects are then the normal build's, the compiler
# cache serves them when both are built, as the CI run does. The sanitizers check the program's own
# code; what the test code allocates and frees still goes through their allocator.
#
# So the build type's optimisation and debug options become options of the other targets: they
# are taken out of the build type's flags and given back per target below.
set(_velira_program "$<NOT:$<BOOL:$<TARGET_PROPERTY:VELIRA_TEST_CODE>>>")
set(_velira_test "$<BOOL:$<TARGET_PROPERTY:VELIRA_TEST_CODE>>")
foreach(config DEBUG RELEASE RELWITHDEBINFO MINSIZEREL)
    string(REGEX MATCHALL "(^| )-[Og][^ ]*" _code_options " ${CMAKE_CXX_FLAGS_${config}}")
    list(TRANSFORM _code_options STRIP)
    foreach(lang C CXX)
        string(REGEX REPLACE "(^| )-[Og][^ ]*" "" _flags " ${CMAKE_${lang}_FLAGS_${config}}")
        string(STRIP "${_flags}" CMAKE_${lang}_FLAGS_${config})
    endforeach()
    if(NOT VELIRA_DEBUG_INFO STREQUAL "full")
        list(FILTER _code_options EXCLUDE REGEX "^-g")
        if(VELIRA_DEBUG_INFO STREQUAL "lines" AND config MATCHES "DEBUG|RELWITHDEBINFO")
            list(APPEND _code_options -g1)
        endif()
    endif()
    # Sanitizer build: -O1, the sanitizers' usual level (a third less compile time than -O2 under
    # the sanitizers, and the checks are the same), for the modules whose tests spend their time in
    # the module's own arithmetic: velira_module(... COMPUTE). The rest is compiled at -O0, in half
    # the time again; its tests wait on Qt, the X server and the files, not on its code.
    if(VELIRA_SANITIZE)
        list(TRANSFORM _code_options REPLACE "^-O[23s]$" "$<IF:$<BOOL:$<TARGET_PROPERTY:VELIRA_COMPUTE>>,-O1,-O0>")
    endif()
    foreach(option IN LISTS _code_options)
        add_compile_options("$<$<AND:$<CONFIG:${config}>,${_velira_program}>:${option}>")
    endforeach()
endforeach()
add_compile_options("$<${_velira_test}:-O0>")
if(VELIRA_DEBUG_INFO STREQUAL "full")
    add_compile_options("$<${_velira_test}:-g>")
endif()

add_library(velira_warnings INTERFACE)
target_compile_options(velira_warnings INTERFACE
    -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor -Woverloaded-virtual
    -Wno-unused-parameter
    $<$<BOOL:${VELIRA_WERROR}>:-Werror>)

# Sanitizer build (scripts/test.sh --sanitize): every target but the test code. Undefined
# behaviour stops the test instead of being reported and passed over.
if(VELIRA_SANITIZE)
    foreach(option -fsanitize=address$<COMMA>undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
        add_compile_options("$<${_velira_program}:${option}>")
    endforeach()
    add_link_options(-fsanitize=address,undefined)
    # Disk: CI machines share a disk whose free space varies, and this build folder had grown to
    # some 11 GB. Most of a sanitized program is UndefinedBehaviorSanitizer's data of its check
    # sites (a source location and type descriptors each), and AddressSanitizer instruments each
    # such datum as a global of its own with a descriptor of 64 bytes; at -O0 a unit has tens of
    # thousands of them, most for the inline functions of the headers. GCC emits that data outside
    # the COMDAT group of the function, and every unit's descriptor table, which the unit's
    # constructor registers, names all of it: the data of each copy of an inline function stays
    # in the program even where the link keeps another unit's copy, and no --gc-sections can drop
    # any of it (tried: a section per function and per datum made the objects a fifth larger and
    # their data no smaller). So the modules are shared libraries in this build (velira_module),
    # each on disk once instead of once in every test program.
    #
    # Debug sections, line tables only here, are compressed in objects and binaries; the
    # sanitizers' symbolizers read them so. -pipe: the compiler hands its assembly to the assembler
    # through a pipe instead of a temporary file in /tmp, where CI ran out of space: the assembly
    # of a sanitized unity unit takes tens of megabytes, one for each compile running. The test
    # code keeps the normal build's options, and so its compiler cache entries.
    foreach(option -gz -pipe)
        add_compile_options("$<${_velira_program}:${option}>")
    endforeach()
    add_link_options(-gz)
    # Executables position-dependent: what is linked into them needs no dynamic relocations, which
    # the loader would apply at every start (CTest starts a test program once per suite). The
    # shared libraries carry one for each pointer of that check site data and of the descriptors.
    add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>")
    # Thin static archives (the test support and the program's main): an archive names its
    # objects instead of holding a second copy of each.
    foreach(lang C CXX)
        set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qc --thin <TARGET> <LINK_FLAGS> <OBJECTS>")
        set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> q --thin <TARGET> <LINK_FLAGS> <OBJECTS>")
    endforeach()
    # Mesa's software driver, which the GL tests get under Xvfb. The driver is loaded with dlopen
    # and unloaded when the context goes; LeakSanitizer then sees what the driver's globals held as
    # leaked from an unknown module.
    find_file(VELIRA_GL_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib/dri
              NO_DEFAULT_PATH)
endif()

# Fuzz build (scripts/fuzz.sh): libFuzzer needs clang; the project's code is instrumented for
# coverage and checked by AddressSanitizer and UndefinedBehaviorSanitizer.
if(VELIRA_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "VELIRA_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ (scripts/fuzz.sh does)")
    endif()
    if(VELIRA_FUZZ_INSTRUMENT)
        add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                            -fno-omit-frame-pointer)
        add_link_options(-fsanitize=address,undefined)
    endif()
endif()
