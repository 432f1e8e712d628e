# The layering test: every source and test file may include only its own module and the modules
# that module depends on (its DEPS, followed down), whichever way it names them: "engine/...",
# <engine/...> or a path relative to the file. Run by CTest as
#   cmake -DVELIRA_SOURCE_DIR=<repository> -DVELIRA_LAYER_FILE=<build>/VeliraLayers.cmake -P <this file>
# A test file belongs to the module of the mirrored folder under src/ (tests/engine/scene/... is
# engine_scene's); tests/support is shared by every test and is left out, and so are the fuzz targets'
# regression tests (tests/fuzz), which drive readers of every layer, the test fixtures and bench/.
# A test folder that declares the higher module its tests run on (velira_module_tests ON, listed in
# VELIRA_TEST_LAYER_FILE when given) belongs to that module instead, subfolders included.
#
# VELIRA_LAYER_EXCEPTIONS lists includes that are known to point up while a move is under way,
# as "<file>|<included path>". An exception that no longer matches anything fails the check as
# well, so that the list empties itself once the move has landed.

cmake_minimum_required(VERSION 3.25)

set(VELIRA_LAYER_EXCEPTIONS)

include("${VELIRA_LAYER_FILE}")
set(VELIRA_TEST_LAYERS "")
if(VELIRA_TEST_LAYER_FILE)
    include("${VELIRA_TEST_LAYER_FILE}")
endif()

# The module of the longest folder among the "folder|module" entries that holds path, or "".
function(velira_longest_folder out path)
    set(best "")
    set(bestLength 0)
    foreach(entry IN LISTS ARGN)
        string(REPLACE "|" ";" parts "${entry}")
        list(GET parts 0 folder)
        list(GET parts 1 module)
        string(LENGTH "${folder}/" length)
        string(FIND "${path}" "${folder}/" at)
        if(at EQUAL 0 AND length GREATER bestLength)
            set(best ${module})
            set(bestLength ${length})
        endif()
    endforeach()
    set(${out} "${best}" PARENT_SCOPE)
endfunction()

# velira_longest_folder for a file's folder, remembered per folder and list: files include the
# same few folders over and over, and the walk over every module folder is what takes the time.
function(velira_folder_module out list path)
    get_filename_component(folder "${path}" DIRECTORY)
    set(key "velira_module_of_${list}_${folder}")
    get_property(known GLOBAL PROPERTY ${key} SET)
    if(NOT known)
        # A folder's files share the longest folder entry that holds any of them, since entries are
        # folders: the folder itself with a slash stands for all of them.
        velira_longest_folder(found "${folder}/" ${${list}})
        set_property(GLOBAL PROPERTY ${key} "${found}")
    endif()
    get_property(found GLOBAL PROPERTY ${key})
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The modules' folders (relative to the repository) as "folder|module" entries.
set(moduleFolders "")
foreach(module IN LISTS VELIRA_LAYER_MODULES)
    list(APPEND moduleFolders "${VELIRA_LAYER_FOLDER_${module}}|${module}")
endforeach()

file(GLOB_RECURSE files RELATIVE "${VELIRA_SOURCE_DIR}"
    "${VELIRA_SOURCE_DIR}/src/*.h" "${VELIRA_SOURCE_DIR}/src/*.cpp"
    "${VELIRA_SOURCE_DIR}/tests/*.h" "${VELIRA_SOURCE_DIR}/tests/*.cpp")
list(FILTER files EXCLUDE REGEX "^tests/(support|fuzz|fixtures)/")
list(SORT files)

set(failures "")
set(usedExceptions "")
foreach(file IN LISTS files)
    string(REGEX REPLACE "^tests/" "src/" mirrored "${file}")
    velira_folder_module(module VELIRA_TEST_LAYERS "${file}")
    if(module STREQUAL "")
        velira_folder_module(module moduleFolders "${mirrored}")
    endif()
    if(module STREQUAL "")
        list(APPEND failures "${file}: lies in no module folder")
        continue()
    endif()
    # Module paths from src/ in quotes or angle brackets ("engine/...", <engine/...>), and paths
    # relative to the file ("../..."), which count as the file they name.
    file(STRINGS "${VELIRA_SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    get_filename_component(fileDir "${file}" DIRECTORY)
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" included "${line}")
        if(included MATCHES "^\\.\\.?/")
            get_filename_component(resolved "${VELIRA_SOURCE_DIR}/${fileDir}/${included}" ABSOLUTE)
            file(RELATIVE_PATH resolved "${VELIRA_SOURCE_DIR}" "${resolved}")
            if(resolved MATCHES "^tests/(support|fuzz)/" OR NOT resolved MATCHES "^(src|tests)/")
                continue()
            endif()
            string(REGEX REPLACE "^tests/" "src/" included "${resolved}")
            string(REGEX REPLACE "^src/" "" included "${included}")
        elseif(NOT included MATCHES "^(engine|platform|ui)/")
            continue()
        endif()
        velira_folder_module(target moduleFolders "src/${included}")
        if(target STREQUAL "")
            list(APPEND failures "${file}: includes ${included}, which lies in no module folder")
        elseif(NOT target IN_LIST VELIRA_LAYER_BELOW_${module})
            if("${file}|${included}" IN_LIST VELIRA_LAYER_EXCEPTIONS)
                list(APPEND usedExceptions "${file}|${included}")
            else()
                list(APPEND failures "${file} (${module}): includes ${included} of ${target}, which ${module} does not depend on")
            endif()
        endif()
    endforeach()
endforeach()

foreach(exception IN LISTS VELIRA_LAYER_EXCEPTIONS)
    if(NOT exception IN_LIST usedExceptions)
        list(APPEND failures "exception no longer needed, remove it from cmake/VeliraLayerCheck.cmake: ${exception}")
    endif()
endforeach()

if(failures)
    list(LENGTH failures count)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "${count} include(s) point up the module layers:\n  ${text}\n"
        "A module includes only itself and the modules below it (README, Build layout).")
endif()
list(LENGTH files count)
message(STATUS "Layering holds for ${count} files.")
