/*
 * Keeps one badge in step with the offers, the free capsules, the daily deals, the current window
 * and the language. Start subscribes to all of these for the view's lifetime, and each signal ends
 * in Refresh, which works the badge out afresh from current values. The only thing remembered
 * between signals is newCardsInStore.
 */
#include "progression/views/StoreBadgeView.h"

#include "engine/widgets/Label.h"
#include "model/GameModel.h"
#include "model/store/StoreEvents.h"
#include "rewards/capsules/GachaService.h"
#include "runtime/Combine.h"
#include "runtime/MessageBroker.h"
#include "store/offers/IStoreOfferService.h"
#include "ui/localization/LocalizationService.h"
#include "ui/navigation/INavigationService.h"
#include "ui/theme/IconService.h"

namespace Tovrik {
namespace {

constexpr const char* LAST_CHANCE_TOKEN = "storepromomodal.content.go_message.img_banner.label_specialoffer";
constexpr float LAST_CHANCE_HEIGHT = 70;

} // namespace

void StoreBadgeView::Start()
{
    const auto onDealsSet = [this] {
        // Deals that arrive while the store is the current window are not announced. The flag has
        // to be set before Refresh reads it.
        if (navigationService->CurrentWindowName().Value() != NavigationConstants::STORE_WINDOW_NAME)
            newCardsInStore = true;
        Refresh();
    };
    MessageBroker::Default()->Receive<DailyDealsSetEvent>().Subscribe(onDealsSet).AddTo(Lifetime());
    offers->LastChanceItems().ObserveCountChanged().Subscribe([this] { Refresh(); }).AddTo(Lifetime());
    navigationService->CurrentWindowName()
        .Subscribe([this](const std::string& name) { OnWindowChanged(name); })
        .AddTo(Lifetime());
    WhenAny(gameModel->AvailableFreeGachaCapsules.Changes(), gachaService->FreeGacha.Changes(),
            LocalizationService::Instance()->LocalizationChangedSecond())
        .Subscribe([this] { Refresh(); })
        .AddTo(Lifetime());
}

void StoreBadgeView::OnWindowChanged(const std::string& name)
{
    // Cleared before Refresh, or the badge would go on announcing cards that the player has just
    // gone to see.
    if (name == NavigationConstants::STORE_WINDOW_NAME)
        newCardsInStore = false;
    Refresh();
}

void StoreBadgeView::Refresh()
{
    const auto& freeCapsule = gachaService->FreeGacha.Value();
    // A last chance outranks the rest. The flag for new cards stays set meanwhile, so their badge
    // can still follow once the offer is gone.
    const bool lastChance = !offers->LastChanceItems().IsEmpty();
    if (lastChance) {
        UpdateView(Translate(LAST_CHANCE_TOKEN), lastChanceStyle);
    } else if (freeCapsule && gameModel->AvailableFreeGachaCapsules.Value() > 0) {
        // A scripted capsule borrows the icon of the capsule it mimics.
        const std::string shownId = gachaService->GetMimickedGachaId(freeCapsule->Id);
        img_BadgeIcon->SetSprite(iconService->GetIcon(Format("ga-{0}-small", shownId)));
        UpdateView(Translate(freeCapsuleLocToken), highlightStyle);
    } else if (newCardsInStore) {
        img_BadgeIcon->SetSprite(iconService->GetIcon(*newCardsIcon));
        UpdateView(Translate(newCardsLocToken), highlightStyle);
    } else {
        // Leaves icons and height as they were; the next badge to be shown sets them again.
        return UpdateActive(false);
    }
    img_lastChanceIcon->SetActive(lastChance);
    img_BadgeIcon->SetActive(!lastChance);
    // The same label serves all three badges, so the height has to be put back to -1 after a last
    // chance.
    txt_BadgeCount->Object().SetPreferredHeight(lastChance ? LAST_CHANCE_HEIGHT : -1);
    UpdateActive(!navigationService->IsMainWindow(navigationService->CurrentWindowName().Value()));
}

} // namespace Tovrik
