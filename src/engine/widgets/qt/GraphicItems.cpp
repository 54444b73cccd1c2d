/*
 * Builds the draw batches of a graphic on the main thread and hands them to Qt's scene graph.
 * Redraw marks the item stale and asks for a polish, updatePolish rebuilds `built` and
 * `drawState`, and updatePaintNode makes nodes from them. Changes of size, window and visibility
 * lead back to Redraw, and a hidden item stays stale until it is shown. ImageItem adds the loading
 * of sprites and the size that follows from them.
 */
#include "engine/widgets/qt/GraphicItems.h"

#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/qt/Node.h"
#include "engine/qt/Stage.h"
#include "engine/widgets/qt/Shader.h"

#include <fmt/format.h>

namespace Tovrik {
namespace {

bool DrawsShaders(const QQuickWindow* window)
{
    return window && window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
}

} // namespace

GraphicItem::GraphicItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void GraphicItem::Redraw()
{
    stale = true;
    if (isVisible() && DrawsShaders(window()))
        polish();
}

// Takes the canvas scale as at least 1. With a scale of 2, a density of 1.5 and a screen 1920 wide
// for bounds of 960, the result is 6.
float GraphicItem::PixelsPerUnit() const
{
    const qreal own = CanvasTransform(this).map(QLineF(0, 0, 1, 0)).length();
    const qreal density = window() ? window()->effectiveDevicePixelRatio() : 1;
    // What frames the game is measured in pixels, whatever the scale of the canvas.
    if (Stage::Current().Surround().isAncestorOf(this))
        return float(density);
    return float(std::max(own, 1.0) * density * Screen::Width() / Screen::Bounds().Width);
}

void GraphicItem::BuildBatches(Graphic& graphic, std::vector<DrawBatch>& batches)
{
    VertexBuffer triangles;
    graphic.BuildMesh(triangles);
    if (triangles.Indices.empty())
        return;
    const std::shared_ptr<Sprite> sprite = graphic.MainTexture();
    batches.push_back(BatchFor(graphic.GetMaterial().get(), graphic.DefaultShader(),
                               sprite ? sprite->Picture().Rasterize(graphic.TextureSize() * PixelsPerUnit())
                                      : Texture::White()));
    batches.back().Triangles = std::move(triangles);
}

// A box with Left at -50 and Top at 30, y upwards, puts the origin 50 right and 30 down from the
// item's corner.
Vector2 GraphicItem::Origin(const Graphic& graphic) const
{
    const Rect box = graphic.LocalRect();
    return {-box.Left(), box.Top()};
}

DrawBatch GraphicItem::BatchFor(const Material* material, const char* fallbackShader,
                                std::shared_ptr<Texture> main) const
{
    DrawBatch batch{material ? &material->BakedShader() : &Shader::Named(fallbackShader)};
    for (const Shader::Property& property : batch.Program->Values)
        batch.Values.push_back(material ? material->GetVector(property.Name) : property.Default);
    // The main texture stays at index 0, where LabelItem looks for the atlas page.
    batch.Textures.push_back(std::move(main));
    for (const std::string& name : batch.Program->Textures) {
        const std::shared_ptr<Sprite> sprite = material ? material->GetTexture(name) : nullptr;
        batch.Textures.push_back(sprite ? sprite->Picture().Rasterize(sprite->Size() * PixelsPerUnit())
                                        : Texture::White());
    }
    return batch;
}

void GraphicItem::updatePolish()
{
    if (!stale || !isVisible())
        return;
    // Cleared before building, so that a Redraw during the build is not forgotten.
    stale = false;
    built.clear();
    EngineLog::Guard("Drawing a graphic", [this] {
        if (const Handle<Graphic> graphic = ObjectOf(this).Get<Graphic>()) {
            drawState = {Origin(*graphic), FromQt(tint())};
            BuildBatches(*graphic, built);
        }
    });

    frames.Dispose();
    // A shader that uses the clock needs a paint each frame, but not a new mesh, so this calls
    // update and not Redraw.
    if (std::ranges::any_of(built, [](const DrawBatch& batch) { return batch.Program->UsesClock; }))
        frames = Application::LateUpdated().Subscribe([this] { update(); });
    update();
}

QSGNode* GraphicItem::updatePaintNode(QSGNode* root, UpdatePaintNodeData*)
{
    if (built.empty()) {
        delete root;
        return nullptr;
    }
    drawState.Time = Material::Time();
    root = UpdateMeshNodes(root, built, drawState, *window());
    // Paints without a new polish in between, as for the clock, find this false.
    drawState.BatchesChanged = false;
    return root;
}

void GraphicItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        Redraw();
}

void GraphicItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        for (const QMetaObject::Connection& connection : windowResizes)
            disconnect(connection);
        if (DrawsShaders(data.window)) {
            windowResizes = {connect(data.window, &QWindow::widthChanged, this, &GraphicItem::Redraw),
                             connect(data.window, &QWindow::heightChanged, this, &GraphicItem::Redraw)};
            Redraw();
        }
    } else if (change == ItemVisibleHasChanged && data.boolValue && stale) {
        Redraw();
    } else if (change == ItemVisibleHasChanged && !data.boolValue && frames.IsActive()) {
        // Hidden items need no frames; marking it stale makes updatePolish subscribe again once it
        // is shown.
        frames.Dispose();
        stale = true;
    }
}

void ImageItem::SpriteChanged()
{
    if (HasNaturalSize()) {
        const Vector2 size = Shown() ? Shown()->Size() * float(spriteScale()) : Vector2{};
        setImplicitSize(size.X, size.Y);
    }
    Redraw();
}

void ImageItem::BuildBatches(Graphic& graphic, std::vector<DrawBatch>& batches)
{
    GraphicItem::BuildBatches(graphic, batches);
    // A uvRect that leaves the unit square, such as one 2 wide, repeats the picture.
    for (DrawBatch& batch : batches)
        batch.Repeats = mode() == Tiled || !QRectF(0, 0, 1, 1).contains(uvRect());
}

void ImageItem::LoadSource()
{
    // Emptied first, so a failed load does not leave the old sprite in place.
    Assigned = nullptr;
    EngineLog::Guard("Loading an image", [this] {
        const std::string path = source().toStdString();
        if (!path.empty() && !(Assigned = Sprite::Load(path)))
            EngineLog::Warning(fmt::format("There is no sprite [{}]", path));
    });
    SpriteChanged();
}

} // namespace Tovrik
