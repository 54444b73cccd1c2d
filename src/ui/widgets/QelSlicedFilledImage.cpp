#include "ui/widgets/QelSlicedFilledImage.h"

#include "engine/widgets/MeshBuilders.h"

namespace Tovrik {
namespace {

/// The four lines that bound the three slices of one axis, in the box and in the picture.
struct Slices {
    std::array<float, 4> Lines;
    std::array<float, 4> Uvs;
    /// How many slices show, from the first.
    int Count = 3;

    Slices(float start, float length, float near, float far, float uvNear, float uvFar)
        : Lines{start, start + near, start + length - far, start + length}, Uvs{0, uvNear, 1 - uvFar, 1}
    {}

    /// Drops the slices past the fill edge, and crops the one that holds it together with its picture.
    void Fill(float amount)
    {
        const float edge = (Lines[3] - Lines[0]) * amount;
        while (Count > 0 && edge <= Lines[Count - 1] - Lines[0])
            --Count;
        if (Count == 0 || edge >= Lines[Count] - Lines[0])
            return;
        const float cut = Lines[Count] - Lines[0] - edge;
        Uvs[Count] -= cut / (Lines[Count] - Lines[Count - 1]) * (Uvs[Count] - Uvs[Count - 1]);
        Lines[Count] -= cut;
    }
};

/// Where a point of one axis of the box lies in the sprite. The middle counts as tiled.
float IntoSprite(float point, float length, float near, float far, float spriteLength, float spriteNear,
                 float spriteFar)
{
    if (point <= near)
        return point;
    if (length - point <= far)
        return point - (length - spriteLength);
    const float middle = spriteLength - spriteNear - spriteFar;
    return spriteNear + (middle > 0 ? std::fmod(point - near, middle) : 0);
}

} // namespace

bool QelSlicedFilledImage::IsRaycastLocationValid(Vector2 local) const
{
    const std::shared_ptr<Sprite>& sprite = OverrideSprite();
    if (*EventAlphaThreshold >= 1 || !sprite)
        return true;
    const Rect box = LocalRect();
    const Vector2 size = sprite->Size() * SpriteScale();
    const Insets border = sprite->Border() * SpriteScale();
    const Insets drawn = MeshBuilders::FitBorder(border, box.Size());
    const float x =
        IntoSprite(local.X - box.X, box.Width, drawn.Left, drawn.Right, size.X, border.Left, border.Right);
    const float y =
        IntoSprite(local.Y - box.Y, box.Height, drawn.Bottom, drawn.Top, size.Y, border.Bottom, border.Top);
    return sprite->AlphaAt({x / size.X, y / size.Y}) >= *EventAlphaThreshold;
}

Vector2 QelSlicedFilledImage::TextureSize() const
{
    return HasBorder() ? OverrideSprite()->Size() * SpriteScale() : LocalRect().Size();
}

void QelSlicedFilledImage::OnCreated()
{
    Image::OnCreated();
    SetHitTest([this](Vector2 local) { return IsRaycastLocationValid(local); });
}

void QelSlicedFilledImage::OnPopulateMesh(VertexBuffer& buffer)
{
    const Rect box = LocalRect();
    const Color color = GetColor();
    if (!HasBorder())
        return buffer.AddQuad(box, color);

    const Vector2 size = OverrideSprite()->Size();
    const Insets border = OverrideSprite()->Border();
    const Insets drawn = MeshBuilders::FitBorder(border * SpriteScale(), box.Size());
    Slices x(box.X, box.Width, drawn.Left, drawn.Right, border.Left / size.X, border.Right / size.X);
    Slices y(box.Y, box.Height, drawn.Bottom, drawn.Top, border.Bottom / size.Y, border.Top / size.Y);

    // Borders that were shrunk to meet may cross by a rounding error.
    const bool collapsed = x.Lines[2] < x.Lines[1];
    if (collapsed)
        x.Lines[1] = x.Lines[2];

    const bool vertical = GetFillMethod() == FillMethod::Vertical;
    (vertical ? y : x).Fill(FillAmount());
    for (int along = (vertical ? y : x).Count - 1; along >= 0; --along) {
        for (int across = 2; across >= 0; --across) {
            const int i = vertical ? across : along;
            const int j = vertical ? along : across;
            if (!collapsed || i != 1)
                buffer.AddQuad({x.Lines[i], y.Lines[j]}, {x.Lines[i + 1], y.Lines[j + 1]}, color,
                               {x.Uvs[i], y.Uvs[j]}, {x.Uvs[i + 1], y.Uvs[j + 1]});
        }
    }
}

Tween DOFillAmount(Handle<FilledGraphic> graphic, float end, float seconds)
{
    return Tweens::To(
               graphic->Lifetime(), [=] { return graphic->FillAmount(); },
               [=](float amount) { graphic->SetFillAmount(amount); }, std::clamp(end, 0.0f, 1.0f), seconds)
        .SetTarget(graphic.Get());
}

} // namespace Tovrik
