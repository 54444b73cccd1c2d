#pragma once

#include "platform/sdk/ISocialSdk.h"
#include "runtime/Subscription.h"

#include <memory>

namespace Tovrik {

/// Starts the social network's SDK and reports each time the game is opened or comes back from the
/// background. There is one for the process: a second one stands aside and does nothing.
class FacebookController {
public:
    explicit FacebookController(std::shared_ptr<ISocialSdk> sdk);
    ~FacebookController();
    FacebookController(const FacebookController&) = delete;
    FacebookController& operator=(const FacebookController&) = delete;

    /// Automatic events and the advertiser id go to the network only without data protection.
    void OnGameStarted(bool dataProtectionEnabled);

    bool IsInCharge() const { return instance == this; }

private:
    void OnApplicationPause(bool isPaused);

    static inline FacebookController* instance = nullptr;

    std::shared_ptr<ISocialSdk> sdk;
    Lifetime lifetime;
};

} // namespace Tovrik
