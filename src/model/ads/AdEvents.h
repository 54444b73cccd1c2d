#pragma once

#include <memory>
#include <string>

namespace Tovrik {

enum class AdType { RewardedVideo, Interstitial, OfferWall };

/// The outcome of a request to show an ad.
enum class ShowResult {
    /// The ad was not shown.
    Failed,
    /// It was closed before it granted its reward.
    Skipped,
    /// The reward is due.
    Finished,
    NoAdsAvailable,
    /// No real provider serves this kind of ad.
    NoProvider,
};

/// What a feature attaches to its ad request. The ads layer only carries it into the events.
class IAdRequestData {
public:
    virtual ~IAdRequestData() = default;
};

struct AdRequest {
    std::string Placement;
    std::shared_ptr<IAdRequestData> Data;
};

struct AdStartEvent {
    AdType Type = AdType::RewardedVideo;
    AdRequest Request;
};

struct AdFinishEvent {
    AdType Type = AdType::RewardedVideo;
    Tovrik::ShowResult ShowResult = Tovrik::ShowResult::Failed;
    AdRequest Request;
};

struct AdClickedEvent {
    AdType Type = AdType::RewardedVideo;
};

struct AdTrackingStatusChangedEvent {
    std::string NewValue;
};

} // namespace Tovrik
