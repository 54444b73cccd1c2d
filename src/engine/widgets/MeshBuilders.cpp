/*
 * Builds and trims the triangles of graphics: nine-slice pictures, rounded boxes with soft edges,
 * and cuts for partial fills. Rounded boxes are drawn as nested outlines by Rings, whose vertex
 * colours blend from one outline to the next; that gives smooth edges and shadows without a
 * texture. The cutting functions work on whatever mesh the buffer holds, so they must run after it
 * is built. They rewrite the indices and append vertices, but leave the old vertices in place.
 */
#include "engine/widgets/MeshBuilders.h"

#include <numbers>
#include <utility>

namespace Tovrik::MeshBuilders {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
// Also sets the size of the arc table in Rings.
constexpr int MOST_CORNER_STEPS = 16;

// Blends all fields of a vertex, so a cut edge keeps its place in the gradient and the picture.
Vertex Between(const Vertex& a, const Vertex& b, float t)
{
    return {Lerp(a.Position, b.Position, t), Lerp(a.Color, b.Color, t), Lerp(a.Uv0, b.Uv0, t),
            Lerp(a.Uv1, b.Uv1, t),           Lerp(a.Uv2, b.Uv2, t),     Lerp(a.Uv3, b.Uv3, t)};
}

/// A rounded rectangle.
struct Shape {
    Rect Box;
    float Radius = 0;

    // A negative amount grows the shape and its radius. The limit makes a small box collapse
    // instead of turning inside out: a 10 by 4 box with radius 3, inset by 3, moves by just 2 and
    // becomes 6 by 0 with radius 1.
    Shape Inset(float by) const
    {
        by = std::min({by, Box.Width / 2, Box.Height / 2});
        return {{Box.X + by, Box.Y + by, Box.Width - 2 * by, Box.Height - 2 * by},
                std::max(Radius - by, 0.0f)};
    }
};

/// Draws a rounded shape from the outside in, as outlines with the same number of points: the space
/// between two outlines blends from the colours of one to those of the next.
class Rings {
public:
    // The number of steps grows with the root of the radius, which keeps the gap between chord and
    // true arc near a fifth of a pixel or less until the cap is reached. A radius of 16 pixels
    // gives 1.3 * 4 = 5.2, so 6 steps.
    Rings(VertexBuffer& buffer, const Rect& box, float radiusInPixels)
        : buffer(buffer), box(box),
          steps(std::clamp(int(std::ceil(1.3f * std::sqrt(radiusInPixels))), 1, MOST_CORNER_STEPS))
    {
        for (int step = 0; step <= steps; ++step)
            arc[step] = {std::cos(PI / 2 * step / steps), std::sin(PI / 2 * step / steps)};
    }

    // Appends one outline and joins it to the one before. No other vertices may enter the buffer
    // between calls, since the previous outline is found by counting back from the new one.
    void Add(const Shape& shape, Color top, Color bottom)
    {
        const Rect& r = shape.Box;
        const float radius = std::min({shape.Radius, r.Width / 2, r.Height / 2});
        const float left = r.X + radius, right = r.X + r.Width - radius;
        const float low = r.Y + radius, high = r.Y + r.Height - radius;
        const auto first = static_cast<std::uint32_t>(buffer.Vertices.size());
        const auto add = [&](float x, float y) {
            // Measured in the box given to the constructor, not in this outline, so that all
            // outlines share one gradient. An outline may reach beyond that box, hence the clamp.
            const float up = std::clamp((y - box.Y) / box.Height, 0.0f, 1.0f);
            buffer.Add({{x, y}, Lerp(bottom, top, up), {(x - box.X) / box.Width, up}});
        };
        // The points run counterclockwise, starting at the right edge: upper right corner, upper
        // left, lower left, lower right. Fill relies on this order.
        for (int i = 0; i <= steps; ++i)
            add(right + arc[i].X * radius, high + arc[i].Y * radius);
        for (int i = 0; i <= steps; ++i)
            add(left - arc[i].Y * radius, high + arc[i].X * radius);
        for (int i = 0; i <= steps; ++i)
            add(left - arc[i].X * radius, low - arc[i].Y * radius);
        for (int i = 0; i <= steps; ++i)
            add(right + arc[i].Y * radius, low - arc[i].X * radius);

        const std::uint32_t count = Count();
        // The first outline has nothing to join. Later ones get two triangles for each pair of
        // neighbouring points, and the remainder closes the loop.
        for (std::uint32_t i = 0; started && i < count; ++i) {
            const std::uint32_t next = (i + 1) % count;
            buffer.AddTriangle(first - count + i, first - count + next, first + i);
            buffer.AddTriangle(first + i, first - count + next, first + next);
        }
        started = true;
    }

