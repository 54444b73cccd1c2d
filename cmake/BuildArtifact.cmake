# Writes "build.artifact", the packaged text from which the game learns what it was built from. The
# build runs this same file as a script. The time is the commit's, so that equal sources give equal files.

if(NOT CMAKE_SCRIPT_MODE_FILE)
    add_custom_target(build-artifact
        COMMAND "${CMAKE_COMMAND}" "-DNAME=${PROJECT_NAME}" "-DVERSION=${PROJECT_VERSION}"
                "-DOUTPUT=${PROJECT_BINARY_DIR}/generated-content/settings/build.artifact.json"
                -P "${CMAKE_CURRENT_LIST_FILE}"
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" VERBATIM)
    set_property(GLOBAL APPEND PROPERTY TOVRIK_CONTENT_GENERATORS build-artifact)
    return()
endif()

function(ask_git result)
    execute_process(COMMAND git ${ARGN} OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(answer STREQUAL "")
        set(answer "<unknown>")
    endif()
    string(REPLACE "\"" "\\\"" answer "${answer}")
    set(${result} "${answer}" PARENT_SCOPE)
endfunction()

ask_git(BRANCH rev-parse --abbrev-ref HEAD)
ask_git(COMMIT rev-parse HEAD)
ask_git(TIMESTAMP log -1 --format=%cI)
file(CONFIGURE OUTPUT "${OUTPUT}" @ONLY CONTENT [[
{
    "project": "@NAME@",
    "timestamp": "@TIMESTAMP@",
    "version": "@VERSION@",
    "branch": "@BRANCH@",
    "commit": "@COMMIT@"
}
]])
