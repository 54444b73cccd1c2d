#pragma once

#include "analytics/QelDeltaDnaService.h"

namespace Tovrik {

class BalanceModel;
class GameModel;
class IPlatformAccount;
class IYeltAnalytics;
class UniverseModel;
struct LteProgressModel;

/// The game's product-analytics events: ads, event sessions, rank-ups and tutorial steps. Make it once the
/// game is running, since it settles then which event's rank it reports.
class TovrikDeltaDnaDataProvider final : public DeltaDnaDataProvider {
public:
    TovrikDeltaDnaDataProvider(std::shared_ptr<GameModel> gameModel,
                               std::shared_ptr<BalanceModel> balanceModel,
                               std::shared_ptr<UniverseModel> universeModel,
                               std::shared_ptr<IPlatformAccount> account,
                               std::shared_ptr<IYeltAnalytics> yeltAnalytics,
                               std::shared_ptr<IDeltaDnaSdk> sdk);

    void AddCommonFields(AnalyticsFields& fields) const override;
    void WireExtensions(QelDeltaDnaService& service, Lifetime& lifetime) override;

private:
    std::shared_ptr<LteProgressModel> FindLteProgress() const;

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balanceModel;
    std::shared_ptr<UniverseModel> universeModel;
    std::shared_ptr<IYeltAnalytics> yeltAnalytics;
    std::string firstClientVersion;
    std::string playFabId;
    std::string playfabTitleId;
    /// Null when the player takes no part in a running event.
    std::shared_ptr<LteProgressModel> activeLteProgressModel;
};

} // namespace Tovrik
