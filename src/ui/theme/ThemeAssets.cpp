/*
 * Turns the JSON bytes of theme assets into typed records. Each FromAsset wraps its asset in a
 * Record, starts from a result with default values and lets Read overwrite the fields that the
 * JSON gives. Derived defaults, such as the tones of a tri-colour or the outline of a text, are
 * therefore computed between two reads, and the order of those steps matters. References to other
 * assets are resolved while reading. Malformed input ends in an exception, which
 * ThemeService::SetTheme passes to its caller's error handler.
 */
#include "ui/theme/ThemeAssets.h"

#include "engine/Asset.h"
#include "engine/widgets/Sprite.h"
#include "runtime/Format.h"

#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

using Json = nlohmann::json;

// A tri-colour that gives only its main tone is shaded towards a cold dark and lit towards white.
constexpr Color SHADE = Color::FromBytes(20, 12, 44);
constexpr float SHADE_SHARE = 0.36f;
constexpr float LIGHT_SHARE = 0.32f;
// Unless its material says otherwise, a text stands in an outline of its own colour, much darker.
constexpr float OUTLINE_SHARE = 0.8f;
constexpr float OUTLINE_WIDTH = 0.08f;

/// A JSON object of an asset, read with errors that name the asset.
class Record {
public:
    // Parsing with exceptions off yields a discarded value for broken JSON. That is no object
    // either, so the other constructor reports it with the asset's name.
    explicit Record(const Asset& asset) : Record(asset, Json::parse(asset.Bytes, nullptr, false)) {}
    Record(const Asset& asset, Json json) : asset(asset), json(std::move(json))
    {
        // The parameter of the same name has been moved from and hides the member, hence this->.
        if (!this->json.is_object())
            Fail("is not a JSON object");
    }

    // An absent child becomes an empty object, so every field read from it keeps its default. A
    // child that is present but is no object fails in the constructor.
    Record Child(const char* key) const { return {asset, json.value(key, Json::object())}; }
    std::string Text(const std::string& key, std::string_view fallback = {}) const
    {
        return json.value(key, std::string(fallback));
    }

    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const auto& member : json.items())
            keys.push_back(member.key());
        return keys;
    }

    // These leave the target as it is when the record has no such field.

    template <class Number>
    requires std::is_arithmetic_v<Number>
    void Read(const std::string& key, Number& target) const { target = json.value(key, target); }

    void Read(const std::string& key, Color& target) const
    {
        if (!json.contains(key))
            return;
        // A text that does not parse as a colour is an error and does not fall back to the
        // default; only an absent key does.
        const std::optional<Color> color = Color::Parse(Text(key));
        if (!color)
            Fail(Format("has no colour in [{0}]", key));
        target = *color;
    }

    template <class T>
    void Read(const std::string& key, std::shared_ptr<T>& target) const
    {
        if (!json.contains(key))
            return;
        // T may be const, as in TriColorPtr, while Resolve is asked for the plain type. A
        // reference that leads nowhere throws, so a key that is present never leaves a null
        // pointer behind.
        target = asset.Resolve<std::remove_const_t<T>>(Text(key));
        if (!target)
            Fail(Format("names the missing {0} [{1}]", T::ASSET_KIND, Text(key)));
    }

    template <class Table>
    void ReadAll(Table& table) const
    {
        // The index operator creates the entry with its default value, and Read then fills it. The
        // key comes from this very record, so the entry is either set or the whole read throws.
        for (const std::string& key : Keys())
            Read(key, table[key]);
    }

    [[noreturn]] void Fail(const std::string& problem) const
    {
        throw std::runtime_error(Format("The theme asset [{0}] {1}", asset.Name, problem));
    }

private:
    // Only a reference is kept: a Record must not outlive the asset it was made from.
    const Asset& asset;
    Json json;
};

