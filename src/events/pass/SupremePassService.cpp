/*
 * Moves the pass between Locked, Available and Active and writes its perks into the shared model.
 * Init picks up from the state it finds there. A purchase only starts the store's process;
 * SupremePassPurchased later activates the pass, which begins the season watch and the cycle of
 * free re-rolls. That cycle alternates between OfferFreeReroll and CountDownToFreeReroll, which
 * take turns in one subscription, and a new season number ends it.
 */
#include "events/pass/SupremePassService.h"

#include "core/IDateTimeService.h"
#include "core/TimerService.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/UniverseModel.h"
#include "model/events/SpecOpsModel.h"
#include "model/events/SupremePass.h"
#include "model/progression/RankModel.h"
#include "model/store/StoreItemData.h"
#include "store/catalogue/IStoreItemService.h"

#include <algorithm>

namespace Tovrik {
namespace {

double SecondsUntilHour(DateTime now, int hour)
{
    // For hour 8, a call at 06:30 gives 5400 seconds and one at 09:00 gives 82800, to the next
    // day. At 08:00 sharp the result is 0.
    const DateTime today = now.Date().AddHours(hour);
    return ((today < now ? today.AddDays(1) : today) - now).TotalSeconds();
}

} // namespace

SupremePassService::SupremePassService(std::shared_ptr<TimerService> timers,
                                       std::shared_ptr<IDateTimeService> dateTime,
                                       std::shared_ptr<IStoreItemService> storeItems,
                                       std::shared_ptr<GameModel> gameModel,
                                       std::shared_ptr<BalanceModel> balance,
                                       std::shared_ptr<UniverseModel> universe)
    : timers(std::move(timers)), dateTime(std::move(dateTime)), storeItems(std::move(storeItems)),
      balance(std::move(balance)), universe(std::move(universe)), pass(gameModel->SupremePassModel),
      season(gameModel->PlayerSeasonModel)
{}

void SupremePassService::Init()
{
    // Waits for the store to be initialised, then searches again in each catalogue that is not
    // empty.
    storeItems->PlatformStore()
        ->IsInitialized()
        .First([](bool initialized) { return initialized; })
        .SelectMany([this] { return storeItems->StoreUpdated(); })
        .Where([](const CatalogStoreItems& catalog) { return !catalog.empty(); })
        .Subscribe([this](const CatalogStoreItems& catalog) { FindStoreItem(catalog); })
        .AddTo(lifetime);

    switch (pass->PurchaseState.Value()) {
    case ESupremePassPurchaseState::Locked: return WaitForUnlockRank();
    case ESupremePassPurchaseState::Available: return ClearPerks();
    case ESupremePassPurchaseState::Active: return Activate();
    }
}

void SupremePassService::FindStoreItem(const CatalogStoreItems& catalog)
{
    CatalogStoreItemPtr found;
    for (const auto& data : *balance->StoreItemDataCollection) {
        if (data->InternalId() != balance->SupremePassConfig->SupremePassStoreItemId)
            continue;
        if (const auto item = std::ranges::find(catalog, data->ItemId, &CatalogStoreItem::ItemId);
            item != catalog.end())
            found = *item;
        // The search ends at the first entry with the configured id, even if the catalogue lacks
        // its item. The model then gets null, and PurchaseSupremePass does nothing.
        break;
    }
    pass->SupremePassStoreItem.Set(found);
}

// The pass is shared with the events, whose ranks and balances say nothing about operations.
void SupremePassService::WaitForUnlockRank()
{
    const int unlockRank = universe->EvergreenBalance->SpecOpsSystemConfig->SpecOpsUnlockRank;
    // The state is checked again when the rank is reached, since a pass activated in the meantime
    // must not fall back to Available.
    universe->EvergreenGameModel->Rank
        .First(
            [unlockRank](const std::shared_ptr<RankModel>& rank) { return rank && rank->Rank >= unlockRank; })
        .Where([this] { return pass->PurchaseState.Value() == ESupremePassPurchaseState::Locked; })
        .Subscribe([this] { pass->PurchaseState.Set(ESupremePassPurchaseState::Available); })
        .AddTo(lifetime);
}

// The paid item arrives in the backend's inventory, and consuming it there calls `SupremePassPurchased`.
void SupremePassService::PurchaseSupremePass(Callback<void()> onComplete)
{
    const CatalogStoreItemPtr item = pass->SupremePassStoreItem.Value();
    // Otherwise the request is dropped without calling onComplete.
    if (item && pass->PurchaseState.Value() == ESupremePassPurchaseState::Available)
        storeItems->PurchaseItem(item, item->Currency(), {}, std::move(onComplete));
}

void SupremePassService::SupremePassPurchased()
{
    pass->HasFreeSpecOpsReRoll.Set(true);
    // A pass that comes before the seasons have begun is good for the first.
    pass->CurrentSeason = std::max(season->CurrentSeason.Value(), PlayerSeasonModel::FIRST_SEASON);
    // Needs the season recorded above: the watch that Activate starts compares with it, and an old
    // number would end the new pass at once.
    Activate();
}

void SupremePassService::Activate()
{
    const SupremePassConfig& config = *balance->SupremePassConfig;
    pass->NumExtraFreeGachaCapsule = config.NumExtraFreeGachaCapsule;
    pass->PropagandaAdsRemoved.Set(config.PropagandaAdsRemoved);
    pass->SpecOpsTimeReduction.Set(config.SpecOpsTimeReduction);
    pass->NumExtraSpecOpsSlots.Set(config.NumExtraSpecOpsSlots);
    // Set after the perks, so that whoever reacts to the state reads them complete.
    pass->PurchaseState.Set(ESupremePassPurchaseState::Active);

    // Time left means that the free re-roll was used and the next is still to come.
    if (pass->FreeRerollRefreshTimeRemaining.Value() <= 0)
        OfferFreeReroll();
    else
        CountDownToFreeReroll();
    // Comes last because the current season may be delivered at once. If it has changed since the
    // purchase, OnSeason takes back the perks, and nothing after this line grants them again.
    seasonWatch = season->CurrentSeason.Subscribe([this](int number) { OnSeason(number); });
}

void SupremePassService::ClearPerks()
{
    // Must precede the reset of HasFreeSpecOpsReRoll below, which OfferFreeReroll's subscription
    // would take for a used re-roll and answer with a countdown.
    freeReroll.Dispose();
    pass->FreeRerollRefreshTimeRemaining.Set(0);
    pass->NumExtraFreeGachaCapsule = 0;
    pass->PropagandaAdsRemoved.Set(false);
    pass->SpecOpsTimeReduction.Set(0);
    pass->NumExtraSpecOpsSlots.Set(0);
    pass->HasFreeSpecOpsReRoll.Set(false);
}

void SupremePassService::OnSeason(int number)
{
    // The invalid number means that no season has begun, so a pass bought early is kept.
    if (number == pass->CurrentSeason || number == PlayerSeasonModel::INVALID_SEASON)
        return;
    pass->CurrentSeason = number;
    if (pass->PurchaseState.Value() != ESupremePassPurchaseState::Active)
        return;
    // The perks go first, since whoever watches the state reads them.
    ClearPerks();
    pass->PurchaseState.Set(ESupremePassPurchaseState::Available);
}

void SupremePassService::OfferFreeReroll()
{
    // Changes() leaves out the current value. After a countdown the flag is still false, and that
    // must not count as a use.
    freeReroll =
        pass->HasFreeSpecOpsReRoll.Changes().Where([](bool ready) { return !ready; }).Subscribe([this] {
            pass->FreeRerollRefreshTimeRemaining.Set(
                SecondsUntilHour(dateTime->UtcNow(), FREE_REROLL_HOUR_UTC));
            CountDownToFreeReroll();
        });
    pass->HasFreeSpecOpsReRoll.Set(true);
}

void SupremePassService::CountDownToFreeReroll()
{
    freeReroll = timers->GetTimer(TimerService::Timer::Standard).Subscribe([this](TimeSpan elapsed) {
        ReactiveProperty<double>& remaining = pass->FreeRerollRefreshTimeRemaining;
        remaining.Set(remaining.Value() - elapsed.TotalSeconds());
        // With 0.5 seconds left, a tick of 1 second gives -0.5 and the offer returns. Its
        // subscription takes the place of this countdown.
        if (remaining.Value() <= 0)
            OfferFreeReroll();
    });
}

void SupremePassService::Dispose()
{
    // Only the subscriptions end; the state and the perks stay in the model.
    lifetime.Dispose();
    seasonWatch.Dispose();
    freeReroll.Dispose();
}

} // namespace Tovrik
