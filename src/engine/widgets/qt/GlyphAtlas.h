#pragma once

#include "engine/widgets/qt/Texture.h"

#include <QtGui/QRawFont>

#include <map>
#include <unordered_map>

namespace Tovrik {

/// Every glyph drawn so far, stored once as the distance to its edge. One such picture serves all sizes,
/// and an outline or a shadow is the same glyph cut at another distance.
class GlyphAtlas {
public:
    /// In texels. `Common.inc` of the shaders knows the page size and the spread too.
    static constexpr int PAGE_SIZE = 1024;
    static constexpr int EM = 56;
    static constexpr int SPREAD = 14;

    struct Glyph {
        /// Null for a glyph without ink.
        std::shared_ptr<Texture> Page;
        /// In ems from the pen, y upwards, with the spread all round.
        Rect Bounds;
        Rect Uv;
        float Advance = 0;
    };

    /// One typeface at any size.
    class Face {
    public:
        explicit Face(const QRawFont& font);
        const Glyph& At(quint32 index);
        const Glyph& Digit(int digit) { return At(digits.value(digit)); }

    private:
        QRawFont font;
        QList<quint32> digits;
        std::unordered_map<quint32, Glyph> glyphs;
    };

    static Face& FaceOf(const QRawFont& font);

    /// The level of the field at a distance outside the glyph, in ems.
    static constexpr float LevelAt(float distance) { return 0.5f - distance * EM / (2 * SPREAD); }

private:
    static GlyphAtlas& Shared();
    Glyph Add(const QPainterPath& outline);
    QPoint Reserve(QSize size);

    std::map<QString, Face> faces;
    std::vector<std::pair<QRawFont, Face*>> sizedFaces;
    std::shared_ptr<Texture> page;
    QPoint cursor;
    int shelfHeight = 0;
};

} // namespace Tovrik
