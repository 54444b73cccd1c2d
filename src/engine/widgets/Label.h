#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/RichText.h"
#include "runtime/Format.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tovrik {

/// Shows a text with the tags `color`, `size`, `style`, `font`, `sprite` and `link`; anything else shows as
/// it is written. The text shrinks to fit its box.
///
/// Its colour multiplies the face colour of its font material. A `Material` (see `Graphic`) only replaces
/// the shader that draws the glyphs.
class Label : public Graphic {
public:
    static constexpr int ALL_CHARACTERS = 1 << 30;

    std::string Text() const;
    void SetText(std::string_view markup);
    /// The text without its tags.
    std::string PlainText() const;

    /// The name of a font of `RichText`.
    std::string FontName() const;
    void SetFont(std::string_view name);
    /// The size it has when it fits.
    float FontSize() const;
    void SetFontSize(float size);
    /// The size it has now.
    float FittedFontSize() const;

    /// While there is none, the outline and the shadow are the template's.
    std::shared_ptr<const FontMaterial> GetFontMaterial() const;
    void SetFontMaterial(std::shared_ptr<const FontMaterial> material);
    /// Where its `<sprite>` tags look first.
    void SetSprites(SpriteFinder finder);
    /// Replaces the shader that draws its inline sprites.
    void SetSpriteMaterial(std::shared_ptr<Material> replacement);

    /// Characters after the tags are gone; a sprite, a space and a line break are one each.
    int CharacterCount() const;
    /// Hides the characters from this one on. The layout stays that of the whole text.
    int MaxVisibleCharacters() const;
    void SetMaxVisibleCharacters(int count);

    /// The room that the text needs at its full size when lines may be `maxWidth` long.
    Vector2 PreferredSize(float maxWidth = 1e6f) const;
    /// The room that the text takes now.
    Vector2 RenderedSize() const;
    int LineCount() const;
    /// Whether the text sticks out of its box even at its smallest size.
    bool Overflows() const;

    /// The id of the `<link>` at a point of the world.
    std::optional<std::string> LinkAt(Vector2 world) const;

    const char* DefaultShader() const override { return "RichText/Mobile/DistanceField"; }

private:
    Subscription spriteMaterialChanges;
};

/// Lets a stream of texts, or of anything that `ToText` takes, be bound to a label with `BindTo`.
inline void BindValue(const Handle<Label>& label, const FormatArgument& value)
{
    label->SetText(value.Text());
}

} // namespace Tovrik
