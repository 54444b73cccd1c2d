#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/qt/ItemProperty.h"
#include "engine/widgets/qt/MeshNode.h"

namespace Tovrik {

/// The item of a `Graphic`. It asks its component for the mesh while Qt polishes, on the main thread, and
/// hands the renderer a copy. The software backend runs no shaders, so there it builds and draws nothing.
class GraphicItem : public QQuickItem {
    Q_OBJECT
    ITEM_PROPERTY(QColor, color, Qt::white, Redraw())
    ITEM_PROPERTY(QColor, tint, Qt::white, Redraw())
    ITEM_PROPERTY(QString, shader, {}, {})
    ITEM_PROPERTY(QVariantMap, shaderValues, {}, {})

public:
    explicit GraphicItem(QQuickItem* parent = nullptr);

    void Redraw();
    /// Screen pixels for each of its units. Shrinking does not count, since that is mostly a passing motion.
    float PixelsPerUnit() const;

protected:
    virtual void BuildBatches(Graphic& graphic, std::vector<DrawBatch>& batches);
    /// Where the origin of the batches lies in the item.
    virtual Vector2 Origin(const Graphic& graphic) const;
    /// An empty batch with the material's shader and values, or else with the named shader.
    DrawBatch BatchFor(const Material* material, const char* fallbackShader,
                       std::shared_ptr<Texture> main) const;

    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* root, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    std::vector<DrawBatch> built;
    DrawState drawState;
    bool stale = true;
    Subscription frames;
    std::array<QMetaObject::Connection, 2> windowResizes;
};

class FilledItem : public GraphicItem {
    Q_OBJECT

public:
    /// In the order of `FillMethod`.
    enum Fill { Horizontal, Vertical, Radial, FromRight, FromTop };
    Q_ENUM(Fill)

    ITEM_PROPERTY(qreal, fillAmount, 1, Redraw())
    ITEM_PROPERTY(Fill, fillMethod, Horizontal, Redraw())
};

class ImageItem : public FilledItem {
    Q_OBJECT

public:
    enum Mode { Auto, Simple, Tiled };
    Q_ENUM(Mode)

    std::shared_ptr<Sprite> Assigned;
    std::shared_ptr<Sprite> Override;

    const std::shared_ptr<Sprite>& Shown() const { return Override ? Override : Assigned; }
    void SpriteChanged();

    ITEM_PROPERTY(QString, source, {}, LoadSource())
    ITEM_PROPERTY(Mode, mode, Auto, Redraw())
    ITEM_PROPERTY(bool, preserveAspect, false, Redraw())
    ITEM_PROPERTY(qreal, spriteScale, 1, SpriteChanged())
    ITEM_PROPERTY(QRectF, uvRect, QRectF(0, 0, 1, 1), Redraw())

protected:
    void BuildBatches(Graphic& graphic, std::vector<DrawBatch>& batches) override;
    /// Whether the item is as large as its sprite unless it is told otherwise.
    virtual bool HasNaturalSize() const { return true; }

private:
    void LoadSource();
};

class RoundedBoxItem : public FilledItem {
    Q_OBJECT
    ITEM_PROPERTY(qreal, radius, 0, Redraw())
    ITEM_PROPERTY(QColor, bottomColor, {}, Redraw())
    ITEM_PROPERTY(qreal, shade, 0, Redraw())
    ITEM_PROPERTY(QColor, outlineColor, Qt::black, Redraw())
    ITEM_PROPERTY(qreal, outlineWidth, 0, Redraw())
    ITEM_PROPERTY(QColor, lipColor, {}, Redraw())
    ITEM_PROPERTY(qreal, lip, 0, Redraw())
    ITEM_PROPERTY(QColor, highlightColor, {}, Redraw())
    ITEM_PROPERTY(qreal, highlight, 0, Redraw())
    ITEM_PROPERTY(QColor, shadowColor, Qt::transparent, Redraw())
    ITEM_PROPERTY(QPointF, shadowOffset, QPointF(0, 6), Redraw())
    ITEM_PROPERTY(qreal, shadowBlur, 0, Redraw())
};

class ParticlesItem : public ImageItem {
    Q_OBJECT
    ITEM_PROPERTY(bool, autoPlay, true, {})
    ITEM_PROPERTY(bool, looping, true, {})
    ITEM_PROPERTY(bool, prewarm, false, {})
    ITEM_PROPERTY(float, duration, 2, {})
    ITEM_PROPERTY(float, rate, 10, {})
    ITEM_PROPERTY(int, burst, 0, {})
    ITEM_PROPERTY(float, life, 2, {})
    ITEM_PROPERTY(float, speed, 100, {})
    ITEM_PROPERTY(float, direction, 90, {})
    ITEM_PROPERTY(float, spread, 360, {})
    ITEM_PROPERTY(float, gravity, 0, {})
    ITEM_PROPERTY(float, drag, 0, {})
    ITEM_PROPERTY(float, size, 24, {})
    ITEM_PROPERTY(float, endScale, 1, {})
    ITEM_PROPERTY(float, spin, 0, {})
    ITEM_PROPERTY(float, variation, 0.3f, {})
    ITEM_PROPERTY(float, fadeIn, 0.1f, {})
    ITEM_PROPERTY(float, fadeOut, 0.3f, {})
    ITEM_PROPERTY(QVariantList, colors, {}, {})

protected:
    bool HasNaturalSize() const override { return false; }
};

} // namespace Tovrik
