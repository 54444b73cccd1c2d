#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "runtime/Subject.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Tovrik {

struct Asset;
struct Shader;
class Sprite;

/// A baked shader of `content/shaders` and values for its properties. Graphics may share one, and all of
/// them follow a change. A property that the shader lacks is kept and has no effect; one that was never
/// set has the shader's default.
class Material {
public:
    static constexpr std::string_view ASSET_KIND = "Material";
    /// The picture of a graphic that has none of its own.
    static constexpr std::string_view MAIN_TEXTURE = "_MainTex";

    using Vector4 = std::array<float, 4>;

    /// `shader` is a path below `content/shaders`, such as "UI/Additive". An unknown one throws.
    static std::shared_ptr<Material> Create(std::string_view shader);
    /// `{"Shader": name, "Values": {"_Name": number | "#RRGGBBAA" | [x, y]}, "Textures": {"_Name": sprite}}`
    static std::shared_ptr<Material> FromAsset(const Asset& asset);
    /// The time in seconds that shaders see as `_Time`.
    static float Time();

    explicit Material(const Shader& shader) : shader(&shader) {}

    /// A private copy, optionally with another shader.
    std::shared_ptr<Material> Copy(std::string_view otherShader = {}) const;

    const std::string& ShaderName() const;
    const Shader& BakedShader() const { return *shader; }
    bool HasProperty(std::string_view name) const;

    float GetFloat(std::string_view name) const { return GetVector(name)[0]; }
    void SetFloat(std::string_view name, float value) { SetVector(name, Vector4{value, 0, 0, 0}); }
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color c) { SetVector(name, Vector4{c.R, c.G, c.B, c.A}); }
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& value);
    void SetVector(std::string_view name, Vector2 value) { SetVector(name, Vector4{value.X, value.Y, 0, 0}); }
    std::shared_ptr<Sprite> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Sprite> picture);

    Observable<Unit> Changed() const { return changed; }

private:
    const Shader* shader;
    std::map<std::string, Vector4, std::less<>> values;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> textures;
    Subject<Unit> changed;
};

} // namespace Tovrik
