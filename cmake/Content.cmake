# Puts the packed content between the targets that generate some of it and the programs that read it.
# A generator writes below generated-content/ and lists itself in TOVRIK_CONTENT_GENERATORS.

# The programs of `directory` and its subdirectories.
function(tovrik_programs_below directory result)
    set(programs)
    get_directory_property(targets DIRECTORY "${directory}" BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            list(APPEND programs ${target})
        endif()
    endforeach()
    get_directory_property(subdirectories DIRECTORY "${directory}" SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        tovrik_programs_below("${subdirectory}" more)
        list(APPEND programs ${more})
    endforeach()
    set(${result} ${programs} PARENT_SCOPE)
endfunction()

# Adds `target` and everything that it was told to wait for to the list `result`.
function(tovrik_append_prerequisites target result)
    list(APPEND ${result} ${target})
    get_property(prerequisites TARGET ${target} PROPERTY MANUALLY_ADDED_DEPENDENCIES)
    foreach(prerequisite IN LISTS prerequisites)
        tovrik_append_prerequisites(${prerequisite} ${result})
    endforeach()
    set(${result} ${${result}} PARENT_SCOPE)
endfunction()

# Call once every target exists.
function(tovrik_order_content)
    get_property(generators GLOBAL PROPERTY TOVRIK_CONTENT_GENERATORS)
    add_dependencies(content tovrik-pack ${generators})
    set(makers)
    tovrik_append_prerequisites(content makers)

    tovrik_programs_below("${PROJECT_SOURCE_DIR}" programs)
    list(REMOVE_ITEM programs ${makers} runtime_tests)
    foreach(program IN LISTS programs)
        add_dependencies(${program} content)
    endforeach()
endfunction()