// Builds the material from the text colour's name and colour, then lets the record override single
// fields. The owner must have both set before the call.
std::shared_ptr<FontMaterial> ReadMaterial(const Record& record, const ThemedTextColor& owner)
{
    auto material = std::make_shared<FontMaterial>();
    material->Name = record.Text("Name", owner.Name);
    material->FaceColor = owner.Color;
    // Outline and shadow get the same derived colour, made opaque even if the text is translucent.
    // White text gives about (67, 61, 86). A record that sets only OutlineColor leaves the shadow
    // at the derived value.
    material->OutlineColor = material->ShadowColor = Lerp(owner.Color, SHADE, OUTLINE_SHARE).WithAlpha(1);
    material->OutlineWidth = OUTLINE_WIDTH;
    record.Read("FaceColor", material->FaceColor);
    record.Read("FaceDilate", material->FaceDilate);
    record.Read("OutlineColor", material->OutlineColor);
    record.Read("OutlineWidth", material->OutlineWidth);
    record.Read("OutlineSoftness", material->OutlineSoftness);
    record.Read("ShadowColor", material->ShadowColor);
    record.Read("ShadowSoftness", material->ShadowSoftness);
    record.Read("GlowColor", material->GlowColor);
    record.Read("GlowWidth", material->GlowWidth);
    return material;
}

// Works on a copy and applies the operation to all four channels. To keep a tone's alpha, the
// colour passed in needs alpha 0 for plus and minus, and alpha 1 for multiplies.
template <class Operation>
ThemedTriColor Combine(ThemedTriColor result, Color by, Operation apply)
{
    for (Color* tone : {&result.MainColor, &result.HighlightColor})
        *tone = {apply(tone->R, by.R), apply(tone->G, by.G), apply(tone->B, by.B), apply(tone->A, by.A)};
    return result;
}

} // namespace

std::shared_ptr<ThemedColor> ThemedColor::FromAsset(const Asset& asset)
{
    auto result = std::make_shared<ThemedColor>();
    Record(asset).Read("Color", result->Color);
    return result;
}

std::shared_ptr<ThemedTextColor> ThemedTextColor::FromAsset(const Asset& asset)
{
    const Record record(asset);
    auto result = std::make_shared<ThemedTextColor>();
    result->Name = asset.Name;
    record.Read("Color", result->Color);
    result->Material = ReadMaterial(record.Child("Material"), *result);
    // Without the field, the name of the default font type is parsed back to itself, so only an
    // unknown name fails.
    const auto role = ParseEnum<Tovrik::FontType>(record.Text("FontType", EnumName(result->FontType)));
    if (!role)
        record.Fail("names no font type");
    result->FontType = *role;
    return result;
}

std::shared_ptr<ThemedTriColor> ThemedTriColor::FromAsset(const Asset& asset)
{
    const Record record(asset);
    auto result = std::make_shared<ThemedTriColor>();
    record.Read("MainColor", result->MainColor);
    // Blending would also move the alpha towards that of the blend colour, so both derived tones
    // get the main tone's alpha back. A main tone of (100, 100, 100) gives a shadow of about (71,
    // 68, 80) and a highlight of about (150, 150, 150).
    const float alpha = result->MainColor.A;
    result->ShadowColor = Lerp(result->MainColor, SHADE, SHADE_SHARE).WithAlpha(alpha);
    result->HighlightColor = Lerp(result->MainColor, Color::White(), LIGHT_SHARE).WithAlpha(alpha);
    record.Read("ShadowColor", result->ShadowColor);
    record.Read("HighlightColor", result->HighlightColor);
    record.Read("ShadowRange", result->ShadowRange);
    record.Read("HighlightRange", result->HighlightRange);
    return result;
}

ThemedTriColor ThemedTriColor::operator+(Color color) const
{
    return Combine(*this, color, std::plus());
}

ThemedTriColor ThemedTriColor::operator-(Color color) const
{
    return Combine(*this, color, std::minus());
}

