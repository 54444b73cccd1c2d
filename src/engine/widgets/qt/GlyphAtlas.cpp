#include "engine/widgets/qt/GlyphAtlas.h"

#include <QtGui/QPainterPath>

namespace Tovrik {
namespace {

/// Curves are turned into lines at this many times the atlas's size, so that large text stays smooth.
constexpr qreal FLATTENING = 6;
constexpr int SPREAD = GlyphAtlas::SPREAD;

/// The distance from each texel's centre to the nearest edge of a shape, and which side it lies on.
class DistanceField {
public:
    explicit DistanceField(QSize size)
        : width(size.width()), height(size.height()), squares(width * height, float(SPREAD * SPREAD)),
          crossings(width * height)
    {}

    void AddEdge(QPointF from, QPointF to)
    {
        const float ax = float(from.x()) - 0.5f, ay = float(from.y()) - 0.5f;
        const float bx = float(to.x()) - 0.5f, by = float(to.y()) - 0.5f;
        const float dx = bx - ax, dy = by - ay;
        const float lengthSquared = dx * dx + dy * dy;
        if (lengthSquared == 0)
            return;
        const int left = std::max(int(std::min(ax, bx)) - SPREAD, 0);
        const int right = std::min(int(std::max(ax, bx)) + SPREAD + 1, width - 1);
        const int top = std::max(int(std::min(ay, by)) - SPREAD, 0);
        const int bottom = std::min(int(std::max(ay, by)) + SPREAD + 1, height - 1);
        for (int y = top; y <= bottom; ++y) {
            float* row = squares.data() + y * width;
            const float py = y - ay;
            for (int x = left; x <= right; ++x) {
                const float px = x - ax;
                float t = (px * dx + py * dy) / lengthSquared;
                t = t < 0 ? 0 : t > 1 ? 1 : t;
                const float square = (px - t * dx) * (px - t * dx) + (py - t * dy) * (py - t * dy);
                if (square < row[x])
                    row[x] = square;
            }
            if ((ay <= y) != (by <= y))
                ++crossings[y * width + std::clamp(int(std::ceil(ax + dx * py / dy)), 0, width - 1)];
        }
    }

    void Write(QImage& page, QPoint corner) const
    {
        for (int y = 0; y < height; ++y) {
            uchar* row = page.scanLine(corner.y() + y) + corner.x();
            int crossed = 0;
            for (int x = 0; x < width; ++x) {
                crossed += crossings[y * width + x];
                const float distance = std::sqrt(squares[y * width + x]) * (crossed % 2 ? 1 : -1);
                row[x] = static_cast<uchar>(127.5f + distance * 127.5f / SPREAD + 0.49f);
            }
        }
    }

private:
    int width;
    int height;
    std::vector<float> squares;
    std::vector<int> crossings;
};

} // namespace

GlyphAtlas::Face::Face(const QRawFont& font) : font(font), digits(font.glyphIndexesForString("0123456789")) {}

const GlyphAtlas::Glyph& GlyphAtlas::Face::At(quint32 index)
{
    const auto [entry, added] = glyphs.try_emplace(index);
    if (added) {
        const qreal scale = FLATTENING * EM / font.pixelSize();
        QPainterPath outline = QTransform::fromScale(scale, scale).map(font.pathForGlyph(index));
        outline.setFillRule(Qt::WindingFill);
        // Strokes that overlap are merged, or their hidden edges would show as seams.
        entry->second =
            Shared().Add(QTransform::fromScale(1 / FLATTENING, 1 / FLATTENING).map(outline.simplified()));
        const QList<QPointF> advances = font.advancesForGlyphIndexes({index}, QRawFont::UseDesignMetrics);
        entry->second.Advance = float(advances.value(0).x() / font.pixelSize());
    }
    return entry->second;
}

GlyphAtlas& GlyphAtlas::Shared()
{
    // Never destroyed: its fonts must not be released after Qt has shut down.
    static GlyphAtlas& atlas = *new GlyphAtlas;
    return atlas;
}

GlyphAtlas::Face& GlyphAtlas::FaceOf(const QRawFont& font)
{
    GlyphAtlas& atlas = Shared();
    for (const auto& [known, face] : atlas.sizedFaces)
        if (known == font)
            return *face;
    const QString name =
        QString("%1/%2/%3/%4").arg(font.familyName(), font.styleName()).arg(font.weight()).arg(font.style());
    Face& face = atlas.faces.try_emplace(name, font).first->second;
    atlas.sizedFaces.emplace_back(font, &face);
    return face;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const QPainterPath& outline)
{
    const QRect box = outline.boundingRect().toAlignedRect().adjusted(-SPREAD, -SPREAD, SPREAD, SPREAD);
    if (outline.isEmpty() || box.width() > PAGE_SIZE || box.height() > PAGE_SIZE)
        return {};

    DistanceField field(box.size());
    for (const QPolygonF& loop : outline.toSubpathPolygons(QTransform::fromTranslate(-box.x(), -box.y())))
        for (qsizetype i = 0; i < loop.size(); ++i)
            field.AddEdge(loop[i], loop[(i + 1) % loop.size()]);
    const QPoint corner = Reserve(box.size());
    field.Write(page->Pixels, corner);
    ++page->Version;

    const float width = float(box.width()), height = float(box.height());
    return {page,
            {float(box.x()) / EM, -(box.y() + height) / EM, width / EM, height / EM},
            {float(corner.x()) / PAGE_SIZE, 1 - (corner.y() + height) / PAGE_SIZE, width / PAGE_SIZE,
             height / PAGE_SIZE}};
}

QPoint GlyphAtlas::Reserve(QSize size)
{
    if (cursor.x() + size.width() > PAGE_SIZE)
        cursor = {0, cursor.y() + std::exchange(shelfHeight, 0)};
    if (!page || cursor.y() + size.height() > PAGE_SIZE) {
        page = std::make_shared<Texture>(Texture{QImage(PAGE_SIZE, PAGE_SIZE, QImage::Format_Alpha8)});
        page->Pixels.fill(0);
        cursor = {};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.height());
    return std::exchange(cursor, cursor + QPoint(size.width(), 0));
}

} // namespace Tovrik
