#pragma once

#include "engine/Geometry.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Tovrik {

struct Asset;
class SpritePicture;

/// The widths of the four edges of a rectangle.
struct Insets {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    constexpr Insets operator*(float by) const { return {Left * by, Bottom * by, Right * by, Top * by}; }
    constexpr bool operator==(const Insets&) const = default;
};

/// A picture: an SVG, a PNG or a JPEG. It is turned into pixels at the size it is drawn, once for each
/// size. An SVG gives its nine-slice border on its root element, in the units of its width and height:
/// `data-border="left top right bottom"`, or one number for all four.
class Sprite {
public:
    static constexpr std::string_view ASSET_KIND = "Sprite";

    /// The packaged picture at a resource path; null if there is none.
    static std::shared_ptr<Sprite> Load(std::string_view path);
    /// These three throw `std::runtime_error` when the bytes are no picture.
    static std::shared_ptr<Sprite> FromBytes(std::string_view bytes, std::string_view name = {});
    static std::shared_ptr<Sprite> FromFile(const std::filesystem::path& file);
    static std::shared_ptr<Sprite> FromAsset(const Asset& asset);

    Sprite(std::string name, std::unique_ptr<SpritePicture> picture);
    ~Sprite();

    /// The last segment of its path.
    const std::string& Name() const { return name; }
    /// Its natural size in canvas units.
    Vector2 Size() const;
    Insets Border() const;
    bool HasBorder() const { return Border() != Insets{}; }
    /// The opacity at a point given as a fraction of its size, from the lower left corner.
    float AlphaAt(Vector2 uv) const;

    /// The engine's side of it.
    SpritePicture& Picture() const { return *picture; }

private:
    std::string name;
    std::unique_ptr<SpritePicture> picture;
};

} // namespace Tovrik
