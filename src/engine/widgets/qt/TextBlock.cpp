/*
 * Shapes styled text once at a fixed size and reports its lines, cells and glyphs in ems, so that
 * one result serves any font size. SetText must come first; it joins the runs and calls Shape when
 * the outcome could differ. Shape sets up the QTextLayout and measures the unbroken text, and
 * Break then divides it for a given width. Breaking discards the placed glyphs, which Place finds
 * again when Cells or Glyphs next asks for them.
 */
#include "engine/widgets/qt/TextBlock.h"

#include "engine/EngineLog.h"
#include "engine/qt/Items.h"
#include "engine/widgets/RichText.h"

#include <QtCore/QLocale>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGlyphRun>
#include <fmt/format.h>

namespace Tovrik {
namespace {

/// The pixel size at which all text is shaped.
constexpr float EM = 100;
/// Stands for a sprite, and is widened to fit it.
constexpr QChar SPRITE_PLACE = QChar::Nbsp;
// In ems, on each side of the sprite, and scaled with its run.
constexpr float SPRITE_MARGIN = 0.06f;

const char* const FALLBACK_FAMILIES[] = {"Noto Sans", "Noto Sans CJK JP", "Noto Sans Arabic",
                                         "Noto Sans Symbols", "Noto Sans Symbols2"};

bool IsDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

/// Whether two runs are shaped alike, given the same text.
bool ShapeAlike(const TextRun& a, const TextRun& b)
{
    return a.Attributes.Scale == b.Attributes.Scale && a.Attributes.Font == b.Attributes.Font;
}

} // namespace

// The locale matters because capitals depend on the language: Turkish turns i into a dotted
// capital. It is kept between calls and rebuilt when the case language changes.
QString InCapitals(const QString& text)
{
    static std::string language;
    static QLocale rules = QLocale::c();
    if (language != RichText::CaseLanguage()) {
        language = RichText::CaseLanguage();
        rules = language.empty() ? QLocale::c() : QLocale(QString::fromStdString(language));
    }
    return rules.toUpper(text);
}

QFont ToQtFont(std::string_view name, int pixelSize)
{
    const Font* font = RichText::FindFont(name);
    if (!font) {
        EngineLog::Warning(fmt::format("There is no font [{}]", name));
        font = RichText::FindFont(RichText::BODY_FONT);
    }
    QStringList families;
    for (const std::string& family : font->Families)
        families += QString::fromStdString(family);
    for (const char* family : FALLBACK_FAMILIES)
        families += family;

    // The fallbacks come after the font's own families, so they serve only for characters those
    // lack. Hinting is off because it would fit the glyphs to the pixels of one size, while this
    // text is scaled to others.
    QFont result(families, -1, font->Weight, font->Italic);
    result.setPixelSize(std::max(pixelSize, 1));
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

// Needs one sprite entry per run, as both are indexed by the run's number; the entry may be null.
void TextBlock::SetText(std::vector<TextRun> newRuns, std::vector<std::shared_ptr<Sprite>> newSprites,
                        const Options& options)
{
    std::vector<int> newEnds;
    text.clear();
    for (const TextRun& run : newRuns) {
        const QString piece = run.Sprite.empty() ? ToQt(run.Text) : QString(SPRITE_PLACE);
        text += options.Uppercase ? InCapitals(piece) : piece;
        // Ends are exclusive and taken after capitalising, which can lengthen a text, as when ß
        // becomes SS. The replacements below are one for one, so they leave the ends valid.
        newEnds.push_back(int(text.size()));
    }
    // QTextLayout breaks lines at the line separator, not at a newline. A carriage return becomes
    // a zero-width space, where a line may break without a visible gap.
    text.replace(u'\n', QChar::LineSeparator).replace(u'\r', u'\u200B').replace(u'\t', u' ');

    QString shaped = text;
    // All digits are shaped as 0 and so take equal widths. A counter going from 1:29 to 1:30 is
    // 0:00 both times and needs no new shaping; DigitIn tells which digit to draw.
    if (options.Tabular)
        std::replace_if(shaped.begin(), shaped.end(), IsDigit, u'0');
    const bool same = shapedFor == options && shaped == layout.text() && newEnds == runEnds &&
                      newSprites == sprites && std::ranges::equal(newRuns, runs, ShapeAlike);
    // Stored even when the shaping is kept, since the runs may differ in attributes that
    // ShapeAlike ignores.
    runs = std::move(newRuns);
    if (same)
        return;

    sprites = std::move(newSprites);
    runEnds = std::move(newEnds);
    shapedFor = options;
    layout.setText(shaped);
    Shape();
}

void TextBlock::Shape()
{
    const auto fontOf = [&](const TextAttributes& attributes) {
        QFont font = ToQtFont(attributes.Font.empty() ? shapedFor->Font : attributes.Font,
                              int(std::lround(EM * attributes.Scale)));
        // The spacing is in ems of the run's own size: at scale 0.5 the font has 50 pixels, and a
        // spacing of 0.1 becomes 5.
        if (shapedFor->LetterSpacing != 0)
            font.setLetterSpacing(QFont::AbsoluteSpacing, shapedFor->LetterSpacing * font.pixelSize());
        return font;
    };

    QList<QTextLayout::FormatRange> formats;
    for (int i = 0; i < std::ssize(runs); ++i) {
        if (runs[i].Sprite.empty() && ShapeAlike(runs[i], {}))
            continue;
        QFont font = fontOf(runs[i].Attributes);
        if (!runs[i].Sprite.empty()) {
            // The letter spacing makes up the difference between the space's own advance and the
            // sprite's width. If the space takes 25 pixels and the sprite needs 132, the spacing
            // is 107. It is set to 0 first so that the text's spacing does not enter the
            // measurement.
            font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
            const qreal own = QFontMetricsF(font).horizontalAdvance(SPRITE_PLACE);
            font.setLetterSpacing(QFont::AbsoluteSpacing, WidthOfSprite(i) * EM - own);
        }
        const int start = i > 0 ? runEnds[i - 1] : 0;
        formats.append({start, runEnds[i] - start, {}});
        formats.back().format.setFont(font);
    }

    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WordWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setFont(fontOf({}));
    layout.setFormats(formats);
    // Keeps the shaped glyphs after endLayout, for further breaks and for Place.
    layout.setCacheEnabled(true);

    // Forgets the last width, which would otherwise let Break return the old text's size.
    brokenAt = -1;
    unbrokenSize = Break(UNLIMITED);
}

Vector2 TextBlock::Break(float width)
{
    // Widths that the whole text fits in share one result: if it is 6 ems wide, 6 and 20 both
    // count as unlimited and break nothing anew. This also keeps rounding from wrapping a text at
    // exactly its own width.
    if (!(width < unbrokenSize.X))
        width = UNLIMITED;
    if (width == brokenAt || !shapedFor)
        return size;
    brokenAt = width;
    placed = false;
    lines.clear();
    size = {};

    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width * EM);
        float scale = 0;
        // The largest run on a line sets its height. A line without characters finds no scale here
        // and counts as 1.
        for (int run = RunAt(line.textStart()); run <= RunAt(line.textStart() + line.textLength() - 1); ++run)
            scale = std::max(scale, run < std::ssize(runs) ? runs[run].Attributes.Scale : 0);
        scale = scale > 0 ? scale : 1;
        const float height = scale * shapedFor->LineHeight;
        const float natural = float(line.naturalTextWidth()) / EM;
        // The baseline centres the capitals in the line. With a height of 1.2 and a cap height of
        // 0.7, say, it is 0.95 down, leaving 0.25 above and below them.
        lines.push_back({natural, size.Y, size.Y + (height + scale * CAP_HEIGHT) / 2, size.Y + height});
        size = {std::max(size.X, natural), size.Y + height};
    }
    layout.endLayout();
    return size;
}

