#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/qt/GraphicItems.h"
#include "engine/widgets/qt/TextBlock.h"

namespace Tovrik {

/// The item of a `Label`. It measures at once, so that layouts and code see the size of a new text, and
/// leaves placing the glyphs until they are drawn.
class LabelItem : public GraphicItem {
    Q_OBJECT
    ITEM_PROPERTY(QString, text, {}, Reshape())
    ITEM_PROPERTY(QString, font, RichText::BODY_FONT, Reshape())
    ITEM_PROPERTY(qreal, size, 28, Reshape())
    ITEM_PROPERTY(qreal, minSize, 0, Fit())
    ITEM_PROPERTY(bool, autoSize, true, Fit())
    ITEM_PROPERTY(bool, wrap, false, Fit())
    /// A wrapping text first shrinks to stay on one line, and wraps only where it cannot. For a name, which
    /// Japanese or Chinese would otherwise break after any character.
    ITEM_PROPERTY(bool, shrinkBeforeWrapping, false, Fit())
    ITEM_PROPERTY(int, horizontalAlignment, Qt::AlignHCenter, Redraw())
    ITEM_PROPERTY(int, verticalAlignment, Qt::AlignVCenter, Redraw())
    ITEM_PROPERTY(qreal, lineHeight, 1.2, Reshape())
    ITEM_PROPERTY(qreal, letterSpacing, 0, Reshape())
    ITEM_PROPERTY(bool, tabular, false, Reshape())
    ITEM_PROPERTY(bool, uppercase, false, Reshape())
    ITEM_PROPERTY(QColor, outlineColor, Qt::black, Redraw())
    ITEM_PROPERTY(qreal, outlineWidth, 0, Redraw())
    ITEM_PROPERTY(QColor, shadowColor, Qt::transparent, Redraw())
    ITEM_PROPERTY(QPointF, shadowOffset, QPointF(0, 2), Redraw())
    ITEM_PROPERTY(qreal, shadowBlur, 0, Redraw())
    ITEM_PROPERTY(int, visibleCharacters, Label::ALL_CHARACTERS, Redraw())
    // These are for templates to read.
    ITEM_PROPERTY(QString, plainText, {}, {})
    ITEM_PROPERTY(bool, overflows, false, {})
    ITEM_PROPERTY(qreal, contentWidth, 0, {})
    ITEM_PROPERTY(qreal, contentHeight, 0, {})

public:
    explicit LabelItem(QQuickItem* parent = nullptr);
    ~LabelItem() override;

    /// After a change of the fonts, styles or sprites that markup names; and of the font materials.
    static void RefreshAll();
    static void RedrawAll();

    std::shared_ptr<const FontMaterial> OwnMaterial;
    std::shared_ptr<Material> SpriteMaterial;
    SpriteFinder Sprites;

    void Reshape();
    float FittedSize() const { return fittedSize; }
    const TextBlock& Block() const { return block; }
    Vector2 PreferredSize(float maxWidth);
    /// The point is in the item's own coordinates.
    std::optional<std::string> LinkAt(Vector2 point);
    /// The characters that are drawn as a font's blank box, because neither the font nor a fallback has them.
    Q_INVOKABLE QString missingGlyphs();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void BuildBatches(Graphic& graphic, std::vector<DrawBatch>& batches) override;
    Vector2 Origin(const Graphic&) const override { return {}; }

private:
    void Fit();
    /// Breaks the lines for a font size, and tells whether they then fit the box.
    bool TrySize(float fontSize, bool breaking);
    /// Shrinks the text as far as `minSize` allows, and tells whether it then fits.
    bool Shrink(bool breaking);
    float WrapWidth(float fontSize) const;
    /// Where a line's baseline starts in the item.
    Vector2 StartOf(int line) const;
    FontMaterial BaseMaterial() const;
    void AddGlyphs(const Graphic& graphic, std::vector<DrawBatch>& batches);
    void AddSprites(std::vector<DrawBatch>& batches);

    TextBlock block;
    float fittedSize = 0;
    /// The width that the lines were last broken at, in ems.
    float breakWidth = TextBlock::UNLIMITED;
    /// Of the lines as they are broken, in ems.
    Vector2 extent;
    bool measuring = false;
};

} // namespace Tovrik
