#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Tovrik {

struct Asset;

/// Positions are measured from the graphic's pivot and `Uv0` from the picture's lower left corner. What
/// the other three pairs mean is up to the shader.
struct Vertex {
    Vector2 Position;
    Tovrik::Color Color;
    Vector2 Uv0;
    Vector2 Uv1;
    Vector2 Uv2;
    Vector2 Uv3;
};

/// The whole of a picture, in texture coordinates.
inline constexpr Rect WHOLE_PICTURE{0, 0, 1, 1};

/// The triangles that one graphic draws.
struct VertexBuffer {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;

    void Clear();
    /// Returns the vertex's index.
    std::uint32_t Add(const Vertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Four vertices, clockwise from the lower left, and two triangles.
    void AddQuad(Vector2 min, Vector2 max, Color color, Vector2 uvMin, Vector2 uvMax);
    void AddQuad(const Rect& rect, Color color, const Rect& uv = WHOLE_PICTURE);
};

/// A flat shape kept as an asset: `{"Positions": [x, y, ...], "Uvs": [u, v, ...], "Colors": ["#RRGGBBAA",
/// ...], "Triangles": [a, b, c, ...]}`. Only positions and triangles are required.
struct Mesh {
    static constexpr std::string_view ASSET_KIND = "Mesh";
    static std::shared_ptr<Mesh> FromAsset(const Asset& asset);

    std::vector<Vector2> Positions;
    std::vector<Vector2> Uvs;
    std::vector<Color> Colors;
    std::vector<std::uint32_t> Triangles;

    Rect Bounds() const;
};

} // namespace Tovrik
