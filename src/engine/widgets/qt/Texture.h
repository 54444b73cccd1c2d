#pragma once

#include "engine/widgets/Sprite.h"

#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <memory>
#include <vector>

namespace Tovrik {

struct UploadedTexture;

/// Pixels that graphics share. They are on the graphics card for as long as a node draws them.
struct Texture {
    QImage Pixels;
    /// Counted up by whoever changes the pixels.
    int Version = 0;
    std::weak_ptr<UploadedTexture> Uploaded;

    static const std::shared_ptr<Texture>& White();
};

/// A sprite's source, and its pixels at the last few sizes that were asked for.
class SpritePicture {
public:
    /// Throws `std::runtime_error` when the bytes are no picture.
    SpritePicture(std::string_view bytes, std::string_view name);

    Vector2 Size;
    Insets Border;

    /// At least this many pixels. Sizes are rounded up in steps, so that a growing picture is not drawn
    /// anew for every frame.
    std::shared_ptr<Texture> Rasterize(Vector2 pixels);

private:
    bool ReadSvgRoot();
    QImage Draw(QSize size) const;

    QByteArray svg;
    /// Of `svg`, once it has been drawn.
    mutable QByteArray svgHash;
    QImage bitmap;
    /// The most recently used comes last.
    std::vector<std::shared_ptr<Texture>> rasters;
};

} // namespace Tovrik
