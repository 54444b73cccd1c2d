/*
 * Lays out marked-up text, fits it to the item and builds its quads from atlas glyphs. Reshape
 * parses the text and gives the runs to `block`, Fit chooses the font size and line breaks, and
 * its Redraw leads to BuildBatches, which adds the glyphs and then the inline sprites. TrySize
 * records fittedSize, breakWidth and extent, which must match the block's current line breaks,
 * since StartOf and LinkAt read both. A static set holds the live labels for RefreshAll and
 * RedrawAll.
 */
#include "engine/widgets/qt/LabelItem.h"

#include "engine/widgets/MeshBuilders.h"

#include <QtCore/QScopedValueRollback>
#include <fmt/format.h>
#include <unordered_set>

namespace Tovrik {
namespace {

/// How far a text shrinks unless its template gives `minSize`.
constexpr float SMALLEST_SHARE = 0.6f;
// Between 24 and 40, six halvings leave the size within 16 / 64, or 0.25.
constexpr int FITTING_STEPS = 6;
/// Layouts round sizes, and a line is this many ems taller than its ink; neither is an overflow.
constexpr float SIZE_TOLERANCE = 0.75f;
constexpr float LEADING = 0.25f;

// 14 / 56, or 0.25 em: the field tells no distances beyond this.
constexpr float GLYPH_SPREAD = float(GlyphAtlas::SPREAD) / GlyphAtlas::EM;

enum class Coat { Shadow, Glow, Outline, Face };

/// How one coat of a glyph is cut from the distance field, in ems.
struct Stroke {
    Tovrik::Color Color;
    float Reach = 0;
    float Softness = 0;
    Vector2 Offset;
};

Stroke StrokeOf(Coat coat, const FontMaterial& look)
{
    const float outer = look.FaceDilate + look.OutlineWidth;
    switch (coat) {
    case Coat::Shadow: return {look.ShadowColor, outer, look.ShadowSoftness, look.ShadowOffset};
    case Coat::Glow: return {look.GlowColor, outer + look.GlowWidth / 2, look.GlowWidth / 2};
    case Coat::Outline:
        return {look.OutlineWidth > 0 ? look.OutlineColor : Color::Clear(), outer, look.OutlineSoftness};
    case Coat::Face: break;
    }
    return {look.FaceColor, look.FaceDilate};
}

/// `pen` has y upwards, and `em` is the glyph's font size.
void AddStroke(VertexBuffer& buffer, const GlyphAtlas::Glyph& glyph, const Stroke& stroke, Vector2 pen,
               float em, float pixelInEms)
{
    // The field levels off at the spread, so a wider coat is held to 0.23 em.
    const float reach = std::min(stroke.Reach, GLYPH_SPREAD - 0.02f);
    // Only as much of the spread is drawn as this coat covers.
    const float trim = std::max(GLYPH_SPREAD - reach - stroke.Softness - pixelInEms, 0.0f);
    // The same trim as a share of the page, or the glyph would be stretched: 0.1 em is 5.6 texels
    // of 1024.
    const float uvTrim = trim * GlyphAtlas::EM / GlyphAtlas::PAGE_SIZE;
    const Rect& box = glyph.Bounds;
    const Rect& uv = glyph.Uv;
    const float x = pen.X + stroke.Offset.X * em;
    const float y = pen.Y + stroke.Offset.Y * em;
    buffer.AddQuad({x + (box.X + trim) * em, y + (box.Y + trim) * em},
                   {x + (box.Right() - trim) * em, y + (box.Top() - trim) * em}, stroke.Color,
                   {uv.X + uvTrim, uv.Y + uvTrim}, {uv.Right() - uvTrim, uv.Top() - uvTrim});
    // X is the field's level at the coat's edge and Y its softness in levels: a reach of 0.05
    // gives 0.4, a softness of 0.1 gives 0.2.
    const Vector2 edge{GlyphAtlas::LevelAt(reach), 0.5f - GlyphAtlas::LevelAt(stroke.Softness)};
    for (Vertex& corner : std::span(buffer.Vertices).last(4))
        corner.Uv1 = edge;
}

/// Tells effect shaders about the last quad: whether a tag coloured it, its place, and whether it is a face.
void MarkQuad(VertexBuffer& buffer, bool tagged, int character, bool face)
{
    for (Vertex& corner : std::span(buffer.Vertices).last(4)) {
        corner.Uv2 = {float(tagged), float(character)};
        corner.Uv3 = {float(face), 0};
    }
}

std::unordered_set<LabelItem*>& AllLabels()
{
    static auto& labels = *new std::unordered_set<LabelItem*>;
    return labels;
}

} // namespace

LabelItem::LabelItem(QQuickItem* parent) : GraphicItem(parent)
{
    AllLabels().insert(this);
}

LabelItem::~LabelItem()
{
    AllLabels().erase(this);
}

void LabelItem::RefreshAll()
{
    // Reshape sends change signals, whose handlers may create or destroy labels, so this goes over
    // a copy that notices deleted ones.
    const std::vector<QPointer<LabelItem>> labels(AllLabels().begin(), AllLabels().end());
    for (const QPointer<LabelItem>& label : labels) {
        if (label) {
            label->block.Forget();
            label->Reshape();
        }
    }
}

void LabelItem::RedrawAll()
{
    for (LabelItem* label : AllLabels())
        label->Redraw();
}

void LabelItem::componentComplete()
{
    GraphicItem::componentComplete();
    Reshape();
}

void LabelItem::geometryChange(const QRectF& now, const QRectF& before)
{
    GraphicItem::geometryChange(now, before);
    if (now.size() != before.size())
        Fit();
}

void LabelItem::Reshape()
{
    // While QML is still setting properties nothing is shaped; componentComplete does it once.
    if (!isComponentComplete())
        return;
    std::vector<TextRun> runs =
        ParseMarkup(text().toStdString(), float(size()), RichText::DefaultStyleSheet());
    std::vector<std::shared_ptr<Sprite>> sprites(runs.size());
    std::string plain;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        plain += runs[i].Text;
        if (runs[i].Sprite.empty())
            continue;
        EngineLog::Guard("Finding an inline sprite", [&] {
            // The label's own lookup goes first, then the shared one. Without either the entry
            // stays null and AddSprites passes over it.
            sprites[i] = Sprites ? Sprites(runs[i].Sprite) : nullptr;
            if (!sprites[i] && !(sprites[i] = RichText::FindSprite(runs[i].Sprite)))
                EngineLog::Warning(fmt::format("There is no inline sprite [{}]", runs[i].Sprite));
        });
    }
    block.SetText(
        std::move(runs), std::move(sprites),
        {font().toStdString(), float(letterSpacing()), float(lineHeight()), tabular(), uppercase()});
    Fit();
    set_plainText(QString::fromStdString(plain));
}

