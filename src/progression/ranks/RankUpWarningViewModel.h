#pragma once

#include "model/progression/RankCommands.h"
#include "model/rewards/RewardCommands.h"

namespace Tovrik {

class INavigationService;
class ResourceOnHandQuantity;
class Sprite;

/// The rewards that the player is about to leave behind, and the way to collect them and go on.
class RankUpWarningViewModel {
public:
    RankUpWarningViewModel(ShowRankUpWarningCommand unclaimed,
                           std::shared_ptr<ResourceOnHandQuantity> science,
                           std::shared_ptr<IGrantAndCelebrateRewardsHandler> rewardsHandler,
                           std::shared_ptr<INavigationService> navigationService);

    /// Pays everything, and opens the rank-up celebration once the capsules have had theirs.
    void ClaimRewardsAndRankUp();

    double UnclaimedScience = 0;
    int UnclaimedMissionsCount = 0;
    std::shared_ptr<Sprite> ScienceIcon;
    /// Of the most valuable capsule; may be null.
    std::shared_ptr<Sprite> UnclaimedGachaIcon;

private:
    ShowRankUpWarningCommand unclaimed;
    std::shared_ptr<ResourceOnHandQuantity> science;
    std::shared_ptr<IGrantAndCelebrateRewardsHandler> rewardsHandler;
    std::shared_ptr<INavigationService> navigationService;
};

} // namespace Tovrik
