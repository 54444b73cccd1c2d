# Generates the accessors of the save tables, which code includes as "data/save/schema/<Name>.h".

function(tovrik_use_save_schema target)
    set(root "${PROJECT_BINARY_DIR}/generated")
    file(GLOB schemas CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/data/save/schema/*.fbs")
    list(TRANSFORM schemas REPLACE ".*/(.*)\\.fbs$" "${root}/data/save/schema/\\1.h" OUTPUT_VARIABLE headers)
    add_custom_command(
        OUTPUT ${headers}
        COMMAND "${FLATC_PROGRAM}" --cpp --scoped-enums --filename-suffix ""
                -o "${root}/data/save/schema" ${schemas}
        DEPENDS ${schemas}
        COMMENT "Generating the save accessors"
        VERBATIM)
    add_custom_target(save_schema DEPENDS ${headers})
    add_dependencies(${target} save_schema)
    target_include_directories(${target} PUBLIC "${root}")
endfunction()
