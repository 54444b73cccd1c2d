#include "ui/widgets/ScreenAdaptation.h"

#include "engine/Application.h"
#include "engine/Screen.h"
#include "model/ads/AdEvents.h"
#include "runtime/MessageBroker.h"
#include "runtime/Scheduler.h"

#include <cmath>
#include <utility>

namespace Tovrik {
namespace {

Vector2 ScreenPixels()
{
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

} // namespace

void SafeArea::Start()
{
    constexpr int EVERY = 30;
    constexpr int FIRST = 10;
    Refresh();
    Scheduler::EveryFrame()
        .Subscribe([this, frame = 0]() mutable {
            if (frame == FIRST)
                Refresh();
            frame = (frame + 1) % EVERY;
        })
        .AddTo(Lifetime());
}

void SafeArea::Refresh()
{
    if (Screen::SafeArea() != lastSafeArea || ScreenPixels() != lastScreen)
        ApplySafeArea(Screen::SafeArea());
}

void SafeArea::ApplySafeArea(const Rect& area)
{
    lastSafeArea = area;
    lastScreen = ScreenPixels();
    Object().SetAnchors({area.Left() / lastScreen.X, area.Bottom() / lastScreen.Y},
                        {area.Right() / lastScreen.X, area.Top() / lastScreen.Y});
}

void ScaleContentForScreenSize::Start()
{
    const Vector2 screen = ScreenPixels();
    const float widening = (screen.X / screen.Y) / (Screen::REFERENCE_SIZE.X / Screen::REFERENCE_SIZE.Y);
    const float scale = std::min(std::max(widening, *minScale), *maxScale);
    const float share = *maxScale == *minScale ? 0 : (scale - minScale) / (maxScale - minScale);
    const float padding = minPaddingScale + share * (maxPaddingScale - minPaddingScale);

    const Vector2 current = Object().Scale();
    Object().SetScale({scaleWidth ? scale : current.X, scaleHeight ? scale : current.Y});
    if (layoutGroup && scaleLayoutGroupSpacing)
        layoutGroup->SetProperty("spacing", layoutGroup->Property("spacing").As<double>() * padding);
    if (layoutGroup && scaleLayoutGroupPadding) {
        const auto scaled = [padding](Vector2 margins) {
            return Vector2{std::trunc(margins.X * padding), std::trunc(margins.Y * padding)};
        };
        layoutGroup->SetOffsets(scaled(layoutGroup->OffsetMin()), scaled(layoutGroup->OffsetMax()));
    }
    Object().RebuildLayout();
}

AndroidHitBoxRefreshService::AndroidHitBoxRefreshService()
{
    MessageBroker& broker = *MessageBroker::Default();
    const auto away = Application::PauseChanged()
                          .Merge(broker.Receive<AdStartEvent>().Select([] { return true; }))
                          .Merge(broker.Receive<AdFinishEvent>().Select([] { return false; }));
    away.Where([](bool gone) { return gone; }).Subscribe([this] { SaveResolution(); }).AddTo(lifetime);
    away.Where([](bool gone) { return !gone; })
        .Delay(REFRESH_DELAY)
        .Subscribe([this] { RefreshHitBoxes(); })
        .AddTo(lifetime);
}

void AndroidHitBoxRefreshService::SaveResolution()
{
    // An advertisement also pauses the game; remembering the reduced height would lose a pixel for good.
    if (saved)
        return;
    saved.emplace(Screen::Width(), Screen::Height());
    Screen::SetResolution(saved->first, saved->second - 1);
}

void AndroidHitBoxRefreshService::RefreshHitBoxes()
{
    if (const auto size = std::exchange(saved, std::nullopt))
        Screen::SetResolution(size->first, size->second);
}

Handle<SceneObject> CanvasBuilderHelper::BuildCanvas(std::string_view name, int sortingOrder)
{
    Handle<SceneObject> canvas = SceneObject::Create(name);
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

} // namespace Tovrik
