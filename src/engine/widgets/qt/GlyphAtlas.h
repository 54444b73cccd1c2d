#pragma once

#include "engine/widgets/qt/Texture.h"

#include <QtGui/QRawFont>

#include <filesystem>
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
        friend class GlyphAtlas;

        QRawFont font;
        QList<quint32> digits;
        std::unordered_map<quint32, Glyph> glyphs;
    };

    static Face& FaceOf(const QRawFont& font);

    /// Takes up the glyphs that an earlier run kept in `file`, if the atlas is still empty. A file that is
    /// missing, damaged or of other fonts is ignored.
    static void Restore(const std::filesystem::path& file);
    /// Keeps the glyphs for later runs, when any have been added since `Restore` or the last `Keep`.
    static void Keep(const std::filesystem::path& file);

    /// The file's contents: the pages, then each face's glyphs in order, then a CRC-32.
    QByteArray ToBytes() const;
    /// Takes up the glyphs of `ToBytes`; false, and maybe some of them, when the bytes are not whole or are
    /// of another layout.
    bool FromBytes(const QByteArray& bytes);

    /// The level of the field at a distance outside the glyph, in ems.
    static constexpr float LevelAt(float distance) { return 0.5f - distance * EM / (2 * SPREAD); }

private:
    static GlyphAtlas& Shared();
    Glyph Add(const QPainterPath& outline);
    QPoint Reserve(QSize size);

    /// Names a typeface and the file that it comes from.
    static QString KeyOf(const QRawFont& font);

    std::map<QString, Face> faces;
    std::vector<std::pair<QRawFont, Face*>> sizedFaces;
    std::shared_ptr<Texture> page;
    QPoint cursor;
    int shelfHeight = 0;
    /// The glyphs of a restored file, by `KeyOf` their face, until that face is first asked for.
    std::map<QString, std::unordered_map<quint32, Glyph>> restored;
    bool changed = false;
};

} // namespace Tovrik
