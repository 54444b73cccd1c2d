/*
 * Turns picture bytes into a size, a border and, on demand, pixels. A SpritePicture tells bitmaps
 * from SVGs by their first bytes; for an SVG it reads only the root element at first. Rasterize
 * rounds the wanted size up, looks among the few textures it holds, and calls Draw on a miss. Draw
 * scales a bitmap directly, while an SVG is first looked up in the cache folder and stored there
 * once drawn. Sprite is the outer face of this, and its AlphaAt takes its pixels by the same path.
 */
#include "engine/widgets/Sprite.h"

#include "engine/Files.h"
#include "engine/Folders.h"
#include "engine/PackagedResources.h"
#include "engine/widgets/qt/Texture.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QtEndian>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>
#include <fmt/format.h>

#include <zlib.h>

#include <cstring>

namespace Tovrik {
namespace {

constexpr std::size_t SIZES_KEPT = 5;
constexpr float LONGEST_SIDE = 4096;
constexpr float SIZES_PER_DOUBLING = 5;

// Rounds up to a ladder of sizes, each about 15% above the last, so that a picture that grows
// smoothly is not redrawn for each pixel of growth. For 100 pixels, log2 is 6.64, times 5 is 33.2,
// rounded up 34, and 2 to the power 34 / 5 gives 112. Results lie between 4 and 4096.
int RoundUpSize(float pixels)
{
    const float step = std::ceil(std::log2(pixels > 4 ? pixels : 4.0f) * SIZES_PER_DOUBLING);
    return static_cast<int>(std::min(std::ceil(std::exp2(step / SIZES_PER_DOUBLING)), LONGEST_SIDE));
}

// Drawing an SVG is among the slowest parts of a start, so each size drawn is kept in the cache folder for
// the starts that follow: its pixels as they are in memory, then their CRC-32, under the hash of the SVG and
// the version of Qt that drew it. Another layout of the file needs another version.
constexpr int DRAWN_PICTURE_VERSION = 1;

/// Past this the kept pictures are all dropped, once at the first drawing of a start, and kept anew as they
/// are drawn.
constexpr std::uintmax_t DRAWN_PICTURES_BYTES = 128u << 20;

std::filesystem::path DrawnPictureFolder()
{
    std::filesystem::path folder = Folders::Cache() / "pictures";
    static bool trimmed = false;
    // The flag is set before the folder is measured, so a failure there does not bring the scan
    // back at the next picture. A folder that does not exist yet counts as empty, and entries
    // whose size cannot be read are passed over.
    if (!std::exchange(trimmed, true)) {
        std::error_code ignored;
        std::uintmax_t bytes = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
            if (const std::uintmax_t size = entry.file_size(ignored); !ignored)
                bytes += size;
        if (bytes > DRAWN_PICTURES_BYTES)
            std::filesystem::remove_all(folder, ignored);
    }
    return folder;
}

/// Nothing when the cache folder cannot be made, which the game tells the player.
std::optional<std::filesystem::path> DrawnPictureFile(const QByteArray& svgHash, QSize size)
{
    std::filesystem::path folder;
    try {
        folder = DrawnPictureFolder();
    } catch (const std::filesystem::filesystem_error&) {
        return std::nullopt;
    }
    return folder / fmt::format("{}-{}x{}-qt{}-v{}.argb", svgHash.toHex().toStdString(), size.width(),
                                size.height(), qVersion(), DRAWN_PICTURE_VERSION);
}

std::uint32_t Crc(const char* bytes, std::size_t length)
{
    // The narrowing is harmless for drawn pictures: the largest, 4096 by 4096 at four bytes a
    // pixel, has 64 MiB.
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes), static_cast<uInt>(length)));
}

/// Nothing if the file is missing or is not whole.
std::optional<QImage> ReadDrawnPicture(const std::filesystem::path& file, QSize size)
{
    const std::optional<std::string> stored = Files::Read(file);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const auto length = static_cast<std::size_t>(image.sizeInBytes());
    // The length is compared first, because the checksum is read from just behind the pixels and a
    // shorter file would be read past its end. A picture of 112 by 112 needs 50176 bytes of pixels
    // and 4 of checksum, 50180 in all.
    if (!stored || stored->size() != length + sizeof(std::uint32_t) ||
        qFromLittleEndian<std::uint32_t>(stored->data() + length) != Crc(stored->data(), length))
        return std::nullopt;
    std::memcpy(image.bits(), stored->data(), length);
    return image;
}

