#pragma once

#include "model/store/DailyDeals.h"

#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

class Container;
class GameModel;
class IDateTimeService;
class IRandomGenerator;
class TimerService;

/// Builds and prices the deals of one type. It is bound under that `DealType`.
class IDailyDealFactory {
public:
    virtual ~IDailyDealFactory() = default;

    /// Null when there is nothing of this rarity to deal.
    virtual std::shared_ptr<DealModel> BuildDeal(Rarity rarity, const std::vector<std::string>& excludedIds,
                                                 const std::string& currency) = 0;
    /// Works out the price, and how much of the deal the player can still use.
    virtual void ValidateDailyDeal(DealModel& deal) = 0;
};

/// Keeps the store's deals, and rolls a new set at fixed hours of the UTC day. Nothing counts down or rolls
/// before the flag "FTUE_StoreOpened" exists, whatever its value.
class DailyDealsService {
public:
    DailyDealsService(std::shared_ptr<TimerService> timers, std::shared_ptr<IRandomGenerator> random,
                      std::shared_ptr<DailyDealSlotChancesCollection> slots,
                      std::shared_ptr<IDateTimeService> dateTime, Container& container,
                      std::shared_ptr<GameModel> gameModel);

    void Start(std::shared_ptr<DailyDealsCollection> collection);
    /// Replaces the whole set and publishes `DailyDealsSetEvent`.
    void ResetDailyDeals();
    DateTime GetNextExpiryUtc(DateTime time) const;
    void Dispose() { lifetime.Dispose(); }

private:
    void StartTimer();
    void OnTick();
    std::shared_ptr<DealModel> RollSlot(const DailyDealSlotChancesModel& slot,
                                        const std::vector<std::string>& excludedIds);
    std::string RollCurrency(const DailyDealSlotChancesModel& slot);
    std::shared_ptr<IDailyDealFactory> FactoryOf(DealType type) const;

    std::shared_ptr<TimerService> timers;
    std::shared_ptr<IRandomGenerator> random;
    std::shared_ptr<DailyDealSlotChancesCollection> slots;
    std::shared_ptr<IDateTimeService> dateTime;
    Container& container;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<DailyDealsCollection> deals;
    Lifetime lifetime;
};

} // namespace Tovrik
