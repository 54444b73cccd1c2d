/*
 * Feeds the trade window. The gallery makes one card per trade and hands each the same buy switch,
 * so one toggle reaches all of them. A card recomputes its level, price and reward when the switch
 * changes or a trade completes, and only its affordability when the amount on hand changes. A
 * press goes to the trade command handler, whose completion callback refreshes the card.
 */
#include "economy/TradeViewModels.h"

#include "core/NumberFormat.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/economy/GeneratorModel.h"
#include "model/economy/TradeModel.h"
#include "model/store/StoreCommands.h"
#include "runtime/Combine.h"
#include "ui/theme/IconService.h"

#include <cmath>

namespace Tovrik {

TradeItemViewModel::TradeItemViewModel(std::shared_ptr<ICommandHandler<TradeCommand>> tradeCommandHandler)
    : tradeCommandHandler(std::move(tradeCommandHandler))
{}

void TradeItemViewModel::WireData(std::shared_ptr<TradeModel> trade, const GameModel& gameModel,
                                  std::shared_ptr<Sprite> primaryResourceSprite,
                                  const Observable<bool>& tradeBuyMultiplier)
{
    // Ends the subscriptions to the former trade, so that a card can be wired again.
    lifetime.Clear();
    tradeModel = std::move(trade);
    // The callbacks below read both `tradeModel` and `resourceValue`, so these are set before
    // anything is subscribed.
    resourceValue = gameModel.Resources->At(tradeModel->Resource);
    PrimaryResourceSprite.Set(std::move(primaryResourceSprite));
    ResourceModelUpdated.OnNext(tradeModel->Resource);
    tradeBuyMultiplier
        .Subscribe([this](bool maximum) {
            // Kept in a member because changes of the amount on hand and `PerformTrade` need it
            // too.
            buyMaximum = maximum;
            UpdateValues();
        })
        .AddTo(lifetime);
    resourceValue->Changes().Subscribe([this] { CalculateAffordability(); }).AddTo(lifetime);
}

void TradeItemViewModel::UpdateValues()
{
    const TradeModel& trade = *tradeModel;
    AtMaxLevel.Set(trade.CurrentLevel >= trade.MaxLevel);
    // The casts keep the fraction: 3 of 12 levels gives 0.25.
    NormalizedTradeTierProgress.Set(static_cast<float>(trade.CurrentLevel) /
                                    static_cast<float>(trade.MaxLevel));
    // Must be set before the call below, which divides by it.
    CurrentLevelPlusOneCost.Set(trade.GetTradeCostAtUpgradeLevel(trade.CurrentLevel));
    CalculateAffordability();
}

void TradeItemViewModel::CalculateAffordability()
{
    const TradeModel& trade = *tradeModel;
    const double onHand = resourceValue->Value();
    // A negative count is treated as none, which keeps the loop and the published level count at
    // zero or above.
    const int affordable = std::max(trade.CalculateAffordableAmount(onHand), 0);
    const int levels = buyMaximum ? affordable : std::min(affordable, 1);
    double cost = 0;
    // At level 3 with 4 affordable levels, buying the maximum adds up the prices at levels 3 to 6;
    // buying one counts level 3 alone.
    for (int level = trade.CurrentLevel; level < trade.CurrentLevel + levels; ++level)
        cost += trade.GetTradeCostAtUpgradeLevel(level);

    AvailableLevels.Set(levels);
    CanAfford.Set(levels > 0);
    // 250 on hand at a price of 100 gives 2.5. The cap comes before the cast, because a double
    // beyond the range of float cannot be converted with a defined result.
    NormalizedResourceProgress.Set(static_cast<float>(
        std::min<double>(onHand / CurrentLevelPlusOneCost.Value(), std::numeric_limits<float>::max())));
    CurrentReward.Set(trade.GetComradeRewardAtUpgradeLevel(std::max(levels, 1)));
    TotalCost.Set(cost);
}

void TradeItemViewModel::PerformTrade()
{
    // The shown level count is not passed on; the handler works out the purchase again from the
    // live amount. The callback is needed because a change of the amount refreshes affordability
    // but not the level, its progress or the next price. The guard ties it to the card's current
    // wiring.
    if (CanAfford.Value() && !AtMaxLevel.Value())
        tradeCommandHandler->Handle({tradeModel, buyMaximum, lifetime.Guard([this] { UpdateValues(); })});
}

TradeGalleryViewModel::TradeGalleryViewModel(std::shared_ptr<GameModel> gameModel,
                                             Lazy<ICommandHandler<ShowStoreCommand>> showStoreCmdHandler,
                                             std::shared_ptr<IconService> iconService,
                                             std::shared_ptr<BalanceModel> balanceModel)
    : PrimaryResourceSprite(iconService->GetIcon(balanceModel->MiscBalance.PrimaryResourceId)),
      gameModel(std::move(gameModel)), showStoreCmdHandler(std::move(showStoreCmdHandler)),
      primaryGeneratorId(balanceModel->MiscBalance.PrimaryGeneratorId)
{}

const ReactiveProperty<bool>& TradeGalleryViewModel::TradeBuyMultiplier() const
{
    return gameModel->TradeBuyModifier;
}

void TradeGalleryViewModel::WireData(const std::function<TradeItemViewModel&()>& createView,
                                     std::string perSecondFormat)
{
    for (const auto& trade : *gameModel->TradeCollection)
        createView().WireData(trade, *gameModel, PrimaryResourceSprite, TradeBuyMultiplier());

    // The primary generator has to be in the collection, as the result is dereferenced at once.
    const GeneratorModel& primary = *gameModel->GeneratorCollection->Get(primaryGeneratorId);
    CombineLatest(
        [format = std::move(perSecondFormat)](double yield, float seconds) {
            // Rounded down: a yield of 25 every 10 seconds is shown as 2.
            return Format(format, CurrencyString(std::floor(yield / seconds)));
        },
        primary.YieldAmount(), primary.RealCompletionTime())
        .BindTo(ComradePerSecond)
        .AddTo(lifetime);
}

void TradeGalleryViewModel::TimeHacksClicked()
{
    showStoreCmdHandler->Handle({TargetHeaders::TimeHacks});
}

void TradeGalleryViewModel::BuyMultiplierClicked()
{
    gameModel->TradeBuyModifier.Set(!gameModel->TradeBuyModifier.Value());
}

} // namespace Tovrik
