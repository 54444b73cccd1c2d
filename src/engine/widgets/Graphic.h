#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/widgets/Mesh.h"
#include "runtime/Subject.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tovrik {

class Material;
class Sprite;

/// A component that reworks the mesh of the graphic on its object, for as long as it is enabled.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexBuffer& buffer) = 0;
};

/// Anything that draws: a mesh, a picture and a material. By itself it is a plain rectangle.
///
/// A derived class shapes the mesh. Attached to the item with `Behaviour { type: "Derived" }`, it takes the
/// place of the item's own widget; its hooks must then call those of its base.
class Graphic : public Component {
public:
    Color GetColor() const;
    void SetColor(Color color);
    float Alpha() const { return GetColor().A; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }
    /// Multiplies the colour, so that a state can dim a graphic whose colour somebody else owns.
    Color Tint() const;
    void SetTint(Color tint);

    /// Null while the graphic is drawn the ordinary way.
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> replacement);
    /// Each time the graphic is given another material.
    Observable<std::shared_ptr<Material>> MaterialUpdated() const { return materialUpdated; }

    /// Its box, measured from its pivot.
    Rect LocalRect() const;

    /// The mesh is built again before the next picture is drawn.
    void SetVerticesDirty();
    void AddMeshModifier(Component& modifier);
    /// The mesh as it would be drawn now.
    void BuildMesh(VertexBuffer& buffer);

    /// The picture on the mesh, and the size in canvas units at which it should be sharp.
    virtual std::shared_ptr<Sprite> MainTexture() const;
    virtual Vector2 TextureSize() const { return LocalRect().Size(); }
    /// The shader that draws it while it has no material.
    virtual const char* DefaultShader() const { return "UI/Default"; }

protected:
    void OnCreated() override;
    /// Fills the empty buffer.
    virtual void OnPopulateMesh(VertexBuffer& buffer);
    /// Narrows where the pointer hits the object. The point is measured from the pivot.
    void SetHitTest(std::function<bool(Vector2)> contains);

private:
    std::shared_ptr<Material> material;
    Subject<std::shared_ptr<Material>> materialUpdated;
    Subscription materialChanges;
    std::vector<Handle<Component>> modifiers;
};

} // namespace Tovrik
