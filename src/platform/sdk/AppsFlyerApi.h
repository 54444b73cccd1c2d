#pragma once

#include "platform/sdk/IAttributionSdk.h"
#include "runtime/ReactiveProperty.h"

#include <memory>
#include <optional>

namespace Tovrik {

class QelLogger;

/// Receives what the attribution SDK reports, and passes the install's conversion data on to the game as a
/// `ConversionDataEvent`. It lasts as long as the process.
class AppsFlyerTrackerCallbacks final : public IAttributionCallbacks {
public:
    AppsFlyerTrackerCallbacks();

    /// The text of the last conversion data that arrived; none before.
    const ReactiveProperty<std::optional<std::string>>& ConversionData() const { return conversionData; }

    void onConversionDataSuccess(const std::string& text) override;
    void onConversionDataFail(const std::string& text) override;
    void onAppOpenAttribution(const std::string& text) override;
    void onAppOpenAttributionFailure(const std::string& text) override;
    void onInviteLinkGenerated(const std::string& text) override;
    void onInviteLinkGeneratedFailure(const std::string& text) override;
    void onOpenStoreLinkGenerated(const std::string&) override {}

private:
    const QelLogger& logger;
    ReactiveProperty<std::optional<std::string>> conversionData;
};

/// Starts the attribution SDK once, when the game's settings allow it, and adds the fields that every event
/// carries: the game, its version, the session and the player.
class AppsFlyerApi final : public IAppsFlyerApi {
public:
    static constexpr const char* GAME_ID_KEY = "game_id";
    static constexpr const char* GAME_VERSION_KEY = "game_version";
    static constexpr const char* SESSION_ID_KEY = "session_id";
    static constexpr const char* PLAYER_ID_KEY = "player_id";
    static constexpr const char* PLAYFAB_ID_KEY = "playfab_id";

    explicit AppsFlyerApi(std::shared_ptr<IAttributionSdk> sdk);

    bool IsDebug() const override;
    void StartSdk() override;
    void StopSdk() override;
    void SendEvent(const std::string& eventName, const AttributionFields& eventData) override;
    void SendCrossPromoEventAndOpenStore(const std::string& campaignName, const std::string& appId,
                                         const AttributionFields& eventData) override;
    void RecordCrossPromoteImpression(const std::string& campaignName, const std::string& appId,
                                      const AttributionFields& eventData) override;
    void SetAdditionalData(const AttributionFields& data) override;
    void SetDataProvider(IAppsFlyerDataProvider* dataProvider) override;
    void Initialize() override;

    bool IsInitialized() const { return initialized; }

private:
    bool IsReady(const char* method) const;
    AttributionFields WithCommonFields(const AttributionFields& eventData) const;

    std::shared_ptr<IAttributionSdk> sdk;
    std::optional<AppsFlyerConfig> Config;
    bool initialized = false;
    IAppsFlyerDataProvider* dataProvider = nullptr;
    std::unique_ptr<AppsFlyerTrackerCallbacks> appsFlyerTrackerCallbacks;
    const QelLogger& logger;
};

/// The attribution service of one set-up: it starts the SDK unless data protection forbids it, and lets the
/// game add its own fields to every event.
class AppsFlyerService final : public IAppsFlyerService {
public:
    AppsFlyerService(std::shared_ptr<IAppsFlyerDataProvider> dataProvider,
                     std::shared_ptr<IAppsFlyerApi> api);
    ~AppsFlyerService() override;

    void Initialize(bool dataProtectionEnabled) override;
    void SendEvent(const std::string& eventName, const AttributionFields& eventData = {}) override;
    void SendCrossPromoEventAndOpenStore(const std::string& campaignName, const std::string& appId) override;
    void RecordCrossPromoteImpression(const std::string& campaignName,
                                      const std::string& platformAppId) override;
    void StopService() override;
    void Dispose();

private:
    std::shared_ptr<IAppsFlyerApi> api;
    std::shared_ptr<IAppsFlyerDataProvider> dataProvider;
    const QelLogger& logger;
    bool isDisposed = false;
};

} // namespace Tovrik
