#pragma once

#include "engine/widgets/Material.h"
#include "engine/widgets/Mesh.h"
#include "engine/widgets/qt/Texture.h"

#include <memory>
#include <vector>

class QQuickWindow;
class QSGNode;

namespace Tovrik {

/// One draw call's worth of a graphic. It is a copy of all that the renderer needs, which therefore never
/// looks at a component, a material or a sprite.
struct DrawBatch {
    const Shader* Program = nullptr;
    std::vector<Material::Vector4> Values;
    /// The main one, then the shader's others.
    std::vector<std::shared_ptr<Texture>> Textures;
    bool Repeats = false;
    VertexBuffer Triangles;
};

/// Where the batches' origin lies in the item, whose y grows downwards, and what applies to all of them.
struct DrawState {
    Vector2 Origin;
    Color Tint;
    float Time = 0;
    /// False when only the time has moved on.
    bool BatchesChanged = true;
};

/// Makes `root` (null at first) show the batches, and returns it.
QSGNode* UpdateMeshNodes(QSGNode* root, const std::vector<DrawBatch>& batches, const DrawState& state,
                         QQuickWindow& window);

} // namespace Tovrik