int TextBlock::CharacterCount() const
{
    int count = 0;
    // Steps by cursor positions, so a letter with its combining marks counts once. Stepping by at
    // least one ensures that the loop ends.
    for (int index = 0; index < text.size(); index = std::max(layout.nextCursorPosition(index), index + 1))
        ++count;
    return count;
}

const std::vector<TextBlock::Cell>& TextBlock::Cells()
{
    Place();
    return cells;
}

const std::vector<TextBlock::PlacedGlyph>& TextBlock::Glyphs()
{
    Place();
    return glyphs;
}

int TextBlock::DigitIn(const Cell& cell) const
{
    const QChar character = text[cell.TextIndex];
    return shapedFor && shapedFor->Tabular && IsDigit(character) ? character.digitValue() : -1;
}

QString TextBlock::MissingCharacters()
{
    // A font's glyph 0 is the box that stands for a character it lacks.
    QString missing;
    for (const PlacedGlyph& glyph : Glyphs()) {
        const QChar character = text[cells[glyph.Cell].TextIndex];
        if (glyph.Index == 0 && !missing.contains(character))
            missing += character;
    }
    return missing;
}

/// Qt does not say which character a glyph belongs to, so it is asked for one character at a time.
void TextBlock::Place()
{
    if (std::exchange(placed, true))
        return;
    cells.clear();
    glyphs.clear();
    for (int number = 0; number < layout.lineCount(); ++number) {
        const QTextLine line = layout.lineAt(number);
        const float start = float(line.naturalTextRect().left());
        for (int index = line.textStart(), next = 0; index < line.textStart() + line.textLength();
             index = next) {
            next = std::max(layout.nextCursorPosition(index), index + 1);
            // In right-to-left text the leading edge is the right one, hence the minimum and
            // maximum below.
            const float leading = float(line.cursorToX(index, QTextLine::Leading)) - start;
            const float trailing = float(line.cursorToX(index, QTextLine::Trailing)) - start;
            cells.push_back({RunAt(index), index, number, std::min(leading, trailing) / EM,
                             std::max(leading, trailing) / EM});
            // Spaces, sprites' places and invisible format characters get a cell but no glyph.
            if (text[index].isSpace() || text[index].category() == QChar::Other_Format)
                continue;

            for (const QGlyphRun& run : line.glyphRuns(index, next - index)) {
                const QList<quint32> indexes = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                GlyphAtlas::Face& face = GlyphAtlas::FaceOf(run.rawFont());
                for (qsizetype i = 0; i < indexes.size(); ++i) {
                    const Vector2 pen{(float(positions[i].x()) - start) / EM,
                                      float(positions[i].y() - line.y() - line.ascent()) / EM};
                    // Each character of a ligature yields the same glyph at the same pen, so only
                    // the first keeps it. The line is compared too, because pens start anew on
                    // each: two lines that are both just "A" would otherwise lose one.
                    const bool restOfLigature = !glyphs.empty() && glyphs.back().Index == indexes[i] &&
                                                glyphs.back().Pen == pen &&
                                                cells[glyphs.back().Cell].Line == number;
                    if (!restOfLigature)
                        glyphs.push_back({int(cells.size()) - 1, &face, indexes[i], pen,
                                          float(run.rawFont().pixelSize()) / EM});
                }
            }
        }
    }
}

int TextBlock::RunAt(int textIndex) const
{
    // Finds the first end beyond the index. With ends 2 and 5, index 1 is in run 0 and index 2 in
    // run 1; an empty run is passed over, and an index past the text gives the number of runs.
    return int(std::ranges::upper_bound(runEnds, textIndex) - runEnds.begin());
}

float TextBlock::WidthOfSprite(int run) const
{
    // A missing sprite takes a square's room. One of 64 by 32 has an aspect of 2, and so takes
    // twice SPRITE_HEIGHT plus 0.12, times the scale.
    const float aspect = sprites[run] ? sprites[run]->Size().X / sprites[run]->Size().Y : 1;
    return (SPRITE_HEIGHT * aspect + 2 * SPRITE_MARGIN) * runs[run].Attributes.Scale;
}

} // namespace Tovrik
