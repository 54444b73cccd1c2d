# Bakes content/shaders into share/tovrik/shaders. A shader's name is its path without the extension.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(tovrik_bake_shaders target)
    set(root "${PROJECT_SOURCE_DIR}/content/shaders")
    set(script "${PROJECT_SOURCE_DIR}/tools/bake_shader.py")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${root}" "${root}/*.glsl")
    foreach(source IN LISTS sources)
        string(REGEX REPLACE "\\.glsl$" "" output "${TOVRIK_SHARE_DIR}/shaders/${source}")
        add_custom_command(
            OUTPUT "${output}.properties" "${output}.vert.qsb" "${output}.frag.qsb"
            COMMAND Python3::Interpreter "${script}" $<TARGET_FILE:Qt6::qsb> "${root}/Common.inc"
                    "${root}/${source}" "${output}"
            DEPENDS "${script}" "${root}/Common.inc" "${root}/${source}"
            COMMENT "Baking shader ${source}" VERBATIM)
        list(APPEND baked "${output}.properties")
    endforeach()
    add_custom_target(${target} DEPENDS ${baked})
endfunction()
