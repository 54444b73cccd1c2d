#pragma once

#include "runtime/Observable.h"

#include <map>
#include <string>

namespace Tovrik {

class GameModel;
class StatisticModel;
class TimerService;

/// What the statistics need to know of a successful purchase.
struct PurchaseSummary {
    std::string ItemClass;
    /// What it was paid with; "RM" is real money.
    std::string CurrencyCode;
    /// The item's catalogue price in "RM".
    double RealMoneyPrice = 0;
    /// The amounts that the item holds, by currency code.
    std::map<std::string, double> BundledCurrencies;
};

/// Registers the game's named statistics (see model/progression/StatisticNames.h) and keeps them current.
class StatisticService {
public:
    StatisticService(std::shared_ptr<GameModel> gameModel, std::shared_ptr<TimerService> timerService);

    /// Call after the save has been applied, which replaces the statistic objects, and before anything
    /// watches a statistic. Earnings count from here on, so those of the time away are included.
    void Init();
    /// Counts the session and starts the other feeds. Call after the time away has been replayed.
    void StartService();
    void Dispose() { feeds.Dispose(); }

    void RecordPurchase(const PurchaseSummary& purchase);

private:
    void TrackEarnings();
    void TrackTime();
    void TrackProduction();
    void TrackAds();
    void TrackCareer();
    void RecordFirstVersion();

    template <class Event>
    void Count(const Observable<Event>& events, const char* name);
    const std::shared_ptr<StatisticModel>& Stat(const std::string& name) const;

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<TimerService> timerService;
    Lifetime feeds;
};

} // namespace Tovrik
