#pragma once

#include "platform/sdk/ISocialSdk.h"
#include "standins/JsonLinesFile.h"

namespace Tovrik {

/// Stands in for the social network's SDK: what it would report goes to `social.jsonl`, and nowhere else.
class LocalSocialNetwork final : public ISocialSdk {
public:
    bool IsInitialized() const override { return isInitialized; }
    void Init(std::function<void()> onInitialized) override;
    void ActivateApp() override;
    void SetAutoLogAppEventsEnabled(bool enabled) override { Record("auto_log_app_events", enabled); }
    void SetAdvertiserIdCollectionEnabled(bool enabled) override
    {
        Record("advertiser_id_collection", enabled);
    }

private:
    void Record(const char* setting, bool enabled) const;

    JsonLinesFile file{"social"};
    bool isInitialized = false;
};

} // namespace Tovrik
