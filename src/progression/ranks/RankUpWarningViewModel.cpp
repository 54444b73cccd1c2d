/*
 * Adds up what the player would forfeit by ranking up and pays it out on request. The constructor
 * fixes the totals that the view shows, and ClaimRewardsAndRankUp credits the science, marks
 * objectives and missions as claimed, and opens the rank-up modal, after the capsule celebration
 * if there is one.
 */
#include "progression/ranks/RankUpWarningViewModel.h"

#include "model/economy/GeneratorModel.h"
#include "model/progression/MissionModel.h"
#include "progression/views/RankUpModal.h"

namespace Tovrik {

// Members are initialised in the order of their declaration, so UnclaimedMissionsCount reads the
// parameter before `unclaimed` moves it away. Declaring the count after `unclaimed` would break
// this.
RankUpWarningViewModel::RankUpWarningViewModel(
    ShowRankUpWarningCommand unclaimed, std::shared_ptr<ResourceOnHandQuantity> science,
    std::shared_ptr<IGrantAndCelebrateRewardsHandler> rewardsHandler,
    std::shared_ptr<INavigationService> navigationService)
    : UnclaimedMissionsCount(static_cast<int>(unclaimed.ClaimableGachaMissions.size())),
      unclaimed(std::move(unclaimed)), science(std::move(science)), rewardsHandler(std::move(rewardsHandler)),
      navigationService(std::move(navigationService))
{
    for (const auto& generator : this->unclaimed.ClaimableObjectiveGens) {
        // Each unclaimed level pays the full reward: reached 5, claimed 3 and a value of 10 add
        // 20.
        const int levels =
            generator->ObjectiveLevelReached.Value() - generator->ObjectiveLevelClaimed.Value();
        UnclaimedScience += generator->ObjectiveReward->Value * levels;
    }
}

void RankUpWarningViewModel::ClaimRewardsAndRankUp()
{
    science->Add(UnclaimedScience);
    for (const auto& generator : unclaimed.ClaimableObjectiveGens)
        generator->ObjectiveLevelClaimed.Set(generator->ObjectiveLevelReached.Value());

    // These are not claims in the ordinary sense: nothing counts them, and the rank-up empties their slots.
    std::vector<RewardModelOriginPair> capsules;
    for (const auto& mission : unclaimed.ClaimableGachaMissions) {
        mission->State = AwardState::Claimed;
        capsules.push_back({mission->Reward, RewardOrigin::Mission});
    }

    // The celebration outlasts this view model, which goes with its modal.
    const auto onRewardCelebrationComplete = [navigation = navigationService] {
        navigation->CreateModal<RankUpModal>();
    };
    // Without capsules there is no celebration to wait for, so the modal opens straight away.
    if (capsules.empty())
        return onRewardCelebrationComplete();
    rewardsHandler->Handle({.Rewards = capsules,
                            .CelebrationsCompleteHandler = onRewardCelebrationComplete,
                            .InitialAnimationDelay = true,
                            .CelebrationWhiteList = {RewardType::Gacha}});
}

} // namespace Tovrik
