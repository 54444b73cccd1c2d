/*
 * Builds the meshes of pictures and rounded boxes, both of which can be shown partly filled. Their
 * settings live on the items, and the meshes are worked out from them each time OnPopulateMesh
 * runs. That method first makes the full shape, then hands it to ApplyFill, which cuts away the
 * unfilled part, so a partial fill trims the shape instead of squeezing it. For images, the
 * sprite, its border and the item's mode decide whether it is sliced, tiled or stretched.
 */
#include "engine/widgets/Image.h"

#include "engine/widgets/MeshBuilders.h"
#include "engine/widgets/qt/GraphicItems.h"

namespace Tovrik {
namespace {

/// How far the lip and the highlight of a box lie from its colour, unless they are given their own.
constexpr float LIP_DARKENING = 0.28f;
constexpr float HIGHLIGHT_LIGHTENING = 0.35f;

FilledItem& Item(const FilledGraphic& graphic)
{
    return RequireItem<FilledItem>(graphic);
}

ImageItem& Item(const Image& image)
{
    return RequireItem<ImageItem>(image);
}

RoundedBoxItem& Item(const RoundedBox& box)
{
    return RequireItem<RoundedBoxItem>(box);
}

/// Also turns NaN, the progress of a task of no length, into 0.
float ClampFill(double amount)
{
    return amount > 0 ? static_cast<float>(std::min(amount, 1.0)) : 0;
}

// An invalid QColor means that none was given. The blend target takes the base's alpha, so only
// the colour shifts: white with 0.28 towards black gives 0.72 in each channel, at the same
// opacity.
Color GivenOr(const QColor& given, Color base, Color towards, float amount)
{
    return given.isValid() ? FromQt(given) : Lerp(base, towards.WithAlpha(base.A), amount);
}

} // namespace

float FilledGraphic::FillAmount() const
{
    // Limited on reading as well as on writing, since a template can set the item's value
    // directly.
    return ClampFill(Item(*this).fillAmount());
}

void FilledGraphic::SetFillAmount(float amount)
{
    Assign(Item(*this), "fillAmount", qreal(ClampFill(amount)));
}

FillMethod FilledGraphic::GetFillMethod() const
{
    // The cast here and the one in the setter need both enums to keep the same numeric values.
    return static_cast<FillMethod>(Item(*this).fillMethod());
}

void FilledGraphic::SetFillMethod(FillMethod method)
{
    Item(*this).set_fillMethod(static_cast<FilledItem::Fill>(method));
}

void FilledGraphic::ApplyFill(VertexBuffer& buffer, const Rect& box) const
{
    const float amount = FillAmount();
    if (amount >= 1)
        return;
    if (amount <= 0)
        return buffer.Clear();
    // Each cut is a point on the edge of the fill and a direction towards the part that stays. A
    // box from -100 to 100 filled horizontally to 0.25 is cut at x = -50, and the left side is
    // kept.
    const Vector2 filled = box.Size() * amount;
    switch (GetFillMethod()) {
    case FillMethod::Horizontal: return MeshBuilders::Cut(buffer, {box.Left() + filled.X, 0}, {-1, 0});
    case FillMethod::Vertical: return MeshBuilders::Cut(buffer, {0, box.Bottom() + filled.Y}, {0, -1});
    case FillMethod::FromRight: return MeshBuilders::Cut(buffer, {box.Right() - filled.X, 0}, {1, 0});
    case FillMethod::FromTop: return MeshBuilders::Cut(buffer, {0, box.Top() - filled.Y}, {0, 1});
    case FillMethod::Radial: return MeshBuilders::KeepSector(buffer, box.Center(), amount);
    }
}

const std::shared_ptr<Sprite>& Image::GetSprite() const
{
    return Item(*this).Assigned;
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite)
{
    ImageItem& item = Item(*this);
    if (item.Assigned == sprite)
        return;
    item.Assigned = std::move(sprite);
    item.SpriteChanged();
}

const std::shared_ptr<Sprite>& Image::OverrideSprite() const
{
    // This is what the item shows, not simply the Override field that SetOverrideSprite writes.
    return Item(*this).Shown();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite)
{
    ImageItem& item = Item(*this);
    if (item.Override == sprite)
        return;
    item.Override = std::move(sprite);
    item.SpriteChanged();
}

bool Image::PreserveAspect() const
{
    return Item(*this).preserveAspect();
}

void Image::SetPreserveAspect(bool preserve)
{
    Item(*this).set_preserveAspect(preserve);
}

float Image::SpriteScale() const
{
    return static_cast<float>(Item(*this).spriteScale());
}

Rect Image::UvRect() const
{
    const QRectF uv = Item(*this).uvRect();
    return {float(uv.x()), float(uv.y()), float(uv.width()), float(uv.height())};
}

void Image::SetUvRect(const Rect& uv)
{
    Item(*this).set_uvRect({uv.X, uv.Y, uv.Width, uv.Height});
}

void Image::SetNativeSize()
{
    if (!OverrideSprite())
        return;
    // Anchors that lie apart stretch the object with its parent, so they are joined before a fixed
    // size is set.
    if (Object().AnchorMax() != Object().AnchorMin())
        Object().SetAnchorMax(Object().AnchorMin());
    Object().SetSize(OverrideSprite()->Size() * SpriteScale());
}

std::shared_ptr<Sprite> Image::MainTexture() const
{
    return OverrideSprite() ? OverrideSprite() : Graphic::MainTexture();
}

Vector2 Image::TextureSize() const
{
    // Sliced and tiled sprites are drawn at their own scale however large the box is, so the box
    // says nothing about the sharpness needed.
    if (OverrideSprite() && (IsSliced() || Item(*this).mode() == ImageItem::Tiled))
        return OverrideSprite()->Size() * SpriteScale();
    // The size is that of the whole texture, not of the part in view: half of it drawn 100 wide
    // needs 200. The absolute value allows for a mirrored, negative range.
    const Rect uv = UvRect();
    const Rect drawn = DrawnRect();
    return {drawn.Width / std::abs(uv.Width), drawn.Height / std::abs(uv.Height)};
}

void Image::OnPopulateMesh(VertexBuffer& buffer)
{
    // The texture may come from the material when there is no sprite. With neither, the mesh stays
    // empty and nothing is drawn.
    const std::shared_ptr<Sprite> sprite = MainTexture();
    if (!sprite)
        return;
    const Rect box = DrawnRect();
    Rect uv = UvRect();
    if (Item(*this).mode() == ImageItem::Tiled) {
        // The range counts repeats: a box 300 wide with a sprite 100 wide at scale 1 gets 3. The
        // offset from UvRect is kept.
        uv.Width = box.Width / (sprite->Size().X * SpriteScale());
        uv.Height = box.Height / (sprite->Size().Y * SpriteScale());
    }
    if (IsSliced())
        MeshBuilders::AddSliced(buffer, box, GetColor(), sprite->Size(), sprite->Border(), SpriteScale());
    else
        buffer.AddQuad(box, GetColor(), uv);
    ApplyFill(buffer, box);
}

bool Image::IsSliced() const
{
    // Asks for a real sprite with a border, so a texture that comes from the material is never
    // sliced.
    return Item(*this).mode() == ImageItem::Auto && OverrideSprite() && OverrideSprite()->HasBorder();
}

Rect Image::DrawnRect() const
{
    // A sliced image fills its whole box, even if it is set to preserve its aspect.
    const bool fits = PreserveAspect() && OverrideSprite() && !IsSliced();
    return fits ? MeshBuilders::FitInside(LocalRect(), OverrideSprite()->Size()) : LocalRect();
}

Color RoundedBox::LipColor() const
{
    // Worked out at each read, so the lip follows the box's colour until it is given its own.
    return GivenOr(Item(*this).lipColor(), GetColor(), Color::Black(), LIP_DARKENING);
}

void RoundedBox::SetLipColor(Color color)
{
    Assign(Item(*this), "lipColor", ToQt(color));
}

Color RoundedBox::HighlightColor() const
{
    return GivenOr(Item(*this).highlightColor(), GetColor(), Color::White(), HIGHLIGHT_LIGHTENING);
}

void RoundedBox::SetHighlightColor(Color color)
{
    Assign(Item(*this), "highlightColor", ToQt(color));
}

Color RoundedBox::OutlineColor() const
{
    return FromQt(Item(*this).outlineColor());
}

void RoundedBox::SetOutlineColor(Color color)
{
    Assign(Item(*this), "outlineColor", ToQt(color));
}

void RoundedBox::OnPopulateMesh(VertexBuffer& buffer)
{
    const RoundedBoxItem& item = Item(*this);
    // The bottom colour falls back to the top one darkened by shade. The shadow's y is negated
    // because the item counts downwards and the mesh upwards.
    const MeshBuilders::RoundedBoxLook look{
        .Top = GetColor(),
        .Bottom = GivenOr(item.bottomColor(), GetColor(), Color::Black(), float(item.shade())),
        .Radius = float(item.radius()),
        .Outline = OutlineColor(),
        .OutlineWidth = float(item.outlineWidth()),
        .Lip = LipColor(),
        .LipHeight = float(item.lip()),
        .Highlight = HighlightColor(),
        .HighlightHeight = float(item.highlight()),
        .Shadow = FromQt(item.shadowColor()),
        .ShadowOffset = {float(item.shadowOffset().x()), -float(item.shadowOffset().y())},
        .ShadowBlur = float(item.shadowBlur())};
    // The last argument is the size of one pixel in the box's units: 0.5 at two pixels per unit.
    MeshBuilders::AddRoundedBox(buffer, LocalRect(), look, 1 / item.PixelsPerUnit());
    // The fill is measured on the box alone, though the shadow may reach beyond it; a full box
    // keeps its whole shadow.
    ApplyFill(buffer, LocalRect());
}

} // namespace Tovrik