void KeepDrawnPicture(const std::filesystem::path& file, const QImage& image)
{
    const auto length = static_cast<std::size_t>(image.sizeInBytes());
    std::string bytes(reinterpret_cast<const char*>(image.constBits()), length);
    bytes.resize(length + sizeof(std::uint32_t));
    // The checksum covers only the pixels before it, and its byte order is fixed to match what
    // ReadDrawnPicture expects.
    qToLittleEndian(Crc(bytes.data(), length), bytes.data() + length);
    try {
        // A picture that a crash leaves damaged fails its check and is drawn again, so the disk need not
        // wait.
        Files::WriteCached(file, bytes, Files::Flush::No);
    } catch (const std::filesystem::filesystem_error&) {
        // Without the cache, the next start only draws the picture again.
    }
}

std::vector<float> Numbers(QStringView text)
{
    std::vector<float> numbers;
    // Commas and spaces both separate, so "10px, 20" gives 10 and 20. A word that is no number
    // still counts, as 0: "100%" gives a single 0, which ReadSvgRoot then turns down as a width.
    for (const QString& word : text.toString().remove("px").replace(',', ' ').split(' ', Qt::SkipEmptyParts))
        numbers.push_back(word.toFloat());
    return numbers;
}

} // namespace

const std::shared_ptr<Texture>& Texture::White()
{
    static const std::shared_ptr<Texture> white = [] {
        QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
        pixel.fill(Qt::white);
        return std::make_shared<Texture>(Texture{pixel});
    }();
    return white;
}

SpritePicture::SpritePicture(std::string_view bytes, std::string_view name)
{
    const QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // Whatever starts with neither signature is taken for an SVG, and ReadSvgRoot decides whether
    // it is one.
    const char* format = bytes.starts_with("\x89PNG")    ? "PNG"
                         : bytes.starts_with("\xFF\xD8") ? "JPEG"
                                                         : nullptr;
    if (format) {
        bitmap = QImage::fromData(data, format).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        Size = {float(bitmap.width()), float(bitmap.height())};
    } else {
        svg = data;
    }
    if (format ? bitmap.isNull() : !ReadSvgRoot())
        throw std::runtime_error(fmt::format("Sprite [{}] is no SVG, PNG or JPEG picture", name));
}

/// The rest of the file is only read when the picture is drawn, which many never are.
bool SpritePicture::ReadSvgRoot()
{
    QXmlStreamReader reader(svg);
    if (!reader.readNextStartElement() || reader.name() != u"svg")
        return false;
    const QXmlStreamAttributes root = reader.attributes();
    const std::vector<float> width = Numbers(root.value("width"));
    const std::vector<float> height = Numbers(root.value("height"));
    const std::vector<float> view = Numbers(root.value("viewBox"));
    // Both sides must be plain positive numbers; otherwise the third and fourth numbers of the
    // view box, its width and height, stand in for them.
    if (width.size() == 1 && height.size() == 1 && width[0] > 0 && height[0] > 0)
        Size = {width[0], height[0]};
    else if (view.size() == 4)
        Size = {view[2], view[3]};

    // The attribute runs left, top, right, bottom, unlike the fields of Insets: "1 2 3 4" makes
    // Top 2 and Bottom 4. With any other count than one or four, the border is left as it was.
    const std::vector<float> border = Numbers(root.value("data-border"));
    if (border.size() == 1)
        Border = {border[0], border[0], border[0], border[0]};
    else if (border.size() == 4)
        Border = {.Left = border[0], .Bottom = border[3], .Right = border[2], .Top = border[1]};
    return Size.X > 0 && Size.Y > 0;
}

