#pragma once

#include "engine/Handle.h"
#include "platform/ads/IMaxSdk.h"
#include "runtime/Subject.h"

#include <set>
#include <vector>

namespace Tovrik {

class RadioDebugger;
class RadioInterlude;

/// Stands in for an ad network: every ad is a short interlude from Harbour Radio. Nothing leaves the machine,
/// and nothing about the player is kept. Like a real network it answers later, never inside the call.
class HarbourRadioAds final : public IMaxSdk {
public:
    /// The ways in which a network lets a game down.
    enum class Fault {
        None,
        /// Loads fail for want of ads.
        NoFill,
        FailToDisplay,
        /// A request to show is never answered.
        Hang,
    };

    /// One ad unit that the game has asked for.
    struct AdUnitState {
        AdType Type = AdType::RewardedVideo;
        std::string Name;
        bool IsLoaded = false;
    };

    HarbourRadioAds();

    /// `NoFill` also drops the ads that are loaded.
    void SetFault(Fault newFault);
    Fault CurrentFault() const { return fault; }
    /// In the order in which the game first asked for them.
    std::vector<AdUnitState> Units() const;

    void SetHasUserConsent(bool) override {}
    void SetUserId(const std::string&) override {}
    void SetSdkKey(const std::string&) override {}
    bool IsInitialized() const override { return isInitialized; }
    void InitializeSdk() override;

    void Load(AdType adType, const std::string& adUnit) override;
    bool IsReady(AdType adType, const std::string& adUnit) const override
    {
        return loaded.contains({adType, adUnit});
    }
    void Show(AdType adType, const std::string& adUnit, const std::string& placement) override;
    /// Lists the units and lets a developer choose how the network fails.
    void ShowMediationDebugger() override;

    Observable<Unit> SdkInitialized() const override { return initialized; }
    Observable<MaxSdkCallback> Callbacks() const override { return callbacks; }

private:
    using Ad = std::pair<AdType, std::string>;

    void Later(Callback<void()> action);
    void Report(MaxSdkCallback::EKind kind, const Ad& ad, int errorCode = 0) const;
    void Play(const Ad& ad);
    void ShowState() const;

    Fault fault = Fault::None;
    bool isInitialized = false;
    std::set<Ad> loaded;
    std::vector<Ad> asked;
    int broadcasts = 0;
    Handle<RadioInterlude> onAir;
    Handle<RadioDebugger> debugger;
    Subject<> initialized;
    Subject<MaxSdkCallback> callbacks;
    Lifetime lifetime;
};

} // namespace Tovrik
