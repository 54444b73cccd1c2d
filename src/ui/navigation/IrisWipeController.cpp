/*
 * Drives one wipe image through four phases, with a count of the callers that still want it shown.
 * Show and Hide change the count and queue callbacks. When a movement ends, its completion handler
 * runs the waiting callbacks and starts the opposite movement if the count calls for it.
 */
#include "ui/navigation/IrisWipeController.h"

#include "engine/Template.h"
#include "ui/widgets/QelIrisWipeImage.h"

#include <utility>

namespace Tovrik {
namespace {

void RunAndClear(std::vector<std::function<void()>>& listeners)
{
    // The list is emptied before the loop, so a listener may call Show or Hide and queue new
    // entries.
    for (const auto& listener : std::exchange(listeners, {}))
        if (listener)
            listener();
}

} // namespace

void IrisWipeController::Show(std::function<void()> onCompleted)
{
    if (!image)
        phase = Phase::Hidden;
    ++numReferences;
    onShowCompleted.push_back(std::move(onCompleted));
    if (phase == Phase::Visible)
        RunAndClear(onShowCompleted);
    else
        ShowInternal();
}

void IrisWipeController::Hide(std::function<void()> onCompleted)
{
    if (numReferences > 0)
        --numReferences;
    // With two holders, the first Hide leaves the count at 1, so its callback waits until the last
    // holder has left and the image is gone.
    if (phase == Phase::Visible || phase == Phase::Hiding) {
        onHideCompleted.push_back(std::move(onCompleted));
        HideInternal();
    } else if (onCompleted) {
        onCompleted();
    }
}

void IrisWipeController::SetSortingOrder(int order)
{
    sortingOrder = order;
    if (image && image->Object().IsActive())
        image->SetSortingOrder(order);
}

void IrisWipeController::ShowInternal()
{
    if (phase != Phase::Hidden)
        return;
    if (!image)
        image = Template::Require(TEMPLATE_PATH).Instantiate()->GetInChildren<QelIrisWipeImage>();
    phase = Phase::Showing;
    image->SetActive(true);
    image->Object().SetSortingOrder(sortingOrder);
    image->Show(lifetime.Guard([this] { OnShowCompleted(); }), 0);
}

void IrisWipeController::HideInternal()
{
    if (phase != Phase::Visible || numReferences > 0 || !image)
        return;
    phase = Phase::Hiding;
    image->Hide(lifetime.Guard([this] { OnHideCompleted(); }), 0);
}

void IrisWipeController::OnShowCompleted()
{
    phase = Phase::Visible;
    RunAndClear(onShowCompleted);
    HideInternal();
}

void IrisWipeController::OnHideCompleted()
{
    phase = Phase::Hidden;
    image->SetActive(false);
    RunAndClear(onHideCompleted);
    if (numReferences > 0)
        ShowInternal();
}

} // namespace Tovrik