std::shared_ptr<Texture> SpritePicture::Rasterize(Vector2 pixels)
{
    QSize size(RoundUpSize(pixels.X), RoundUpSize(pixels.Y));
    // A bitmap gains nothing from being enlarged here, so each side stops at its own: one of 60 by
    // 200 asked for at 100 by 100 becomes 60 by 112.
    if (!bitmap.isNull())
        size = size.boundedTo(bitmap.size());

    const auto found =
        std::ranges::find(rasters, size, [](const auto& raster) { return raster->Pixels.size(); });
    // The list runs from the least to the most recently used. A hit moves to the back, so A B C
    // becomes B C A when A is wanted, and a miss with a full list drops the front. Whoever still
    // holds a dropped texture keeps it alive.
    if (found != rasters.end()) {
        std::rotate(found, found + 1, rasters.end());
    } else {
        if (rasters.size() == SIZES_KEPT)
            rasters.erase(rasters.begin());
        rasters.push_back(std::make_shared<Texture>(Texture{Draw(size)}));
    }
    return rasters.back();
}

QImage SpritePicture::Draw(QSize size) const
{
    if (!bitmap.isNull())
        return bitmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Hashed at the first drawing and then remembered, since the bytes stay the same for each
    // size.
    if (svgHash.isEmpty())
        svgHash = QCryptographicHash::hash(svg, QCryptographicHash::Sha256);
    const std::optional<std::filesystem::path> file = DrawnPictureFile(svgHash, size);
    if (std::optional<QImage> kept = file ? ReadDrawnPicture(*file, size) : std::nullopt)
        return *std::move(kept);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and an SVG need not cover all of them.
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image is stored and returned.
        QPainter painter(&image);
        QSvgRenderer(svg).render(&painter, image.rect());
    }
    if (file)
        KeepDrawnPicture(*file, image);
    return image;
}

Sprite::Sprite(std::string name, std::unique_ptr<SpritePicture> picture)
    : name(std::move(name)), picture(std::move(picture))
{}

// Defined here because the header only declares SpritePicture, and deleting one needs its full
// type.
Sprite::~Sprite() = default;

std::shared_ptr<Sprite> Sprite::Load(std::string_view path)
{
    return PackagedResources::Load<Sprite>(path);
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::string_view bytes, std::string_view name)
{
    // Keeps what follows the last slash: "icons/star" becomes "star". Without a slash, rfind gives
    // npos, which wraps to 0 when 1 is added, so the whole name stays. The error message still
    // gets the full name.
    return std::make_shared<Sprite>(std::string(name.substr(name.rfind('/') + 1)),
                                    std::make_unique<SpritePicture>(bytes, name));
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::filesystem::path& file)
{
    return FromBytes(Files::Read(file).value_or(""), file.stem().string());
}

std::shared_ptr<Sprite> Sprite::FromAsset(const Asset& asset)
{
    return FromBytes(asset.Bytes, asset.Name);
}

Vector2 Sprite::Size() const
{
    return picture->Size;
}

Insets Sprite::Border() const
{
    return picture->Border;
}

float Sprite::AlphaAt(Vector2 uv) const
{
    // This raster takes a place among the sizes kept and can push another out.
    const std::shared_ptr<Texture> raster = picture->Rasterize(Size());
    const QImage& image = raster->Pixels;
    // Blends the four nearest pixels. Pixel centres lie at halves, so in a row of 4, a U of 0.5
    // gives 1.5, midway between columns 1 and 2. The clamp gives points outside the picture the
    // opacity of its edge, and keeps the rounded-up column and row inside the image.
    const float x = std::clamp(uv.X * image.width() - 0.5f, 0.0f, image.width() - 1.0f);
    // V counts from the bottom and rows from the top, hence the flip.
    const float y = std::clamp((1 - uv.Y) * image.height() - 0.5f, 0.0f, image.height() - 1.0f);
    const auto row = [&](float line) {
        const auto at = [&](float column) { return qAlpha(image.pixel(int(column), int(line))) / 255.0f; };
        return std::lerp(at(std::floor(x)), at(std::ceil(x)), x - std::floor(x));
    };
    return std::lerp(row(std::floor(y)), row(std::ceil(y)), y - std::floor(y));
}

} // namespace Tovrik