    /// Fills the innermost outline with level strips, which a rasteriser likes better than a fan.
    void Fill()
    {
        const std::uint32_t count = Count();
        const auto first = static_cast<std::uint32_t>(buffer.Vertices.size()) - count;
        // The first point of the upper left corner. From here the left side runs down with rising
        // indices and the right side with falling ones, wrapping past 0. With 8 points the left
        // side is 2, 3, 4, 5 and the right side 1, 0, 7, 6, and points that pair up have the same
        // height.
        const std::uint32_t top = count / 4;
        for (std::uint32_t i = 0; i + 1 < count / 2; ++i) {
            const std::uint32_t left = first + top + i;
            const std::uint32_t right = first + (count + top - 1 - i) % count;
            const std::uint32_t nextRight = first + (count + top - 2 - i) % count;
            buffer.AddTriangle(left, right, left + 1);
            buffer.AddTriangle(left + 1, right, nextRight);
        }
    }

private:
    std::uint32_t Count() const { return 4 * (steps + 1); }

    VertexBuffer& buffer;
    Rect box;
    int steps;
    std::array<Vector2, MOST_CORNER_STEPS + 1> arc;
    bool started = false;
};

void AddShadow(VertexBuffer& buffer, Shape shape, const RoundedBoxLook& look, float pixel)
{
    // At least half a pixel, so that even a shadow without blur gets a smooth edge.
    const float blur = std::max(look.ShadowBlur, pixel / 2);
    shape.Box.X += look.ShadowOffset.X;
    shape.Box.Y += look.ShadowOffset.Y;
    Rings rings(buffer, shape.Box, (shape.Radius + blur) / pixel);
    // The strengths approximate an S-shaped falloff centred on the shadow's edge. With a blur of 8
    // and an alpha of 0.5, the alpha is 0 at 8 outside, 0.07 at 4 outside, 0.43 at 4 inside and
    // 0.5 at 8 inside.
    for (const auto& [inset, strength] :
         {std::pair{-1.0f, 0.0f}, {-0.5f, 0.14f}, {0.5f, 0.86f}, {1.0f, 1.0f}}) {
        const Color color = look.Shadow.WithAlpha(look.Shadow.A * strength);
        rings.Add(shape.Inset(inset * blur), color, color);
    }
    rings.Fill();
}

} // namespace

Rect FitInside(const Rect& box, Vector2 size)
{
    if (size.X <= 0 || size.Y <= 0)
        return box;
    // The smaller ratio wins, so both sides fit: a size of 50 by 50 in a box of 200 by 100 is
    // doubled to 100 by 100, with 50 left free on either side.
    const Vector2 fitted = size * std::min(box.Width / size.X, box.Height / size.Y);
    const Vector2 corner = box.Center() - fitted / 2;
    return {corner.X, corner.Y, fitted.X, fitted.Y};
}

Insets FitBorder(Insets border, Vector2 box)
{
    // Shrinks two opposite borders in proportion when they do not fit: 30 and 10 in a length of 20
    // become 15 and 5.
    const auto fit = [](float& near, float& far, float length) {
        const float sum = near + far;
        if (length < sum && sum != 0) {
            near *= length / sum;
            far *= length / sum;
        }
    };
    fit(border.Left, border.Right, box.X);
    fit(border.Bottom, border.Top, box.Y);
    return border;
}

void AddSliced(VertexBuffer& buffer, const Rect& box, Color color, Vector2 pictureSize, Insets border,
               float borderScale)
{
    // Positions use the scaled and fitted border, texture coordinates the original one. For a
    // picture 100 wide with a left border of 20 and a scale of 0.5, the slice is 10 wide and shows
    // the picture from 0 to 0.2. The picture's size must not be zero.
    const Insets drawn = FitBorder(border * borderScale, box.Size());
    const float x[] = {box.Left(), box.Left() + drawn.Left, box.Right() - drawn.Right, box.Right()};
    const float y[] = {box.Bottom(), box.Bottom() + drawn.Bottom, box.Top() - drawn.Top, box.Top()};
    const float u[] = {0, border.Left / pictureSize.X, 1 - border.Right / pictureSize.X, 1};
    const float v[] = {0, border.Bottom / pictureSize.Y, 1 - border.Top / pictureSize.Y, 1};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (x[i + 1] > x[i] && y[j + 1] > y[j])
                buffer.AddQuad({x[i], y[j]}, {x[i + 1], y[j + 1]}, color, {u[i], v[j]}, {u[i + 1], v[j + 1]});
}

