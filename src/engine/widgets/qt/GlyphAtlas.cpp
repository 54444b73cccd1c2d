/*
 * Draws glyphs as signed distance fields, packs them into square pages and keeps those pages in a
 * file between runs. FaceOf finds the typeface, Face::At draws a glyph on its first request, and
 * Add has DistanceField measure it and write it where Reserve found room. All of this works on the
 * one atlas of Shared, whose page, cursor and shelfHeight tell where the next glyph goes. Restore
 * has an effect only on an empty atlas, so it belongs before the first glyph; FaceOf then moves
 * restored glyphs into their face.
 */
#include "engine/widgets/qt/GlyphAtlas.h"

#include "engine/Files.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDataStream>
#include <QtCore/QIODevice>
#include <QtGui/QPainterPath>

#include <zlib.h>

#include <cstring>

namespace Tovrik {
namespace {

/// Curves are turned into lines at this many times the atlas's size, so that large text stays smooth.
constexpr qreal FLATTENING = 6;
constexpr int SPREAD = GlyphAtlas::SPREAD;

/// The distance from each texel's centre to the nearest edge of a shape, and which side it lies on.
class DistanceField {
public:
    // Squares start at SPREAD squared, 196, so a texel that no edge comes near ends at the full
    // distance of 14.
    explicit DistanceField(QSize size)
        : width(size.width()), height(size.height()),
          squares(static_cast<std::size_t>(width) * height, float(SPREAD * SPREAD)),
          crossings(static_cast<std::size_t>(width) * height)
    {}

    void AddEdge(QPointF from, QPointF to)
    {
        // Half a texel is taken off so that the centre of texel x, at x + 0.5, falls on the whole
        // number x.
        const float ax = float(from.x()) - 0.5f, ay = float(from.y()) - 0.5f;
        const float bx = float(to.x()) - 0.5f, by = float(to.y()) - 0.5f;
        const float dx = bx - ax, dy = by - ay;
        const float lengthSquared = dx * dx + dy * dy;
        // A loop whose last point repeats its first gives such an edge, which would divide by zero
        // below.
        if (lengthSquared == 0)
            return;
        const int left = std::max(int(std::min(ax, bx)) - SPREAD, 0);
        const int right = std::min(int(std::max(ax, bx)) + SPREAD + 1, width - 1);
        const int top = std::max(int(std::min(ay, by)) - SPREAD, 0);
        const int bottom = std::min(int(std::max(ay, by)) + SPREAD + 1, height - 1);
        for (int y = top; y <= bottom; ++y) {
            float* row = squares.data() + static_cast<std::ptrdiff_t>(y) * width;
            const float py = y - ay;
            for (int x = left; x <= right; ++x) {
                const float px = x - ax;
                float t = (px * dx + py * dy) / lengthSquared;
                t = t < 0 ? 0 : t > 1 ? 1 : t;
                const float square = (px - t * dx) * (px - t * dx) + (py - t * dy) * (py - t * dy);
                if (square < row[x])
                    row[x] = square;
            }
            // A row through a shared corner must count once: of edges from y 2 to 5 and 5 to 9,
            // row 5 crosses only the second. Level edges never pass the test, so dy is not zero
            // here. The crossing goes to the first texel centre at or right of it, 3.2 to column
            // 4.
            if ((ay <= y) != (by <= y))
                ++crossings[y * width + std::clamp(int(std::ceil(ax + dx * py / dy)), 0, width - 1)];
        }
    }

    // Sums each row's crossings from the left; an odd count means inside. An edge itself becomes
    // 127, 7 texels inside becomes 191, and 14 or more reaches 255 inside and 0 outside. The field
    // must fit on the page at `corner`, which Reserve sees to.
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

/// Computing the distance fields is a large part of a start, so the atlas is kept between runs. Any change to
/// how glyphs are drawn or laid out in the file needs another version.
constexpr quint32 KEPT_MAGIC = 0x546F5647; // "ToVG"
constexpr quint32 KEPT_VERSION = 1;

quint32 Crc(const QByteArray& bytes)
{
    return static_cast<quint32>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uInt>(bytes.size())));
}

QDataStream& operator<<(QDataStream& out, const Rect& rect)
{
    return out << rect.X << rect.Y << rect.Width << rect.Height;
}

QDataStream& operator>>(QDataStream& in, Rect& rect)
{
    return in >> rect.X >> rect.Y >> rect.Width >> rect.Height;
}

} // namespace

GlyphAtlas::Face::Face(const QRawFont& font) : font(font), digits(font.glyphIndexesForString("0123456789")) {}

