/*
 * Copies a mesh into a graphic's vertex buffer, centred in its box and scaled evenly. The mesh
 * comes from a packaged path on creation or from `SetMesh` later.
 */
#include "ui/widgets/MeshGraphic.h"

#include "engine/EngineLog.h"
#include "engine/PackagedResources.h"

namespace Tovrik {

void MeshGraphic::SetMesh(std::shared_ptr<const Mesh> replacement)
{
    mesh = std::move(replacement);
    SetVerticesDirty();
}

void MeshGraphic::OnCreated()
{
    Graphic::OnCreated();
    if (!meshPath->empty() && !(mesh = PackagedResources::Load<Mesh>(*meshPath)))
        EngineLog::Warning("There is no mesh [" + *meshPath + "]");
}

void MeshGraphic::OnPopulateMesh(VertexBuffer& buffer)
{
    // A missing mesh yields an empty rectangle, so one check covers it and flat meshes, which
    // would divide by zero.
    const Rect bounds = mesh ? mesh->Bounds() : Rect{};
    if (bounds.Width <= 0 || bounds.Height <= 0)
        return;
    const Rect box = LocalRect();
    // A box of 200 by 100 and a mesh of 50 by 50 give 100 / 50 = 2.
    const float scale = box.Width <= box.Height ? box.Width / bounds.Width : box.Height / bounds.Height;
    const Color own = GetColor();
    for (std::size_t i = 0; i < mesh->Positions.size(); ++i) {
        const Color painted = i < mesh->Colors.size() ? mesh->Colors[i] : Color::Black();
        buffer.Add({box.Center() + (mesh->Positions[i] - bounds.Center()) * scale,
                    useGraphicColor ? own : painted, i < mesh->Uvs.size() ? mesh->Uvs[i] : Vector2{}});
    }
    buffer.Indices = mesh->Triangles;
}

} // namespace Tovrik
