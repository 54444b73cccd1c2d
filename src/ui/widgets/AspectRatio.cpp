/*
 * Compares the screen's ratio, width divided by height, with a layout's ratio, and switches,
 * stretches or scales objects to suit.
 */
#include "ui/widgets/AspectRatio.h"

#include "engine/Screen.h"

namespace Tovrik {
namespace {

constexpr float TOLERANCE = 0.001f;

Vector2 ScreenSize()
{
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

float Ratio(Vector2 size)
{
    return size.X / size.Y;
}

} // namespace

void AspectRatioObjectActiveToggler::OnCreated()
{
    SetActive(std::abs(Ratio(disableWhenAspectRatioIsNot) - Ratio(ScreenSize())) < TOLERANCE);
}

void AspectRatioFollower::Update()
{
    const Vector2 size = ScreenSize();
    // The size is recorded only for a valid target, so an invalid one is looked at again each
    // frame. The initial -1 by -1 lets the first frame through.
    if (size == lastScreenSize || targetAspectRatio->X <= 0 || targetAspectRatio->Y <= 0)
        return;
    lastScreenSize = size;
    Adapt(Ratio(size), Ratio(targetAspectRatio));
}

void BackgroundBarFill::Adapt(float screenRatio, float targetRatio)
{
    sideBars->SetActive(targetRatio < screenRatio);
}

void CameraViewportAdjuster::Adapt(float screenRatio, float targetRatio)
{
    // A 3:4 screen with a 9:16 target gives 0.5625 / 0.75 = 0.75, hence anchors at 0.125 and
    // 0.875.
    const float width = std::abs(targetRatio - screenRatio) < TOLERANCE ? 1 : targetRatio / screenRatio;
    Object().SetAnchors({(1 - width) / 2, 0}, {(1 + width) / 2, 1});
    Object().SetOffsets({}, {});
}

void CanvasScalerMatchAdjuster::Adapt(float screenRatio, float targetRatio)
{
    const Vector2 room = Screen::Bounds().Size();
    const float scale =
        screenRatio <= targetRatio ? room.X / Screen::REFERENCE_SIZE.X : room.Y / Screen::REFERENCE_SIZE.Y;
    Object().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Object().SetAnchoredPosition({});
    // Dividing by the scale cancels it: the scaled canvas fills the room exactly.
    Object().SetSizeDelta(room / scale);
    Object().SetScale(scale);
}

} // namespace Tovrik
