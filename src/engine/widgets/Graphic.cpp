/*
 * Draws a plain tinted rectangle by default and gives derived graphics the steps to replace.
 * Colour and tint live on the item, while the material and the mesh modifiers live in the
 * component. Whatever alters the mesh or the material ends in SetVerticesDirty, which asks the
 * item to redraw; BuildMesh then fills the buffer and passes it through the modifiers. The
 * template's shader and its values are applied at creation and again whenever either changes.
 */
#include "engine/widgets/Graphic.h"

#include "engine/widgets/Material.h"
#include "engine/widgets/qt/GraphicItems.h"

namespace Tovrik {
namespace {

GraphicItem& Item(const Graphic& graphic)
{
    return RequireItem<GraphicItem>(graphic);
}

/// Gives the graphic the material that its template describes with `shader` and `shaderValues`.
void ApplyTemplateMaterial(Graphic& graphic)
{
    const std::string shader = Item(graphic).shader().toStdString();
    // A material whose shader already has this name is kept, so a change of values alone updates
    // it in place. An empty name removes nothing: the values then go to whatever material the
    // graphic has.
    if (!shader.empty() && (!graphic.GetMaterial() || graphic.GetMaterial()->ShaderName() != shader))
        graphic.SetMaterial(Material::Create(shader));
    const std::shared_ptr<Material> material = graphic.GetMaterial();
    const QVariantMap values = Item(graphic).shaderValues();
    for (auto entry = values.begin(); material && entry != values.end(); ++entry) {
        const std::string name = entry.key().toStdString();
        // The stored type alone picks the setter. Text is always loaded as a sprite, even if it
        // spells a colour, and a number of any kind ends up as a float.
        switch (entry->typeId()) {
        case QMetaType::QColor: material->SetColor(name, FromQt(entry->value<QColor>())); break;
        case QMetaType::QString:
            material->SetTexture(name, Sprite::Load(entry->toString().toStdString()));
            break;
        case QMetaType::QPointF:
            material->SetVector(name, Vector2{float(entry->toPointF().x()), float(entry->toPointF().y())});
            break;
        default: material->SetFloat(name, entry->toFloat());
        }
    }
}

} // namespace

void Graphic::OnCreated()
{
    ApplyTemplateMaterial(*this);
    for (const auto signal : {&GraphicItem::shaderChanged, &GraphicItem::shaderValuesChanged})
        Follow(*this, Item(*this), signal, [this] { ApplyTemplateMaterial(*this); });
}

Color Graphic::GetColor() const
{
    return FromQt(Item(*this).color());
}

void Graphic::SetColor(Color color)
{
    Assign(Item(*this), "color", ToQt(color));
}

Color Graphic::Tint() const
{
    return FromQt(Item(*this).tint());
}

void Graphic::SetTint(Color tint)
{
    Assign(Item(*this), "tint", ToQt(tint));
}

void Graphic::SetMaterial(std::shared_ptr<Material> replacement)
{
    // Giving the same material again keeps the subscription and announces nothing.
    if (material == replacement)
        return;
    material = std::move(replacement);
    // Drops the subscription to the previous material, whose changes must no longer redraw this
    // graphic.
    materialChanges.Dispose();
    // The material is shared and can outlive the graphic, so the callback holds a handle and
    // checks it.
    if (material)
        materialChanges = material->Changed().Subscribe([self = Handle(this)] {
            if (self)
                self->SetVerticesDirty();
        });
    SetVerticesDirty();
    materialUpdated.OnNext(material);
}

Rect Graphic::LocalRect() const
{
    // A size of 200 by 100 with the pivot at (0.5, 0.5) gives the corner (-100, -50), so the pivot
    // is the origin of every mesh built on this box.
    const Vector2 size = Object().Size();
    const Vector2 corner = -(Object().Pivot() * size);
    return {corner.X, corner.Y, size.X, size.Y};
}

void Graphic::SetVerticesDirty()
{
    Item(*this).Redraw();
}

void Graphic::AddMeshModifier(Component& modifier)
{
    modifiers.emplace_back(modifier);
    SetVerticesDirty();
}

void Graphic::BuildMesh(VertexBuffer& buffer)
{
    buffer.Clear();
    OnPopulateMesh(buffer);
    // Modifiers run in the order they were added, each on the result of the one before. A
    // component that is not an IMeshModifier casts to null and is passed over, as is a disabled
    // one.
    for (const Handle<Component>& component : modifiers)
        if (auto* modifier = dynamic_cast<IMeshModifier*>(component.Get());
            modifier && component->IsActiveAndEnabled())
            modifier->ModifyMesh(buffer);
}

std::shared_ptr<Sprite> Graphic::MainTexture() const
{
    return material ? material->GetTexture(Material::MAIN_TEXTURE) : nullptr;
}

void Graphic::OnPopulateMesh(VertexBuffer& buffer)
{
    buffer.AddQuad(LocalRect(), GetColor());
}

void Graphic::SetHitTest(std::function<bool(Vector2)> contains)
{
    // The pointer comes measured from the top left corner with y downwards, while the box has y
    // upwards from the pivot. In a centred box of 200 by 100, the point (50, 20) becomes (-50,
    // 30). Once the graphic is gone, nothing is narrowed.
    Tovrik::SetHitTest(Object(), [self = Handle(this), contains = std::move(contains)](QPointF point) {
        if (!self)
            return true;
        const Rect box = self->LocalRect();
        return contains({box.Left() + float(point.x()), box.Top() - float(point.y())});
    });
}

} // namespace Tovrik
