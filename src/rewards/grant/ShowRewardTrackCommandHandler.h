#pragma once

#include "model/rewards/RewardCommands.h"
#include "runtime/Container.h"
#include "runtime/Subscription.h"

namespace Tovrik {

class GachaService;
class IAssetBundleService;
class INavigationService;
class IQelAssetBundle;
class IconService;
class ResearcherService;
struct RewardNodeViewModel;

/// Builds the reward track and opens its modal. Rewards that have no celebration are left off it. The
/// command is answered even when there is nothing to show or the modal is refused, since the celebration
/// queue waits for that.
class ShowRewardTrackCommandHandler final : public ICommandHandler<ShowRewardTrackCommand> {
public:
    ShowRewardTrackCommandHandler(std::shared_ptr<INavigationService> navigationService,
                                  std::shared_ptr<IconService> iconService,
                                  std::shared_ptr<GachaService> gachaService,
                                  std::shared_ptr<ResearcherService> researcherService,
                                  Lazy<IAssetBundleService> bundleService);

    void Handle(const ShowRewardTrackCommand& cmd) override;

private:
    /// `history` is the bundle with the rank icons; null for a plain list.
    void ShowTrack(const ShowRewardTrackCommand& cmd, const std::shared_ptr<IQelAssetBundle>& history);
    void AddNodes(RewardTrackViewModel& track, const ShowRewardTrackCommand& cmd,
                  const std::shared_ptr<IQelAssetBundle>& history) const;
    RewardNodeViewModel BuildNode(const RewardModel& reward, bool claimable) const;

    std::shared_ptr<INavigationService> navigationService;
    std::shared_ptr<IconService> iconService;
    std::shared_ptr<GachaService> gachaService;
    std::shared_ptr<ResearcherService> researcherService;
    Lazy<IAssetBundleService> bundleService;
    Lifetime lifetime;
};

} // namespace Tovrik