float LabelItem::WrapWidth(float fontSize) const
{
    return wrap() && width() > 0 ? (float(width()) + SIZE_TOLERANCE) / fontSize : TextBlock::UNLIMITED;
}

// Leaves the block, fittedSize, breakWidth and extent at this trial even when it does not fit, so
// the last call decides what is drawn. In height, 2.5 ems at size 20 need 2.25 * 20 = 45, which a
// height of 44.5 still takes.
bool LabelItem::TrySize(float fontSize, bool breaking)
{
    fittedSize = fontSize;
    breakWidth = breaking ? WrapWidth(fontSize) : TextBlock::UNLIMITED;
    extent = block.Break(breakWidth);
    // A box that has no size yet is waiting for its layout.
    return (width() <= 0 || extent.X * fontSize <= width() + SIZE_TOLERANCE + 0.01) &&
           (height() <= 0 || (extent.Y - LEADING) * fontSize <= height() + SIZE_TOLERANCE);
}

bool LabelItem::Shrink(bool breaking)
{
    const float full = float(size());
    bool fits = TrySize(full, breaking);
    if (!fits && autoSize()) {
        float low = minSize() > 0 ? std::min(float(minSize()), full) : full * SMALLEST_SHARE;
        float high = full;
        // If even the smallest size is too large, the search is skipped and the text overflows at
        // that size.
        fits = TrySize(low, breaking);
        // `low` is known to fit and `high` is not: between 24 and 40, a fit at 32 makes 36 the
        // next trial.
        for (int step = 0; fits && step < FITTING_STEPS; ++step) {
            const float middle = (low + high) / 2;
            (TrySize(middle, breaking) ? low : high) = middle;
        }
        // The last trial may have been a middle that did not fit.
        TrySize(low, breaking);
    }
    return fits;
}