const GlyphAtlas::Glyph& GlyphAtlas::Face::At(quint32 index)
{
    // The entry is kept even when Add returns no page, so a blank glyph is not drawn again.
    // References stay good as the table grows, since unordered_map does not move its elements.
    const auto [entry, added] = glyphs.try_emplace(index);
    if (added) {
        Shared().changed = true;
        // At a pixel size of 28 the scale is 12, which makes an em 336 units; the division by
        // FLATTENING after the merge brings it to the 56 texels of EM.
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

// Fonts seen before are found by comparison, which saves making the key. The pointers in
// sizedFaces stay good because std::map does not move its entries and no face is erased.
GlyphAtlas::Face& GlyphAtlas::FaceOf(const QRawFont& font)
{
    GlyphAtlas& atlas = Shared();
    for (const auto& [known, face] : atlas.sizedFaces)
        if (known == font)
            return *face;
    const QString name = KeyOf(font);
    const auto [entry, added] = atlas.faces.try_emplace(name, font);
    Face& face = entry->second;
    if (added)
        if (const auto kept = atlas.restored.find(name); kept != atlas.restored.end()) {
            face.glyphs = std::move(kept->second);
            atlas.restored.erase(kept);
        }
    atlas.sizedFaces.emplace_back(font, &face);
    return face;
}

// The size is left out, so one typeface has one Face whatever size it was asked for at.
QString GlyphAtlas::KeyOf(const QRawFont& font)
{
    // The header table holds the font file's checksum and the date it was made.
    const QByteArray file =
        QCryptographicHash::hash(font.fontTable("head"), QCryptographicHash::Sha1).toHex();
    return QString("%1/%2/%3/%4/%5")
        .arg(font.familyName(), font.styleName())
        .arg(font.weight())
        .arg(font.style())
        .arg(QString::fromLatin1(file));
}

void GlyphAtlas::Restore(const std::filesystem::path& file)
{
    GlyphAtlas& atlas = Shared();
    if (atlas.page || !atlas.restored.empty())
        return;
    if (const std::optional<std::string> bytes = Files::Read(file))
        if (!atlas.FromBytes(QByteArray::fromStdString(*bytes))) {
            // FromBytes may have filled some of these before it failed, so all go back to empty
            // and the next glyph opens a new page.
            atlas.restored.clear();
            atlas.page.reset();
            atlas.cursor = {};
            atlas.shelfHeight = 0;
        }
}

void GlyphAtlas::Keep(const std::filesystem::path& file)
{
    GlyphAtlas& atlas = Shared();
    // The flag is cleared before writing, so after a failed write the next attempt waits for
    // another new glyph.
    if (!std::exchange(atlas.changed, false))
        return;
    const QByteArray bytes = atlas.ToBytes();
    try {
        // A file that a crash leaves damaged fails its check and is built again, so the disk need not wait.
        Files::WriteCached(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                           Files::Flush::No);
    } catch (const std::filesystem::filesystem_error&) {
        // The next run only computes its glyphs again.
    }
}

QByteArray GlyphAtlas::ToBytes() const
{
    std::map<QString, const std::unordered_map<quint32, Glyph>*> tables;
    for (const auto& [name, face] : faces)
        tables[name] = &face.glyphs;
    // Faces not asked for in this run are written too, or their glyphs would be lost from the
    // file.
    for (const auto& [name, glyphs] : restored)
        tables.try_emplace(name, &glyphs);

    std::map<QString, std::vector<quint32>> order;
    for (const auto& [name, glyphs] : tables) {
        std::vector<quint32>& indexes = order[name];
        for (const auto& [index, glyph] : *glyphs)
            indexes.push_back(index);
        // The hash table's own order is not fixed; sorting makes the order in the file depend on
        // the glyphs alone.
        std::ranges::sort(indexes);
    }
    // Every page that a glyph lies on, the current one last, since new glyphs go there.
    std::vector<const Texture*> pages;
    for (const auto& [name, glyphs] : tables)
        for (const quint32 index : order[name])
            if (const Texture* on = glyphs->at(index).Page.get();
                on && on != page.get() && std::ranges::find(pages, on) == pages.end())
                pages.push_back(on);
    if (page)
        pages.push_back(page.get());
    const auto numberOf = [&](const std::shared_ptr<Texture>& glyphPage) {
        return glyphPage ? qint32(std::ranges::find(pages, glyphPage.get()) - pages.begin()) : qint32(-1);
    };

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << KEPT_MAGIC << KEPT_VERSION << qint32(PAGE_SIZE) << qint32(EM) << qint32(SPREAD) << FLATTENING
        << quint32(pages.size());
    for (const Texture* each : pages)
        out << QByteArray(reinterpret_cast<const char*>(each->Pixels.constBits()),
                          each->Pixels.sizeInBytes());
    out << cursor << qint32(shelfHeight) << quint32(tables.size());
    for (const auto& [name, glyphs] : tables) {
        out << name << quint32(glyphs->size());
        for (const quint32 index : order[name]) {
            const Glyph& glyph = glyphs->at(index);
            out << index << numberOf(glyph.Page) << glyph.Bounds << glyph.Uv << glyph.Advance;
        }
    }
    // The checksum is worked out before it is appended, so it covers all bytes but itself.
    out << Crc(bytes);
    return bytes;
}

bool GlyphAtlas::FromBytes(const QByteArray& bytes)
{
    if (bytes.size() < qsizetype(sizeof(quint32)))
        return false;
    const QByteArray body = bytes.first(bytes.size() - qsizetype(sizeof(quint32)));
    QDataStream crcIn(bytes.last(sizeof(quint32)));
    crcIn.setVersion(QDataStream::Qt_6_4);
    quint32 crc = 0;
    crcIn >> crc;
    if (crc != Crc(body))
        return false;

    QDataStream in(body);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, version = 0, pageCount = 0, faceCount = 0;
    qint32 pageSize = 0, em = 0, spread = 0, shelf = 0;
    qreal flattening = 0;
    in >> magic >> version >> pageSize >> em >> spread >> flattening >> pageCount;
    if (in.status() != QDataStream::Ok || magic != KEPT_MAGIC || version != KEPT_VERSION ||
        pageSize != PAGE_SIZE || em != EM || spread != SPREAD || flattening != FLATTENING)
        return false;
    std::vector<std::shared_ptr<Texture>> pages;
    // The loop stops at the first read error, so a wrong count cannot keep it running.
    for (quint32 i = 0; i < pageCount && in.status() == QDataStream::Ok; ++i) {
        QByteArray pixels;
        in >> pixels;
        auto kept = std::make_shared<Texture>(Texture{QImage(PAGE_SIZE, PAGE_SIZE, QImage::Format_Alpha8)});
        if (pixels.size() != kept->Pixels.sizeInBytes())
            return false;
        std::memcpy(kept->Pixels.bits(), pixels.constData(), static_cast<std::size_t>(pixels.size()));
        pages.push_back(std::move(kept));
    }
    in >> cursor >> shelf >> faceCount;
    for (quint32 i = 0; i < faceCount && in.status() == QDataStream::Ok; ++i) {
        QString name;
        quint32 glyphCount = 0;
        in >> name >> glyphCount;
        auto& glyphs = restored[name];
        for (quint32 g = 0; g < glyphCount && in.status() == QDataStream::Ok; ++g) {
            quint32 index = 0;
            qint32 number = 0;
            Glyph glyph;
            in >> index >> number >> glyph.Bounds >> glyph.Uv >> glyph.Advance;
            if (number >= qint32(pages.size()))
                return false;
            glyph.Page = number < 0 ? nullptr : pages[std::size_t(number)];
            glyphs.emplace(index, std::move(glyph));
        }
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return false;
    // ToBytes puts the page in use last, and cursor and shelfHeight belong to that one.
    page = pages.empty() ? nullptr : pages.back();
    shelfHeight = shelf;
    return true;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const QPainterPath& outline)
{
    const QRect box = outline.boundingRect().toAlignedRect().adjusted(-SPREAD, -SPREAD, SPREAD, SPREAD);
    // A glyph without ink or larger than a page gets a null Page, which LabelItem skips.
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
    // The outline has y downwards, while Bounds and Uv count upwards. A glyph 40 texels tall on
    // the baseline has box.y() at -54 and a height of 68, so Bounds starts at -14 / 56, or -0.25
    // em. On the top shelf its Uv starts at 1 - 68 / 1024.
    return {page,
            {float(box.x()) / EM, -(box.y() + height) / EM, width / EM, height / EM},
            {float(corner.x()) / PAGE_SIZE, 1 - (corner.y() + height) / PAGE_SIZE, width / PAGE_SIZE,
             height / PAGE_SIZE}};
}

// Fills shelves from left to right, each as tall as its tallest glyph. Neither side of `size` may
// exceed PAGE_SIZE, which Add has checked.
QPoint GlyphAtlas::Reserve(QSize size)
{
    // From x 1000 on a shelf 68 tall, a width of 58 would end at 1058, so the cursor moves to x 0
    // and 68 further down.
    if (cursor.x() + size.width() > PAGE_SIZE)
        cursor = {0, cursor.y() + std::exchange(shelfHeight, 0)};
    if (!page || cursor.y() + size.height() > PAGE_SIZE) {
        // The full page lives on through the glyphs that share it. A new QImage holds arbitrary
        // bytes, and zero stands for farthest outside.
        page = std::make_shared<Texture>(Texture{QImage(PAGE_SIZE, PAGE_SIZE, QImage::Format_Alpha8)});
        page->Pixels.fill(0);
        cursor = {};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.height());
    return std::exchange(cursor, cursor + QPoint(size.width(), 0));
}

} // namespace Tovrik
