#pragma once

#include "model/rewards/RewardCommands.h"
#include "model/social/SocialEvents.h"
#include "runtime/Container.h"
#include "runtime/Subject.h"
#include "runtime/Subscription.h"

#include <memory>
#include <string>

namespace Tovrik {

class DeepLinkCampaignCollection;
class IConditionService;
class QelLogger;
struct DeepLinkCampaignModel;
struct DeepLinkCampaignStatusModel;

/// A link that brought the player into the game, with everything the attribution service said of it.
struct DeepLink {
    std::string CampaignId;
    std::map<std::string, ConversionDataEvent::Value> Data;
    /// `Data` as the service sent it.
    std::string DataJson;

    std::string ToString() const;
};

class IDeepLinkService {
public:
    virtual ~IDeepLinkService() = default;

    /// Links that opened a game that was already installed.
    virtual Observable<Tovrik::DeepLink> DeepLink() = 0;
    /// The link of an install, at its first launch. A late subscriber still receives the last one.
    virtual Observable<Tovrik::DeepLink> DeferredDeepLink() = 0;
};

/// Turns the attribution service's conversion data into links.
class AppsFlyerDeepLinkService final : public IDeepLinkService {
public:
    static constexpr const char* FIRST_LAUNCH = "is_first_launch";
    static constexpr const char* CAMPAIGN_ID = "campaign_id";

    AppsFlyerDeepLinkService();

    Observable<Tovrik::DeepLink> DeepLink() override { return deepLink; }
    Observable<Tovrik::DeepLink> DeferredDeepLink() override { return deferredDeepLink; }
    void Dispose() { disposable.Dispose(); }

private:
    void Process(const ConversionDataEvent& event);

    Subject<Tovrik::DeepLink> deepLink;
    ReplaySubject<Tovrik::DeepLink> deferredDeepLink{1};
    const QelLogger& logger;
    Lifetime disposable;
};

/// Enrols a new player in the balance's campaign that their install link names, and pays its rewards once
/// its conditions hold. Only the first campaign a player ever joins counts.
class DeepLinkCampaignService {
public:
    DeepLinkCampaignService(std::shared_ptr<IDeepLinkService> deepLinkService,
                            std::shared_ptr<IConditionService> conditionService,
                            Lazy<IGrantAndCelebrateRewardsHandler> grantRewardHandler,
                            std::shared_ptr<DeepLinkCampaignCollection> campaigns);

    /// `campaignStatus` is the game's, and is changed in place. `newlyCreated`: the player has hardly begun,
    /// so that a link of this install may still enrol them.
    void Initialize(std::shared_ptr<DeepLinkCampaignStatusModel> campaignStatus, bool newlyCreated);
    /// Listens for install links again, whatever the status says.
    void ForceDeferredListenerOn();
    void Dispose();

private:
    void ListenForDeferredLinks();
    void OnLink(const Tovrik::DeepLink& link);
    void Monitor(const std::shared_ptr<DeepLinkCampaignModel>& campaign);
    void Complete(const std::shared_ptr<DeepLinkCampaignModel>& campaign);

    const QelLogger& logger;
    std::shared_ptr<IConditionService> conditionService;
    std::shared_ptr<IDeepLinkService> deepLinkService;
    std::shared_ptr<DeepLinkCampaignCollection> campaigns;
    std::shared_ptr<DeepLinkCampaignStatusModel> campaignStatus;
    Lazy<IGrantAndCelebrateRewardsHandler> grantRewardHandler;
    Lifetime deferredDisposable;
    Lifetime campaignDisposable;
};

} // namespace Tovrik