void LabelItem::Fit()
{
    // Setting the implicit size can come back here through geometryChange, and a size of zero
    // would be divided by.
    if (!isComponentComplete() || measuring || size() <= 0)
        return;
    const float full = float(size());
    {
        // The implicit size may resize the item, and the width decides the implicit height.
        const QScopedValueRollback guard(measuring, true);
        // Measured at the full size and not the fitted one, so shrinking the text does not shrink
        // the item.
        setImplicitWidth(std::ceil(block.UnbrokenSize().X * full));
        setImplicitHeight(std::ceil(block.Break(WrapWidth(full)).Y * full - 0.01f));
    }

    // First tries smaller sizes on unbroken lines; if that fails, Shrink starts again from the
    // full size with wrapping.
    bool fits = wrap() && shrinkBeforeWrapping() && autoSize() && Shrink(false);
    if (!fits)
        fits = Shrink(wrap());
    Redraw();
    set_overflows(!fits && !block.Runs().empty());
    set_contentWidth(extent.X * fittedSize);
    set_contentHeight(extent.Y * fittedSize);
}

Vector2 LabelItem::PreferredSize(float maxWidth)
{
    const float full = float(size());
    const Vector2 preferred = block.Break(wrap() ? maxWidth / full : TextBlock::UNLIMITED) * full;
    // Puts back the line breaks that drawing and LinkAt rely on.
    block.Break(breakWidth);
    return {std::ceil(preferred.X), std::ceil(preferred.Y - 0.01f)};
}

Vector2 LabelItem::StartOf(int line) const
{
    const auto share = [](int alignment, int start, int end) {
        return alignment & start ? 0 : alignment & end ? 1 : 0.5f;
    };
    const TextBlock::Line& placed = block.Lines()[line];
    // Spare room is negative when the text overflows, so centred text spills over on both sides
    // alike. With 80 to spare, right alignment starts at 80 and centring at 40.
    const Vector2 spare{float(width()) - placed.Width * fittedSize, float(height()) - extent.Y * fittedSize};
    return {spare.X * share(horizontalAlignment(), Qt::AlignLeft, Qt::AlignRight),
            spare.Y * share(verticalAlignment(), Qt::AlignTop, Qt::AlignBottom) +
                placed.Baseline * fittedSize};
}

std::optional<std::string> LabelItem::LinkAt(Vector2 point)
{
    for (const TextBlock::Cell& cell : block.Cells()) {
        const std::optional<std::string>& link = block.Runs()[cell.Run].Attributes.Link;
        if (!link)
            continue;
        const TextBlock::Line& line = block.Lines()[cell.Line];
        const Rect box{cell.Left, line.Top - line.Baseline, cell.Right - cell.Left, line.Bottom - line.Top};
        if (box.Contains((point - StartOf(cell.Line)) / fittedSize))
            return link;
    }
    return std::nullopt;
}

QString LabelItem::missingGlyphs()
{
    return block.MissingCharacters();
}

FontMaterial LabelItem::BaseMaterial() const
{
    if (OwnMaterial)
        return *OwnMaterial;
    // Divided by the template's size, not the fitted one, so effects shrink with the text: a width
    // of 2 at size 40 is 0.05 em, or 1.5 once fitted to 30.
    const float em = float(size());
    return {.OutlineColor = FromQt(outlineColor()),
            .OutlineWidth = float(outlineWidth()) / em,
            .ShadowColor = FromQt(shadowColor()),
            .ShadowOffset = {float(shadowOffset().x()) / em, -float(shadowOffset().y()) / em},
            .ShadowSoftness = float(shadowBlur()) / em};
}

void LabelItem::BuildBatches(Graphic& graphic, std::vector<DrawBatch>& batches)
{
    if (fittedSize <= 0)
        return;
    AddGlyphs(graphic, batches);
    AddSprites(batches);
}

