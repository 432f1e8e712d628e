# Compiler launcher, linker and warnings shared by every target.

find_program(VELIRA_CCACHE ccache)
if(VELIRA_CCACHE)
    # Precompiled headers and ccache agree only with these sloppiness settings.
    set(_launcher env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${VELIRA_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
endif()

find_program(VELIRA_MOLD mold)
if(VELIRA_MOLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12.1)
    add_link_options(-fuse-ld=mold)
endif()

add_library(velira_warnings INTERFACE)
target_compile_options(velira_warnings INTERFACE
    -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor -Woverloaded-virtual
    -Wno-unused-parameter
    $<$<BOOL:${VELIRA_WERROR}>:-Werror>)

# Sanitizer build (scripts/test.sh --sanitize): every target, the libraries and the tests alike.
# Undefined behaviour stops the test instead of being reported and passed over.
if(VELIRA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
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
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
