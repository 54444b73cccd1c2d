#pragma once

#include "platform/sdk/IAttributionSdk.h"
#include "runtime/Subscription.h"
#include "standins/JsonLinesFile.h"

namespace Tovrik {

/// Stands in for the attribution service. Events go to `attribution.jsonl` and nowhere else. The install's
/// campaign is the setting "attribution-standin", read at the first start in a data folder and kept there
/// in `attribution-install.json`, so that later starts report the same install, no longer as a first launch.
class LocalAttribution final : public IAttributionSdk {
public:
    static constexpr const char* SETTINGS = "attribution-standin";
    static constexpr const char* INSTALL_FILE = "attribution-install.json";

    void Start() override;
    void Stop(bool isStopped) override;
    void SetIsDebug(bool) override {}
    void SetCustomerUserId(const std::string& id) override { customerUserId = id; }
    void Init(const std::string& devKey, const std::string& appId, IAttributionCallbacks* callbacks) override;
    void SendEvent(const std::string& name, const AttributionFields& values) override;
    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                               const AttributionFields& values, IAttributionCallbacks* callbacks) override;
    void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                      const AttributionFields& values) override;
    void SetAdditionalData(const AttributionFields& values) override;

private:
    void Record(const std::string& kind, const std::string& name, const AttributionFields& values) const;
    void ReportInstall();

    JsonLinesFile file{"attribution"};
    IAttributionCallbacks* callbacks = nullptr;
    std::string customerUserId;
    bool isRunning = false;
    bool hasReported = false;
    Lifetime lifetime;
};

} // namespace Tovrik
