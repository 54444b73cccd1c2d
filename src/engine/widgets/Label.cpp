/*
 * Forwards a label's calls to the LabelItem behind it: text, font and size live in that item,
 * while the label itself keeps a subscription to its sprite material. Text, font and size are
 * assigned as named Qt properties. The two materials and the sprite finder are plain fields of the
 * item, so their setters ask for a redraw or a new layout themselves.
 */
#include "engine/widgets/Label.h"

#include "engine/widgets/qt/LabelItem.h"

namespace Tovrik {
namespace {

LabelItem& Item(const Label& label)
{
    return RequireItem<LabelItem>(label);
}

} // namespace

std::string Label::Text() const
{
    return Item(*this).text().toStdString();
}

void Label::SetText(std::string_view markup)
{
    Assign(Item(*this), "text", ToQt(markup));
}

std::string Label::PlainText() const
{
    return Item(*this).plainText().toStdString();
}

std::string Label::FontName() const
{
    return Item(*this).font().toStdString();
}

void Label::SetFont(std::string_view name)
{
    Assign(Item(*this), "font", ToQt(name));
}

float Label::FontSize() const
{
    return static_cast<float>(Item(*this).size());
}

void Label::SetFontSize(float size)
{
    Assign(Item(*this), "size", qreal(size));
}

float Label::FittedFontSize() const
{
    return Item(*this).FittedSize();
}

std::shared_ptr<const FontMaterial> Label::GetFontMaterial() const
{
    return Item(*this).OwnMaterial;
}

void Label::SetFontMaterial(std::shared_ptr<const FontMaterial> material)
{
    Item(*this).OwnMaterial = std::move(material);
    SetVerticesDirty();
}

void Label::SetSprites(SpriteFinder finder)
{
    Item(*this).Sprites = std::move(finder);
    Item(*this).Reshape();
}

void Label::SetSpriteMaterial(std::shared_ptr<Material> replacement)
{
    // The old subscription goes first, so the former material stops redrawing this label even when
    // the new one is null.
    spriteMaterialChanges.Dispose();
    if (replacement)
        spriteMaterialChanges = replacement->Changed().Subscribe([self = Handle(this)] {
            // The material may be shared and outlive the label, hence the check.
            if (self)
                self->SetVerticesDirty();
        });
    // Moved last, since the subscription above still needs the pointer.
    Item(*this).SpriteMaterial = std::move(replacement);
    SetVerticesDirty();
}

int Label::CharacterCount() const
{
    return Item(*this).Block().CharacterCount();
}

int Label::MaxVisibleCharacters() const
{
    return Item(*this).visibleCharacters();
}

void Label::SetMaxVisibleCharacters(int count)
{
    Item(*this).set_visibleCharacters(count);
}

Vector2 Label::PreferredSize(float maxWidth) const
{
    return Item(*this).PreferredSize(maxWidth);
}

Vector2 Label::RenderedSize() const
{
    return {float(Item(*this).contentWidth()), float(Item(*this).contentHeight())};
}

int Label::LineCount() const
{
    return static_cast<int>(Item(*this).Block().Lines().size());
}

bool Label::Overflows() const
{
    return Item(*this).overflows();
}

std::optional<std::string> Label::LinkAt(Vector2 world) const
{
    const Vector2 local = Object().ToLocal(world);
    const Rect box = LocalRect();
    // The item counts from its upper left corner with y downwards: in a box with left -50 and top
    // 20, the local point (-40, 15) becomes (10, 5).
    return Item(*this).LinkAt({local.X - box.Left(), box.Top() - local.Y});
}

} // namespace Tovrik
