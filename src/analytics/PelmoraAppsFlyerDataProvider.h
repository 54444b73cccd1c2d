#pragma once

#include "platform/sdk/IAppsFlyerService.h"
#include "runtime/Subscription.h"

namespace Tovrik {

class BalanceModel;
class GameModel;
class IPlatformAccount;
class IYeltAnalytics;

/// The game's side of install attribution: who is playing, and the milestones worth reporting. Those that go
/// out only once are remembered in the flags of the game that reached them.
class PelmoraAppsFlyerDataProvider final : public IAppsFlyerDataProvider {
public:
    /// A packaged JSON text with `DevKey` and `AppId`.
    static constexpr const char* CONFIG_FILEPATH = "appsflyer-settings";

    PelmoraAppsFlyerDataProvider(std::shared_ptr<GameModel> gameModel,
                                 std::shared_ptr<BalanceModel> balanceModel,
                                 std::shared_ptr<IPlatformAccount> account,
                                 std::shared_ptr<IYeltAnalytics> yeltAnalytics);

    std::string PlayFabId() const override;
    std::string PlayerId() const override;
    /// It survives a soft reboot, but not a hard one.
    std::string SessionId() override;
    std::string CustomerUserId() override;
    bool ShouldRequestIdfaPermissions() const override { return shouldRequestIdfaPermissions; }
    std::optional<AppsFlyerConfig> LoadConfig() const override;

    void InitializeData(IAppsFlyerService* service) override;
    void InitializeAnalyticExtensions(IAppsFlyerService* service) override;
    void ResetSession() override { sessionId.clear(); }
    void AddCustomFields(AttributionFields&) const override {}
    void Dispose() override { lifetime.Dispose(); }

private:
    void WireAds(IAppsFlyerService& service);
    void WireRank(IAppsFlyerService& service);
    void WireTutorials(IAppsFlyerService& service);
    void WireMilestone(IAppsFlyerService& service, const char* name, const char* statistic, double target);
    void SendOnce(IAppsFlyerService& service, const char* name);

    static inline std::string sessionId;

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balanceModel;
    std::shared_ptr<IPlatformAccount> account;
    std::shared_ptr<IYeltAnalytics> yeltAnalytics;
    bool shouldRequestIdfaPermissions = false;
    std::string customerUserId;
    Lifetime lifetime;
};

} // namespace Tovrik
