#pragma once

#include "core/ICommandHandler.h"
#include "runtime/Container.h"
#include "runtime/ReactiveProperty.h"
#include "runtime/Subject.h"

#include <functional>
#include <memory>
#include <string>

namespace Tovrik {

class BalanceModel;
class GameModel;
class IconService;
class ResourceOnHandQuantity;
class Sprite;
class TradeModel;
struct ResourceModel;
struct ShowStoreCommand;
struct TradeCommand;

/// One trade card: what the next press would cost and bring, or how far off that is.
class TradeItemViewModel {
public:
    explicit TradeItemViewModel(std::shared_ptr<ICommandHandler<TradeCommand>> tradeCommandHandler);

    /// The levels that the next press buys, and their price.
    ReactiveProperty<int> AvailableLevels;
    ReactiveProperty<double> TotalCost;
    /// The reward of those levels; of one level while none is affordable.
    ReactiveProperty<double> CurrentReward;
    ReactiveProperty<double> CurrentLevelPlusOneCost;
    ReactiveProperty<bool> AtMaxLevel;
    ReactiveProperty<bool> CanAfford;
    /// The share of all levels that has been bought.
    ReactiveProperty<float> NormalizedTradeTierProgress;
    /// The amount on hand as a share of the next level's price; it goes beyond 1.
    ReactiveProperty<float> NormalizedResourceProgress;
    ReactiveProperty<std::shared_ptr<Sprite>> PrimaryResourceSprite;
    Subject<std::shared_ptr<ResourceModel>> ResourceModelUpdated;

    void WireData(std::shared_ptr<TradeModel> trade, const GameModel& gameModel,
                  std::shared_ptr<Sprite> primaryResourceSprite, const Observable<bool>& tradeBuyMultiplier);
    void PerformTrade();
    void Dispose() { lifetime.Dispose(); }

private:
    void UpdateValues();
    void CalculateAffordability();

    std::shared_ptr<ICommandHandler<TradeCommand>> tradeCommandHandler;
    std::shared_ptr<TradeModel> tradeModel;
    std::shared_ptr<ResourceOnHandQuantity> resourceValue;
    bool buyMaximum = false;
    Lifetime lifetime;
};

/// The trade window: a card for each trade, the crew that they bring in each second, and the switch
/// between buying one level and all that are affordable.
class TradeGalleryViewModel {
public:
    TradeGalleryViewModel(std::shared_ptr<GameModel> gameModel,
                          Lazy<ICommandHandler<ShowStoreCommand>> showStoreCmdHandler,
                          std::shared_ptr<IconService> iconService,
                          std::shared_ptr<BalanceModel> balanceModel);

    ReactiveProperty<std::string> ComradePerSecond;
    const std::shared_ptr<Sprite> PrimaryResourceSprite;
    const ReactiveProperty<bool>& TradeBuyMultiplier() const;

    /// `createView` makes one card and returns its view model.
    void WireData(const std::function<TradeItemViewModel&()>& createView, std::string perSecondFormat);
    void TimeHacksClicked();
    void BuyMultiplierClicked();
    void Dispose() { lifetime.Dispose(); }

private:
    std::shared_ptr<GameModel> gameModel;
    Lazy<ICommandHandler<ShowStoreCommand>> showStoreCmdHandler;
    std::string primaryGeneratorId;
    Lifetime lifetime;
};

} // namespace Tovrik