/// Each coat is drawn for the whole text before the next, so that no outline covers a neighbour's face.
void LabelItem::AddGlyphs(const Graphic& graphic, std::vector<DrawBatch>& batches)
{
    const Color own = FromQt(color());
    std::vector<FontMaterial> looks;
    for (const TextRun& run : block.Runs()) {
        const std::shared_ptr<const FontMaterial> named = RichText::FindMaterial(run.Attributes.Material);
        FontMaterial& look = looks.emplace_back(named ? *named : BaseMaterial());
        // A tag's colour wins, then a named material's, then the label's. The label's alpha is
        // left out because every coat is multiplied by it further down.
        look.FaceColor =
            run.Attributes.Color.value_or(named ? look.FaceColor : look.FaceColor * own.WithAlpha(1));
    }
    std::vector<Vector2> starts;
    starts.reserve(block.Lines().size());
    for (int line = 0; line < std::ssize(block.Lines()); ++line)
        starts.push_back(StartOf(line));
    const std::vector<TextBlock::Cell>& cells = block.Cells();
    const float pixel = 1 / PixelsPerUnit();

    for (const Coat coat : {Coat::Shadow, Coat::Glow, Coat::Outline, Coat::Face}) {
        // A coat may go on in the last batch of the one before, but not in earlier ones, or it
        // would lie beneath. After outlines on pages A and B, a face on B joins the second batch
        // and a face on A opens a third.
        const std::size_t firstBatch = batches.empty() ? 0 : batches.size() - 1;
        for (const TextBlock::PlacedGlyph& placed : block.Glyphs()) {
            const TextBlock::Cell& cell = cells[placed.Cell];
            Stroke stroke = StrokeOf(coat, looks[cell.Run]);
            // The other coats fade with the face: a face alpha of 0.5 under a label alpha of 0.5
            // leaves an opaque outline at 0.25.
            stroke.Color.A *= own.A * (coat == Coat::Face ? 1 : looks[cell.Run].FaceColor.A);
            if (stroke.Color.A <= 0 || placed.Cell >= visibleCharacters())
                continue;

            const GlyphAtlas::Glyph& shaped = placed.Face->At(placed.Index);
            const int digit = block.DigitIn(cell);
            const GlyphAtlas::Glyph& glyph = digit < 0 ? shaped : placed.Face->Digit(digit);
            if (!glyph.Page)
                continue;

            std::size_t batch = firstBatch;
            while (batch < batches.size() && batches[batch].Textures[0] != glyph.Page)
                ++batch;
            if (batch == batches.size())
                batches.push_back(BatchFor(graphic.GetMaterial().get(), graphic.DefaultShader(), glyph.Page));

            const float em = fittedSize * placed.Scale;
            const Vector2 pen = starts[cell.Line] + placed.Pen * fittedSize;
            const TextAttributes& tags = block.Runs()[cell.Run].Attributes;
            VertexBuffer& buffer = batches[batch].Triangles;
            // A digit is centred in the advance of the glyph it replaces: 0.4 em within 0.6 em
            // moves right by 0.1 em. The mesh has y upwards, so the pen's y is negated.
            AddStroke(buffer, glyph, stroke, {pen.X + (shaped.Advance - glyph.Advance) / 2 * em, -pen.Y}, em,
                      pixel / em);
            if (graphic.GetMaterial())
                MarkQuad(buffer, tags.Color || !tags.Material.empty(), placed.Cell, coat == Coat::Face);
        }
    }
}

void LabelItem::AddSprites(std::vector<DrawBatch>& batches)
{
    const std::vector<TextBlock::Cell>& cells = block.Cells();
    for (int index = 0; index < std::min<int>(cells.size(), visibleCharacters()); ++index) {
        const TextBlock::Cell& cell = cells[index];
        const std::shared_ptr<Sprite>& sprite = block.SpriteOf(cell.Run);
        if (!sprite)
            continue;
        const TextAttributes& tags = block.Runs()[cell.Run].Attributes;
        const float em = fittedSize * tags.Scale;
        const Vector2 start = StartOf(cell.Line);
        // Centred on half the capitals' height, counted upwards from the baseline.
        const Rect room{start.X + cell.Left * fittedSize,
                        -start.Y + (TextBlock::CAP_HEIGHT - TextBlock::SPRITE_HEIGHT) / 2 * em,
                        (cell.Right - cell.Left) * fittedSize, TextBlock::SPRITE_HEIGHT * em};
        const Rect box = MeshBuilders::FitInside(room, sprite->Size());

        batches.push_back(BatchFor(SpriteMaterial.get(), "UI/Default",
                                   sprite->Picture().Rasterize(box.Size() * PixelsPerUnit())));
        // White keeps the sprite's own colours; only the label's alpha applies.
        batches.back().Triangles.AddQuad(box, Color::White().WithAlpha(color().alphaF()));
        MarkQuad(batches.back().Triangles, tags.Color.has_value(), index, false);
    }
}

} // namespace Tovrik