// Keeps what lies on the side of the line through point that inward faces. The length of inward
// does not matter, as the depths serve for their sign and ratio.
void Cut(VertexBuffer& buffer, Vector2 point, Vector2 inward)
{
    const auto depthOf = [&](std::uint32_t index) {
        const Vector2 position = buffer.Vertices[index].Position;
        return (position.X - point.X) * inward.X + (position.Y - point.Y) * inward.Y;
    };
    // The old list is taken out first, so that new triangles can be written while the old ones are
    // read.
    const std::vector<std::uint32_t> triangles = std::exchange(buffer.Indices, {});
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const std::uint32_t* corners = &triangles[first];
        const float depths[] = {depthOf(corners[0]), depthOf(corners[1]), depthOf(corners[2])};
        std::uint32_t kept[4];
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            const int next = (i + 1) % 3;
            if (depths[i] > 0)
                kept[count++] = corners[i];
            // The edge crosses the line, so a vertex is added there: depths of 3 and -1 put it 3 /
            // 4 of the way along. The signs differ, so the divisor cannot be zero.
            if ((depths[i] > 0) != (depths[next] > 0))
                kept[count++] =
                    buffer.Add(Between(buffer.Vertices[corners[i]], buffer.Vertices[corners[next]],
                                       depths[i] / (depths[i] - depths[next])));
        }
        // One cut leaves none, three or four corners, which make no, one or two triangles.
        for (int i = 2; i < count; ++i)
            buffer.AddTriangle(kept[0], kept[i - 1], kept[i]);
    }
}

void KeepSector(VertexBuffer& buffer, Vector2 centre, float amount)
{
    // At right angles to the clock hand, towards the part it has swept. At 0.25 the hand points
    // right and this points up, which leaves the upper right quarter.
    const Vector2 behindHand{-std::cos(2 * PI * amount), std::sin(2 * PI * amount)};
    if (amount <= 0.5f) {
        Cut(buffer, centre, {1, 0});
        Cut(buffer, centre, behindHand);
        return;
    }
    // Two cuts can leave at most half a turn, so a larger sector is the whole right half plus the
    // swept part of the left. The saved indices stay valid because Cut only appends vertices.
    const std::vector<std::uint32_t> whole = buffer.Indices;
    Cut(buffer, centre, {1, 0});
    const std::vector<std::uint32_t> rightHalf = std::exchange(buffer.Indices, whole);
    Cut(buffer, centre, {-1, 0});
    Cut(buffer, centre, behindHand);
    buffer.Indices.insert(buffer.Indices.end(), rightHalf.begin(), rightHalf.end());
}

void AddRoundedBox(VertexBuffer& buffer, const Rect& box, const RoundedBoxLook& look, float pixel)
{
    // Rings divides by the width and height.
    if (box.Width <= 0 || box.Height <= 0)
        return;
    const Shape outer{box, std::clamp(look.Radius, 0.0f, std::min(box.Width, box.Height) / 2)};
    // The shadow goes into the buffer first, so that the box is drawn over it.
    if (look.Shadow.A > 0)
        AddShadow(buffer, outer, look, pixel);

    Rings rings(buffer, box, outer.Radius / pixel);
    const float half = pixel / 2;
    Color top = Color::Clear();
    Color bottom = Color::Clear();
    // Crosses an edge: an outline half a pixel outside in the old colours, then one half a pixel
    // inside in the new. The blend between them smooths the edge; the first one starts from
    // transparent.
    const auto enter = [&](const Shape& shape, Color newTop, Color newBottom) {
        rings.Add(shape.Inset(-half), top, bottom);
        top = newTop;
        bottom = newBottom;
        rings.Add(shape.Inset(half), top, bottom);
    };

    Shape inner = outer;
    if (look.OutlineWidth > 0) {
        enter(outer, look.Outline, look.Outline);
        // At least a pixel wide, or the blends at the outline's two edges would overlap.
        inner = outer.Inset(std::max(look.OutlineWidth, pixel));
    }
    if (look.LipHeight <= 0 && look.HighlightHeight <= 0) {
        enter(inner, look.Top, look.Bottom);
        rings.Fill();
        return;
    }

    // The bands lie between the inner edge and the face, which is that edge with less height.
    enter(inner, look.HighlightHeight > 0 ? look.Highlight : look.Top,
          look.LipHeight > 0 ? look.Lip : look.Bottom);
    // Equals the outline that was added last, so the bands start exactly there.
    const Shape edge = inner.Inset(half);
    const auto face = [&](float more) {
        // Each band gets at most half the height, so that the two cannot overlap.
        const float lip = std::clamp(look.LipHeight + more, 0.0f, edge.Box.Height / 2);
        const float highlight = std::clamp(look.HighlightHeight + more, 0.0f, edge.Box.Height / 2);
        return Shape{{edge.Box.X, edge.Box.Y + lip, edge.Box.Width, edge.Box.Height - lip - highlight},
                     edge.Radius};
    };
    // The band colours last until a pixel before the face, then blend into it: a lip of 4 with a
    // pixel of 1 is solid up to 3 and the face starts at 4. A band without height gives the same
    // position twice and so takes no room.
    rings.Add(face(-pixel), top, bottom);
    rings.Add(face(0), look.Top, look.Bottom);
    rings.Fill();
}

} // namespace Tovrik::MeshBuilders
