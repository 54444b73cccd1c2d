#include "engine/Screen.h"

#include "engine/qt/Items.h"
#include "engine/qt/Stage.h"

namespace Tovrik {
namespace {

float PixelsPerUnit()
{
    return static_cast<float>(Stage::Current().Canvas().scale());
}

} // namespace

int Screen::Width()
{
    return static_cast<int>(Stage::Current().Viewport().width());
}

int Screen::Height()
{
    return static_cast<int>(Stage::Current().Viewport().height());
}

void Screen::SetResolution(int width, int height)
{
    Stage::Current().Window().resize(width, height);
}

Rect Screen::SafeArea()
{
    return {0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
}

Rect Screen::Bounds()
{
    const auto width = static_cast<float>(Stage::Current().Canvas().width());
    const auto height = static_cast<float>(Stage::Current().Canvas().height());
    return {-width / 2, -height / 2, width, height};
}

Vector2 Screen::WorldToPixels(Vector2 world)
{
    return (world + Bounds().Size() / 2) * PixelsPerUnit();
}

Vector2 Screen::PixelsToWorld(Vector2 pixels)
{
    return pixels / PixelsPerUnit() - Bounds().Size() / 2;
}

float Screen::RenderScale()
{
    return Stage::Current().RenderScale();
}

void Screen::SetRenderScale(float scale)
{
    Stage::Current().SetRenderScale(std::clamp(scale, 0.1f, 1.0f));
}

int Screen::FrameCap()
{
    return Stage::Current().FrameCap;
}

void Screen::SetFrameCap(int framesPerSecond)
{
    Stage::Current().FrameCap = std::clamp(framesPerSecond, 1, 240);
}

void Screen::SetBackdrop(Color color)
{
    Stage::Current().SetBackdrop(ToQt(color.WithAlpha(1)));
}

Handle<SceneObject> Screen::Surround()
{
    return ObjectOf(&Stage::Current().Surround());
}

} // namespace Tovrik
