#pragma once

#include "engine/widgets/Mesh.h"
#include "engine/widgets/Sprite.h"

/// The shapes of the built-in graphics, as pure functions.
namespace Tovrik::MeshBuilders {

/// The largest rectangle of the proportions of `size` that is centred in `box`.
Rect FitInside(const Rect& box, Vector2 size);

/// Shrinks the two borders of an axis in proportion when together they are longer than the box.
Insets FitBorder(Insets border, Vector2 box);

/// Nine slices: the corners keep their size, `borderScale` times that in the picture.
void AddSliced(VertexBuffer& buffer, const Rect& box, Color color, Vector2 pictureSize, Insets border,
               float borderScale);

/// Cuts away what lies behind the line through `point`, seen along `inward`.
void Cut(VertexBuffer& buffer, Vector2 point, Vector2 inward);

/// Keeps `amount` of a turn about `centre`, clockwise from twelve o'clock.
void KeepSector(VertexBuffer& buffer, Vector2 centre, float amount);

struct RoundedBoxLook {
    Color Top;
    Color Bottom;
    float Radius = 0;
    Color Outline;
    float OutlineWidth = 0;
    /// A darker band along the bottom and a lighter one along the top, inside the outline.
    Color Lip;
    float LipHeight = 0;
    Color Highlight;
    float HighlightHeight = 0;
    Color Shadow = Color::Clear();
    Vector2 ShadowOffset;
    float ShadowBlur = 0;
};

/// Every edge fades over `pixel`, the size of one screen pixel, so it needs no multisampling.
void AddRoundedBox(VertexBuffer& buffer, const Rect& box, const RoundedBoxLook& look, float pixel);

} // namespace Tovrik::MeshBuilders
