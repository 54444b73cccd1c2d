#pragma once

#include "engine/widgets/Material.h"

#include <QtQuick/qsgmaterialtype.h>

#include <string>
#include <vector>

namespace Tovrik {

/// A shader as `tools/bake_shader.py` left it: its two stages and the layout of its properties.
struct Shader {
    /// Shaders live as long as the process. An unknown name throws.
    static const Shader& Named(std::string_view name);

    struct Property {
        std::string Name;
        Material::Vector4 Default{};
    };

    std::string Name;
    /// Its files, less ".vert.qsb" and ".frag.qsb".
    std::string Stem;
    /// In the order of their slots in the uniform block.
    std::vector<Property> Values;
    /// Those beside the main one, in the order of their bindings.
    std::vector<std::string> Textures;
    bool UsesClock = false;
    mutable QSGMaterialType Type;
};

} // namespace Tovrik
