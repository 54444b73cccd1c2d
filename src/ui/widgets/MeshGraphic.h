#pragma once

#include "engine/widgets/Graphic.h"

namespace Tovrik {

/// Draws a mesh asset in the middle of its box, scaled by the box's shorter side. Its picture is its
/// material's. Attach it to a `Graphic`; a template names a packaged mesh with `property string mesh`.
class MeshGraphic : public Graphic {
public:
    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<const Mesh> replacement);

protected:
    void OnCreated() override;
    void OnPopulateMesh(VertexBuffer& buffer) override;

private:
    Setting<std::string> meshPath{this, "mesh"};
    /// Paints it in the graphic's colour and not in the mesh's own.
    Setting<bool> useGraphicColor{this, "useGraphicColor"};
    std::shared_ptr<const Mesh> mesh;
};

} // namespace Tovrik
