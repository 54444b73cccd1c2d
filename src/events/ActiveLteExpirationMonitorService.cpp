/*
 * Only a game whose event is not evergreen subscribes to the expiry message. When it arrives, the
 * clock stops first, then the modal opens and is raised together with its dimming.
 */
#include "events/ActiveLteExpirationMonitorService.h"

#include "core/TimerService.h"
#include "engine/Scenes.h"
#include "events/views/BackToEvergreenLteView.h"
#include "model/events/LiveEvents.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {
namespace {

constexpr int TOPMOST_ORDER = 32767;

/// The dimming that was made last, and so belongs to the newest modal.
Handle<SceneObject> TopTint()
{
    // Closing tints are passed over, and `>=` lets the one visited later win a tie: of two open
    // tints at order 5, the second is taken. The result is null when no tint is open.
    Handle<SceneObject> top;
    for (const Handle<SceneObject>& root : Scenes::Roots())
        for (const Handle<TintModal>& tint : root->GetAllInChildren<TintModal>())
            if (!tint->IsClosing() && (!top || tint->Object().SortingOrder() >= top->SortingOrder()))
                top = &tint->Object();
    return top;
}

} // namespace

ActiveLteExpirationMonitorService::ActiveLteExpirationMonitorService(
    std::shared_ptr<LteModel> activeLte, std::shared_ptr<TimerService> timerService,
    std::shared_ptr<INavigationService> navigationService)
    : timerService(std::move(timerService)), navigationService(std::move(navigationService))
{
    if (!activeLte->IsEvergreen)
        expiry = MessageBroker::Default()->Receive<LteExpiredEvent>().Subscribe(
            [this](const LteExpiredEvent& event) { OnActiveLteExpired(event); });
}

void ActiveLteExpirationMonitorService::OnActiveLteExpired(const LteExpiredEvent& event)
{
    timerService->StopClock();
    // A tutorial that refused the modal would leave the player in a frozen game.
    navigationService->EndTracking();
    navigationService->CreateModal<BackToEvergreenLteView>().IfOpened([&](BackToEvergreenLteView& modal) {
        modal.WireForced(event.Lte);
        // The modal gets 32767 and its dimming 32766, so the dimming covers what lies below both
        // without covering the modal.
        modal.Object().SetSortingOrder(TOPMOST_ORDER);
        if (const Handle<SceneObject> tint = TopTint())
            tint->SetSortingOrder(TOPMOST_ORDER - 1);
    });
}

} // namespace Tovrik
