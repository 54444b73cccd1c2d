/*
 * Turns the pass, its store item and the season clock into texts and flags that a purchase dialog
 * can bind to. The constructor prepares the perks, and Wire starts the subscriptions that keep the
 * rest up to date. Buying is left to the service.
 */
#include "events/pass/SupremePassPurchaseViewModel.h"

#include "core/extensions/Countdown.h"
#include "events/specops/ISupremePassService.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "platform/store/CatalogStoreItem.h"
#include "runtime/Format.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {

SupremePassPurchaseViewModel::SupremePassPurchaseViewModel(std::shared_ptr<ISupremePassService> service,
                                                           std::shared_ptr<GameModel> gameModel,
                                                           std::shared_ptr<BalanceModel> balance)
    : service(std::move(service)), gameModel(std::move(gameModel))
{
    // Perk tokens count from 0: three perks give perk0, perk1 and perk2.
    for (int perk = 0; perk < balance->SupremePassConfig->NumPerks; ++perk)
        PerkList.push_back(Translate(Format("perk{0}", perk)));
}

void SupremePassPurchaseViewModel::Wire()
{
    const SupremePassDataModel& pass = *gameModel->SupremePassModel;
    // Subscribed before the season's time, because OnPurchaseState chooses the format that
    // UpdateTimer fills in.
    pass.PurchaseState.Subscribe([this](ESupremePassPurchaseState state) { OnPurchaseState(state); })
        .AddTo(lifetime);
    gameModel->PlayerSeasonModel->TicksRemaining.Subscribe([this] { UpdateTimer(); }).AddTo(lifetime);

    // Set before subscribing to the item, which may already be there and would otherwise have its
    // price overwritten.
    Price.Set(Translate("store.price.loading"));
    pass.SupremePassStoreItem.Where([](const CatalogStoreItemPtr& item) { return item != nullptr; })
        .Subscribe([this](const CatalogStoreItemPtr& item) {
            ItemAvailable.Set(true);
            Price.Set(item->Metadata ? item->LocalizedPrice() : "");
        })
        .AddTo(lifetime);
}

void SupremePassPurchaseViewModel::Purchase(Callback<void()> onComplete)
{
    service->PurchaseSupremePass(std::move(onComplete));
}

void SupremePassPurchaseViewModel::OnPurchaseState(ESupremePassPurchaseState state)
{
    // Relies on Locked being the lowest value of the enum and Active the highest.
    if (state < ESupremePassPurchaseState::Locked || state > ESupremePassPurchaseState::Active)
        throw std::out_of_range(Format("Invalid supreme pass state {0}", static_cast<int>(state)));
    timerFormat = state == ESupremePassPurchaseState::Locked ? "" : Translate(TIMER_DEFAULT_TOKEN);
    Title.Set(Translate(HEADER_DEFAULT_TOKEN));
    // Changes last, so that observers of the state find the title in place.
    PurchaseState.Set(state);
}

void SupremePassPurchaseViewModel::UpdateTimer()
{
    Timer.Set(Format(timerFormat, ToCountdown(gameModel->PlayerSeasonModel->TicksRemaining.Value())));
}

} // namespace Tovrik
