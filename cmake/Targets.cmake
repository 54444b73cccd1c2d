# How a folder becomes a library, a program or a set of tests. Sources are globbed, so adding a
# file needs no change here.

set(TOVRIK_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional>
    <map> <memory> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <tuple>
    <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/format.h>)

# Builds one precompiled header for many targets to share.
function(tovrik_precompiled_headers name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PRIVATE fmt::fmt ${ARG_LINKS})
    target_precompile_headers(${name} PRIVATE ${TOVRIK_COMMON_HEADERS} ${ARG_HEADERS})
endfunction()

tovrik_precompiled_headers(tovrik_pch)

# Gives `target` the .cpp files below FOLDERS (except each program's main.cpp) and a precompiled header.
function(tovrik_collect_sources target)
    cmake_parse_arguments(ARG "" "PCH" "FOLDERS" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/Empty.cpp" CONTENT "")
    target_sources(${target} PRIVATE ${sources} "${PROJECT_BINARY_DIR}/Empty.cpp")
    if(NOT ARG_PCH)
        set(ARG_PCH tovrik_pch)
    endif()
    target_precompile_headers(${target} REUSE_FROM ${ARG_PCH})
endfunction()

# tovrik_library(<name> [FOLDERS ...] [PUBLIC ...] [PRIVATE ...] [PCH <target>])
# Makes the static library tovrik_<name>, by default from the folder <name>.
function(tovrik_library name)
    cmake_parse_arguments(ARG "" "PCH" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    if(NOT ARG_FOLDERS)
        set(ARG_FOLDERS ${name})
    endif()
    add_library(tovrik_${name} STATIC)
    tovrik_collect_sources(tovrik_${name} FOLDERS ${ARG_FOLDERS} PCH ${ARG_PCH})
    target_include_directories(tovrik_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(tovrik_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# tovrik_tests(<folder> <libraries>...)
# Makes the program <folder>_tests from tests/<folder>; each of its cases is a CTest test.
function(tovrik_tests folder)
    if(NOT IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
        return()
    endif()
    add_executable(${folder}_tests)
    tovrik_collect_sources(${folder}_tests FOLDERS ${folder} PCH tovrik_test_pch)
    target_include_directories(${folder}_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock_main)
    # The sanitizers make a test several times slower. Without them the longest take under a minute, three
    # side by side; a long table is split into tests of its own, which the runner spreads.
    set(timeout 300)
    if(TOVRIK_SANITIZE)
        set(timeout 600)
    endif()
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS ${folder} TIMEOUT ${timeout})
endfunction()
