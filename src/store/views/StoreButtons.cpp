/*
 * Opens the store from navigation buttons, and shows on one of them the time left on a limited
 * offer. When the number of current offers changes, that button drops its countdown and picks the
 * next offer to end; the new countdown combines the remaining time with the name of the current
 * window.
 */
#include "store/views/StoreButtons.h"

#include "core/extensions/Countdown.h"
#include "engine/widgets/Button.h"
#include "model/GameModel.h"
#include "runtime/Combine.h"
#include "store/offers/IStoreOfferService.h"

#include <cmath>

namespace Tovrik {

void StoreNavButton::Start()
{
    Require<Button>()->Clicked().Subscribe([this] { showStore->Handle({targetHeader}); }).AddTo(Lifetime());
}

void StoreGachaNavButton::Start()
{
    NavButton::Start();
    if (obj_TimeRemainingContainer)
        offers->CurrentOffers()
            .ObserveCountChanged(true)
            .Subscribe([this] { OnSpecialOfferTimeChanged(); })
            .AddTo(Lifetime());
}

void StoreGachaNavButton::OnSpecialOfferTimeChanged()
{
    // The old countdown goes first, or it could show the container again after it has been hidden.
    countdown.Dispose();
    obj_TimeRemainingContainer->SetActive(false);
    const auto offer = offers->TryGetNextLimitedOfferToEnd();
    if (!offer || gameModel->BalanceType != BalanceType::Evergreen)
        return;

    const auto show = [container = Handle<SceneObject>(obj_TimeRemainingContainer),
                       label = obj_TimeRemainingContainer->GetInChildren<Label>()](
                          double seconds, const std::string& window) {
        if (container) {
            container->SetActive(seconds > 0 && window != NavigationConstants::STORE_WINDOW_NAME);
            label->SetText(ToCountdown(seconds));
        }
        return Unit();
    };
    // 59.9 becomes 59, and negative times become 0, which hides the container; repeats within the
    // same second are dropped.
    const auto wholeSeconds =
        offer->TimeRemaining.Select([](double seconds) { return std::floor(std::max(seconds, 0.0)); })
            .DistinctUntilChanged();
    countdown = CombineLatest(show, wholeSeconds, navigationService->CurrentWindowName()).Subscribe();
}

} // namespace Tovrik
