/*
 * Collects the vertices and triangles of a graphic, and loads flat meshes from JSON. Triangles
 * refer to vertices by index, so a vertex is added first and the index it returns is then used.
 * Loading rejects triangles that point outside the positions or lack a corner.
 */
#include "engine/widgets/Mesh.h"

#include "engine/widgets/qt/JsonAssets.h"

namespace Tovrik {
namespace {

// A last number without a partner is dropped: [1, 2, 3] gives one pair. A value that is no array
// gives none.
std::vector<Vector2> ReadPairs(const QJsonValue& value)
{
    const QJsonArray numbers = value.toArray();
    std::vector<Vector2> pairs;
    for (qsizetype i = 0; i + 1 < numbers.size(); i += 2)
        pairs.push_back({float(numbers[i].toDouble()), float(numbers[i + 1].toDouble())});
    return pairs;
}

} // namespace

void VertexBuffer::Clear()
{
    Vertices.clear();
    Indices.clear();
}

std::uint32_t VertexBuffer::Add(const Vertex& vertex)
{
    Vertices.push_back(vertex);
    return static_cast<std::uint32_t>(Vertices.size() - 1);
}

void VertexBuffer::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    Indices.push_back(a);
    Indices.push_back(b);
    Indices.push_back(c);
}

void VertexBuffer::AddQuad(Vector2 min, Vector2 max, Color color, Vector2 uvMin, Vector2 uvMax)
{
    const std::uint32_t first = Add({min, color, uvMin});
    Add({{min.X, max.Y}, color, {uvMin.X, uvMax.Y}});
    Add({max, color, uvMax});
    Add({{max.X, min.Y}, color, {uvMax.X, uvMin.Y}});
    // The corners run lower left, upper left, upper right, lower right, so both triangles share
    // the diagonal and wind the same way.
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexBuffer::AddQuad(const Rect& rect, Color color, const Rect& uv)
{
    AddQuad({rect.X, rect.Y}, {rect.Right(), rect.Top()}, color, {uv.X, uv.Y}, {uv.Right(), uv.Top()});
}

std::shared_ptr<Mesh> Mesh::FromAsset(const Asset& asset)
{
    const QJsonObject json = ReadJsonObject(asset);
    auto mesh = std::make_shared<Mesh>();
    mesh->Positions = ReadPairs(json["Positions"]);
    mesh->Uvs = ReadPairs(json["Uvs"]);
    for (const QJsonValue color : json["Colors"].toArray())
        mesh->Colors.push_back(ReadJsonColor(asset, color));
    for (const QJsonValue index : json["Triangles"].toArray()) {
        // toInt(-1) turns text and fractions into -1, so they fail the same test as a negative
        // index.
        if (index.toInt(-1) < 0 || index.toInt() >= std::ssize(mesh->Positions))
            ThrowBadAsset(asset, "a triangle uses a vertex that it does not have");
        mesh->Triangles.push_back(index.toInt());
    }
    if (mesh->Triangles.size() % 3 != 0)
        ThrowBadAsset(asset, "its last triangle is incomplete");
    return mesh;
}

Rect Mesh::Bounds() const
{
    // minmax must not be given an empty range.
    if (Positions.empty())
        return {};
    // The projections compare one coordinate but yield whole points, so left and bottom may be
    // different vertices.
    const auto [left, right] = std::ranges::minmax(Positions, {}, &Vector2::X);
    const auto [bottom, top] = std::ranges::minmax(Positions, {}, &Vector2::Y);
    return {left.X, bottom.Y, right.X - left.X, top.Y - bottom.Y};
}

} // namespace Tovrik
