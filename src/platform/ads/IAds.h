#pragma once

#include "model/ads/AdEvents.h"
#include "runtime/Task.h"

#include <string>

namespace Tovrik {

class MessageBroker;

/// The one door through which the game shows ads. Each request that comes to a result lies between an
/// `AdStartEvent` and an `AdFinishEvent`.
class IAds {
public:
    virtual ~IAds() = default;

    /// Gives the current answer, then each change. Asked before `Initialize`, it stays false for good.
    virtual Observable<bool> IsRewardedAdReady(const std::string& placement) = 0;
    virtual void Initialize(const std::string& userId, bool dataProtectionEnabled, bool trackingEnabled) = 0;
    virtual Task<ShowResult> ShowRewardedAdAsync(AdRequest request) = 0;
};

/// What the providers of all kinds of ad have in common. One object may serve several kinds, so both calls
/// have to bear repeating.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    virtual void Initialize(const std::string& userId, std::shared_ptr<MessageBroker> messageBroker,
                            bool dataProtectionEnabled, bool trackingEnabled) = 0;
    virtual void Dispose() = 0;
};

class IInterstitialProvider : public virtual IAdProvider {
public:
    virtual Task<ShowResult> ShowInterstitialAsync(AdRequest request) = 0;
};

class IRewardedAdProvider : public virtual IAdProvider {
public:
    virtual Observable<bool> IsRewardedAdReady(const std::string& placement) = 0;
    virtual Task<ShowResult> ShowRewardedAdAsync(AdRequest request) = 0;
};

class IOfferwallProvider : public virtual IAdProvider {
public:
    virtual Task<ShowResult> ShowOfferwallAsync(AdRequest request) = 0;
};

} // namespace Tovrik
