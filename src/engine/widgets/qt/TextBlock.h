#pragma once

#include "engine/widgets/Markup.h"
#include "engine/widgets/qt/GlyphAtlas.h"

#include <QtGui/QTextLayout>

namespace Tovrik {

/// A shaped text and its lines. Lengths are in ems of the label's font and y grows downwards, so that one
/// shaping serves whatever size the text ends up with.
///
/// A line's height depends on its font sizes alone and its capitals are centred in it. Text therefore sits
/// in the middle of its box in every typeface and script.
/// The text in capitals, by the rules of `RichText::CaseLanguage`.
QString InCapitals(const QString& text);

class TextBlock {
public:
    /// What decides the shaping, beside the runs.
    struct Options {
        std::string Font;
        float LetterSpacing = 0;
        /// From one baseline to the next.
        float LineHeight = 1.2f;
        /// Gives every digit the width of a zero.
        bool Tabular = false;
        bool Uppercase = false;

        bool operator==(const Options&) const = default;
    };

    /// One character, in its line.
    struct Cell {
        int Run = 0;
        /// Its place in the laid-out text.
        int TextIndex = 0;
        int Line = 0;
        float Left = 0;
        float Right = 0;
    };

    struct PlacedGlyph {
        int Cell = 0;
        GlyphAtlas::Face* Face = nullptr;
        quint32 Index = 0;
        /// From the start of its line's baseline.
        Vector2 Pen;
        float Scale = 1;
    };

    struct Line {
        float Width = 0;
        float Top = 0;
        float Baseline = 0;
        float Bottom = 0;
    };

    /// The height of capitals, and of an inline sprite, which is centred on them.
    static constexpr float CAP_HEIGHT = 0.7f;
    static constexpr float SPRITE_HEIGHT = 1.1f;
    static constexpr float UNLIMITED = 1e4f;

    /// `sprites` has an entry for each run. A tabular text in which only digits changed is not shaped again.
    void SetText(std::vector<TextRun> runs, std::vector<std::shared_ptr<Sprite>> sprites,
                 const Options& options);
    /// The next text is shaped even if it is the same, because a font has changed.
    void Forget() { shapedFor.reset(); }

    /// Breaks the lines and returns their extent.
    Vector2 Break(float width);
    Vector2 UnbrokenSize() const { return unbrokenSize; }

    const std::vector<TextRun>& Runs() const { return runs; }
    const std::shared_ptr<Sprite>& SpriteOf(int run) const { return sprites[run]; }
    const std::vector<Line>& Lines() const { return lines; }
    int CharacterCount() const;
    const std::vector<Cell>& Cells();
    const std::vector<PlacedGlyph>& Glyphs();
    /// The digit that a tabular text really has in this cell, or -1.
    int DigitIn(const Cell& cell) const;
    /// The characters that no font could draw, once each, in order.
    QString MissingCharacters();

private:
    void Shape();
    void Place();
    int RunAt(int textIndex) const;
    float WidthOfSprite(int run) const;

    std::vector<TextRun> runs;
    std::vector<std::shared_ptr<Sprite>> sprites;
    /// Where each run ends in the text.
    std::vector<int> runEnds;
    QString text;
    std::optional<Options> shapedFor;

    QTextLayout layout;
    Vector2 unbrokenSize;
    float brokenAt = -1;
    Vector2 size;
    std::vector<Line> lines;
    bool placed = false;
    std::vector<Cell> cells;
    std::vector<PlacedGlyph> glyphs;
};

/// The Qt font for a font of `RichText`, with its fallbacks. An unknown name is reported and gives the body
/// font.
QFont ToQtFont(std::string_view name, int pixelSize);

} // namespace Tovrik
