#include "guidance/bars/MoveOnWindowOpenedView.h"

#include "engine/Tween.h"
#include "runtime/Format.h"
#include "store/offers/IStoreOfferService.h"
#include "ui/navigation/INavigationService.h"
#include "ui/widgets/TriColorGraphics.h"

namespace Tovrik {
namespace {

constexpr Color OPEN_BRIGHTENING{0.2f, 0.2f, 0.2f, 0.2f};

} // namespace

void MoveOnWindowOpenedView::Start()
{
    if (reactToWindowName->empty())
        throw SceneError(Format("{0} [{1}] requires a window name to work with.", "MoveOnWindowOpenedView",
                                Object().Name()));
    if (Object().Children().empty())
        throw SceneError("MoveOnSelectedView requires at least one child to move.");

    navService->CurrentWindowName()
        .Changes()
        .Subscribe([this](const std::string& name) { OnWindowChanged(name); })
        .AddTo(Lifetime());
    Tint();
}

void MoveOnWindowOpenedView::SetBaseColor(const ThemedTriColor& color)
{
    baseColorOverride = color;
    Tint();
}

void MoveOnWindowOpenedView::ResetBaseColor()
{
    baseColorOverride.reset();
    Tint();
}

void MoveOnWindowOpenedView::OnWindowChanged(const std::string& windowName)
{
    const bool open = windowName == *reactToWindowName;
    if (std::exchange(isOpen, open) == open)
        return;
    currentTweenings.Clear();
    for (const Handle<SceneObject>& child : Object().Children()) {
        Tweens::To(
            currentTweenings, [child] { return child ? child->Displacement() : Vector2{}; },
            [child](Vector2 displacement) {
                if (child)
                    child->SetDisplacement(displacement);
            },
            Vector2{0, open ? *amountToMove : 0}, timeToMove);
    }
    if (go_labelWhenActive)
        go_labelWhenActive->SetActive(open);
    Tint();
}

void MoveOnWindowOpenedView::Tint()
{
    const ThemedTriColor base = *baseTheme->GetTriColor();
    if (ITriColorPropertyProvider* face = ITriColorPropertyProvider::Of(img_ButtonBackground))
        face->SetColorsFromTheme(isOpen ? base + OPEN_BRIGHTENING : baseColorOverride.value_or(base));
}

void BottomBarStoreView::Start()
{
    offerService->CurrentOffers()
        .ObserveCountChanged(true)
        .Subscribe([this] {
            if (offerService->TryGetNextLimitedOfferToEnd())
                moveView->SetBaseColor(*specialStyle->GetTriColor());
            else
                moveView->ResetBaseColor();
        })
        .AddTo(Lifetime());
}

} // namespace Tovrik
