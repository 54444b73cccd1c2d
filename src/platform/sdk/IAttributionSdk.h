#pragma once

#include "platform/sdk/IAppsFlyerService.h"

#include <string>

namespace Tovrik {

/// What the attribution SDK calls back with. Every argument is the SDK's text: JSON for conversion data.
class IAttributionCallbacks {
public:
    virtual ~IAttributionCallbacks() = default;

    virtual void onConversionDataSuccess(const std::string& text) = 0;
    virtual void onConversionDataFail(const std::string& text) = 0;
    virtual void onAppOpenAttribution(const std::string& text) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& text) = 0;
    virtual void onInviteLinkGenerated(const std::string& text) = 0;
    virtual void onInviteLinkGeneratedFailure(const std::string& text) = 0;
    virtual void onOpenStoreLinkGenerated(const std::string& text) = 0;
};

/// The attribution SDK itself. It answers on the main thread, through the callbacks given to `Init`.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void Start() = 0;
    virtual void Stop(bool isStopped) = 0;
    virtual void SetIsDebug(bool isDebug) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    /// The callbacks must outlive the SDK, or be taken back with another `Init`.
    virtual void Init(const std::string& devKey, const std::string& appId,
                      IAttributionCallbacks* callbacks) = 0;
    virtual void SendEvent(const std::string& name, const AttributionFields& values) = 0;
    virtual void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                       const AttributionFields& values, IAttributionCallbacks* callbacks) = 0;
    virtual void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                              const AttributionFields& values) = 0;
    virtual void SetAdditionalData(const AttributionFields& values) = 0;
};

} // namespace Tovrik
