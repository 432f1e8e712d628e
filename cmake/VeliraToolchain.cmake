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
    -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual
    -Wno-unused-parameter
    $<$<BOOL:${VELIRA_WERROR}>:-Werror>)
