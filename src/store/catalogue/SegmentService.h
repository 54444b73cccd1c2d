#pragma once

#include "model/store/SegmentModel.h"

#include <memory>
#include <string>

namespace Tovrik {

class BalanceModel;
class GameModel;
class IDateTimeService;
class IPlatformStore;
struct PurchaseEvent;

/// Keeps the record of store purchases in the game model, and the totals of real money, in cents, that
/// segments go by. Old entries are folded into sums at each start, so the save stays small.
class PurchaseHistoryService {
public:
    PurchaseHistoryService(std::shared_ptr<IPlatformStore> platformStore,
                           std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balance,
                           std::shared_ptr<IDateTimeService> dateTime);

    ReactiveProperty<double> TotalRMSpend;
    /// It does not shrink as purchases age while the game runs.
    ReactiveProperty<double> TotalRecentRMSpend;

    void Init();
    void Dispose() { lifetime.Dispose(); }

    double CalculateTotalSpend(const std::string& currency) const;
    double CalculateRecentSpend(const std::string& currency) const;

private:
    void ArchiveOlderData();
    void Record(const PurchaseEvent& purchase);
    double Sum(const std::vector<PurchaseHistoryItem>& entries, const std::string& currency,
               DateTime from) const;
    DateTime WindowsAgo(int windows) const;

    std::shared_ptr<IPlatformStore> platformStore;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balance;
    std::shared_ptr<IDateTimeService> dateTime;
    Lifetime lifetime;
};

/// Says which of the balance's segments the player is in: of those whose triggers all hold, the one with
/// the highest priority, and the first among equals.
class SegmentService {
public:
    static constexpr const char* NO_SEGMENT = "None";

    SegmentService(std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balance,
                   std::shared_ptr<PurchaseHistoryService> purchaseHistory,
                   std::shared_ptr<IDateTimeService> dateTime);

    ReactiveProperty<std::string> CurrentSegment{NO_SEGMENT};

    /// After the statistics and the purchase history have started.
    void Init();
    void Dispose() { lifetime.Dispose(); }

private:
    Observable<bool> Watch(const SegmentModel::SegmentTriggerData& trigger) const;
    void ChooseSegment();

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balance;
    std::shared_ptr<PurchaseHistoryService> purchaseHistory;
    std::shared_ptr<IDateTimeService> dateTime;
    Lifetime lifetime;
};

} // namespace Tovrik
