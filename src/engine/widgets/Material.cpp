/*
 * Holds what a shader is fed: the values and pictures set by name, over the defaults that the
 * shader's properties file declares. A shader is read on first use and then kept, and materials
 * point to it. Setters tell subscribers through one subject when something differs, so graphics
 * that share a material can follow it.
 */
#include "engine/widgets/Material.h"

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Folders.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/qt/JsonAssets.h"
#include "engine/widgets/qt/Shader.h"

#include <sstream>

namespace Tovrik {
namespace {

// Reads pairs of a kind and a property name; a value is followed by its default numbers. Any kind
// but value and texture marks the shader as using the clock, and its second word is consumed all
// the same.
Shader ReadShader(std::string_view name)
{
    Shader shader{std::string(name), (Folders::Share() / "shaders" / name).string()};
    // A name that is refused here ends in the same error as a shader without a properties file.
    const std::optional<std::string> layout =
        Files::IsContainedName(name) ? Files::Read(shader.Stem + ".properties") : std::nullopt;
    if (!layout)
        throw std::runtime_error(fmt::format("There is no shader [{}]", name));

    std::istringstream words(*layout);
    // The global locale might expect a decimal comma and misread 0.5.
    words.imbue(std::locale::classic());
    for (std::string kind, property; words >> kind >> property;) {
        if (kind == "value") {
            shader.Values.push_back({property});
            for (float& part : shader.Values.back().Default)
                words >> part;
        } else if (kind == "texture") {
            shader.Textures.push_back(property);
        } else {
            shader.UsesClock = true;
        }
    }
    return shader;
}

} // namespace

const Shader& Shader::Named(std::string_view name)
{
    // Map entries keep their address when others are added, so the references handed out and the
    // pointers in materials stay valid. A shader that fails to load throws before anything is
    // stored, so the next call tries again.
    static std::map<std::string, Shader, std::less<>> shaders;
    const auto found = shaders.find(name);
    return found != shaders.end() ? found->second : shaders.emplace(name, ReadShader(name)).first->second;
}

std::shared_ptr<Material> Material::Create(std::string_view shader)
{
    return std::make_shared<Material>(Shader::Named(shader));
}

std::shared_ptr<Material> Material::FromAsset(const Asset& asset)
{
    const QJsonObject json = ReadJsonObject(asset);
    std::shared_ptr<Material> material = Create(json["Shader"].toString().toStdString());

    const QJsonObject values = json["Values"].toObject();
    for (const QString& key : values.keys()) {
        // The JSON type picks the setter: a string is a colour, an array a vector, anything else a
        // number. Elements that an array lacks count as 0, so [2, 3] becomes 2, 3, 0, 0.
        const QJsonValue value = values[key];
        if (value.isString())
            material->SetColor(key.toStdString(), ReadJsonColor(asset, value));
        else if (value.isArray())
            material->SetVector(key.toStdString(),
                                Vector4{float(value[0].toDouble()), float(value[1].toDouble()),
                                        float(value[2].toDouble()), float(value[3].toDouble())});
        else
            material->SetFloat(key.toStdString(), float(value.toDouble()));
    }
    const QJsonObject textures = json["Textures"].toObject();
    for (const QString& key : textures.keys())
        material->SetTexture(key.toStdString(),
                             asset.Resolve<Sprite>(textures[key].toString().toStdString()));
    return material;
}

float Material::Time()
{
    return static_cast<float>(Clock::Seconds());
}

// The copy starts without subscribers and shares the pictures, not the tables. Values that the
// other shader lacks are carried along.
std::shared_ptr<Material> Material::Copy(std::string_view otherShader) const
{
    auto copy = std::make_shared<Material>(otherShader.empty() ? *shader : Shader::Named(otherShader));
    copy->values = values;
    copy->textures = textures;
    return copy;
}

const std::string& Material::ShaderName() const
{
    return shader->Name;
}

// Asks the shader's declarations, so a value set for an undeclared property does not count.
bool Material::HasProperty(std::string_view name) const
{
    return std::ranges::count(shader->Values, name, &Shader::Property::Name) > 0 ||
           std::ranges::count(shader->Textures, name) > 0;
}

Color Material::GetColor(std::string_view name) const
{
    const Vector4 value = GetVector(name);
    return {value[0], value[1], value[2], value[3]};
}

// A set value wins over the shader's default; a name that neither knows gives four zeros.
Material::Vector4 Material::GetVector(std::string_view name) const
{
    if (const auto set = values.find(name); set != values.end())
        return set->second;
    const auto declared = std::ranges::find(shader->Values, name, &Shader::Property::Name);
    return declared == shader->Values.end() ? Vector4{} : declared->Default;
}

void Material::SetVector(std::string_view name, const Vector4& value)
{
    // try_emplace leaves an existing entry alone, so exchange can store the new value and compare
    // the old. The first set of a property notifies even if it equals the default.
    const auto [entry, added] = values.try_emplace(std::string(name), value);
    if (added || std::exchange(entry->second, value) != value)
        changed.OnNext({});
}

std::shared_ptr<Sprite> Material::GetTexture(std::string_view name) const
{
    const auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Sprite> picture)
{
    // Null for a name without a picture ends here; null over a picture is stored and reported.
    if (GetTexture(name) == picture)
        return;
    textures[std::string(name)] = std::move(picture);
    changed.OnNext({});
}

} // namespace Tovrik