ThemedTriColor ThemedTriColor::operator*(Color color) const
{
    return Combine(*this, color, std::multiplies());
}

std::shared_ptr<ThemedAnimatedSpriteColor> ThemedAnimatedSpriteColor::FromAsset(const Asset& asset)
{
    const Record record(asset);
    auto result = std::make_shared<ThemedAnimatedSpriteColor>();
    record.Read("Tint", result->Tint);
    record.Read("Glow", result->Glow);
    return result;
}

std::shared_ptr<ThemedAnimatedSpriteTexture> ThemedAnimatedSpriteTexture::FromAsset(const Asset& asset)
{
    const Record record(asset);
    auto result = std::make_shared<ThemedAnimatedSpriteTexture>();
    record.Read("Source", result->Source);
    record.Read("Alpha", result->Alpha);
    record.Read("TotalFrames", result->TotalFrames);
    return result;
}

std::shared_ptr<QelButtonTheme> QelButtonTheme::FromAsset(const Asset& asset)
{
    const Record record(asset);
    auto result = std::make_shared<QelButtonTheme>();
    record.Read("PressedAdditiveColor", result->PressedAdditiveColor);
    record.Read("DefaultTriColor", result->DefaultTriColor);
    // The other states start as the default look, so this must stand after the default is read and
    // before their own fields are. The text colours below follow the same pattern.
    result->HighlightedTriColor = result->DisabledTriColor = result->DefaultTriColor;
    record.Read("HighlightedTriColor", result->HighlightedTriColor);
    record.Read("DisabledTriColor", result->DisabledTriColor);
    record.Read("DefaultTextColor", result->DefaultTextColor);
    result->DisabledTextColor = result->DefaultTextColor;
    record.Read("DisabledTextColor", result->DisabledTextColor);
    return result;
}

std::shared_ptr<ThemedTemplate> ThemedTemplate::FromAsset(const Asset& asset)
{
    return std::make_shared<ThemedTemplate>(ThemedTemplate{Record(asset).Text("Path")});
}

std::shared_ptr<StoreBundleLayoutInfo> StoreBundleLayoutInfo::FromAsset(const Asset& asset)
{
    const Record record(asset);
    auto result = std::make_shared<StoreBundleLayoutInfo>();
    result->BundleThemeBackgroundTemplate = record.Text("BundleThemeBackgroundTemplate");
    record.Read("BundleRewardBackgroundTheme", result->BundleRewardBackgroundTheme);
    result->BundleNameColor = record.Text("BundleNameColor");
    return result;
}

std::shared_ptr<RichTextStyleSheet> RichTextStyleSheet::FromAsset(const Asset& asset)
{
    // The member name in the JSON becomes the style's name. An asset without Styles gives an empty
    // sheet, and a style without one of its tags gets an empty text there.
    const Record styles = Record(asset).Child("Styles");
    auto result = std::make_shared<RichTextStyleSheet>();
    for (const std::string& name : styles.Keys()) {
        const Record style = styles.Child(name.c_str());
        result->Styles.push_back({name, style.Text("Opening"), style.Text("Closing")});
    }
    return result;
}

std::shared_ptr<ThemePalette> ThemePalette::FromAsset(const Asset& asset)
{
    auto result = std::make_shared<ThemePalette>();
    Record(asset).ReadAll(result->Colors);
    return result;
}

std::shared_ptr<IconData> IconData::FromAsset(const Asset& asset)
{
    auto result = std::make_shared<IconData>();
    Record(asset).Child("Icons").ReadAll(result->Icons);
    return result;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromAsset(const Asset& asset)
{
    auto result = std::make_shared<SpriteAtlas>();
    Record(asset).Child("Sprites").ReadAll(result->Sprites);
    return result;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const
{
    // The table's transparent comparison lets find take the view without building a string. Names
    // must match in case.
    const auto found = Sprites.find(name);
    return found == Sprites.end() ? nullptr : found->second;
}

} // namespace Tovrik
