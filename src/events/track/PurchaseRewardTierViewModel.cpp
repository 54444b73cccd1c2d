/*
 * Prepares the texts for the sale of the next reward tier and carries out the purchase. The texts
 * follow the track's tier index. PurchaseNextTier either takes the gold, reports the purchase and
 * skips the tier, or hands over to the dialog for insufficient currency.
 */
#include "events/track/PurchaseRewardTierViewModel.h"

#include "core/logging/QelLogger.h"
#include "events/track/ISpecOpsRewardService.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/analytics/AnalyticsEvents.h"
#include "model/events/RewardTrackId.h"
#include "model/events/SupremePass.h"
#include "platform/store/CatalogStoreItem.h"
#include "runtime/MessageBroker.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {

PurchaseRewardTierViewModel::PurchaseRewardTierViewModel(
    std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balance,
    std::shared_ptr<ISpecOpsRewardService> service,
    std::shared_ptr<ICommandHandler<ShowInsufficientCurrencyCommand>> showInsufficient,
    std::shared_ptr<ICommandHandler<ShowStoreCommand>> showStore)
    : Cost(std::to_string(balance->SupremePassConfig->PurchaseTierCost)),
      SubHeaderText(Translate(LOC_SUB_HEADER)), gameModel(std::move(gameModel)), service(std::move(service)),
      showInsufficient(std::move(showInsufficient)), showStore(std::move(showStore)),
      price(balance->SupremePassConfig->PurchaseTierCost)
{
    // The member is named through this because the parameter of the same name has been moved from
    // and is empty by now.
    this->gameModel->SpecOpsRewardTrackDataModel->TierIndex
        .Subscribe([this](int reached) { UpdateTexts(reached); })
        .AddTo(lifetime);
}

void PurchaseRewardTierViewModel::UpdateTexts(int tiersReached)
{
    // The last tier goes by a translated name instead of its number. With 30 tiers and 29 reached,
    // the current tier reads 29, the next one takes that name and NextTierIsMax is true.
    const auto nameOf = [this](int tier) {
        return tier == service->NumTiers() ? Translate("tradeitem.max") : std::to_string(tier);
    };
    CurrentTier = nameOf(tiersReached);
    NextTier = nameOf(tiersReached + 1);
    NextTierIsMax = tiersReached + 1 == service->NumTiers();
    TitleText = TranslateFormat(LOC_TITLE, NextTier);
    BodyText = TranslateFormat(LOC_BODY, NextTier);
}

Observable<Unit> PurchaseRewardTierViewModel::SeasonChanged() const
{
    // Tells listeners that the season changed, without saying to which.
    return gameModel->PlayerSeasonModel->CurrentSeason.Changes().AsUnit();
}

void PurchaseRewardTierViewModel::PurchaseNextTier(Callback<void()> onComplete, Callback<void()> onCancelled)
{
    const auto currency = Resources::GetByCurrency(CurrencyCodes::GOLD);
    if (currency == Resources::None())
        return QelLogger::GetLogger<PurchaseRewardTierViewModel>().Error("Invalid currency id:[GO]");

    ResourceOnHandQuantity& gold = *gameModel->Resources->At(currency);
    // Exactly the price is enough: with a price of 50, a player who has 50 gold can buy.
    if (gold.Value() < price) {
        // Both captures are copies, because the dialog may call this after the method has
        // returned. The purchase view is told that it is done before the store opens.
        const auto goToStore = [showStore = showStore, onComplete](TargetHeaders section) {
            onComplete();
            showStore->Handle({section});
        };
        // This path takes no gold and skips no tier.
        return showInsufficient->Handle({.Currency = CurrencyCodes::GOLD,
                                         .Cost = price,
                                         .ShowStoreHandler = goToStore,
                                         .CancelledHandler = std::move(onCancelled)});
    }

    gold.Subtract(price);
    const SpecOpsRewardTrackDataModel& track = *gameModel->SpecOpsRewardTrackDataModel;
    // The event has to go out before SkipTier, since its id is built from the tier index, which
    // the skip moves on. A purchase made at index 4 is reported with 4.
    MessageBroker::Default()->Publish(
        GameplayPurchaseEvent{CurrencyCodes::GOLD, price, CONTEXT,
                              GetFormattedRewardTrackId(track.TierIndex.Value(), track.RewardTrackId)});
    service->SkipTier();
    onComplete();
}

} // namespace Tovrik
