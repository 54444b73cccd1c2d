/*
 * Handles the two steps that lead a player from asking for a rank-up to the warning about
 * uncollected rewards. The first handler gathers generators with unclaimed objective levels and
 * claimable capsule missions, then opens the confirmation with them attached as a command. The
 * second handler receives such a command, builds a RankUpWarningViewModel from it with its icons,
 * and opens the warning modal.
 */
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/economy/GeneratorModel.h"
#include "progression/RewardIcons.h"
#include "progression/missions/ActiveMissionService.h"
#include "progression/ranks/RankCommandHandlers.h"
#include "progression/ranks/RankUpWarningViewModel.h"
#include "progression/views/RankUpDialogs.h"
#include "ui/theme/IconService.h"

namespace Tovrik {

RankUpConfirmCommandHandler::RankUpConfirmCommandHandler(
    std::shared_ptr<GameModel> gameModel, std::shared_ptr<INavigationService> navigationService,
    std::shared_ptr<ActiveMissionService> activeMissionService)
    : gameModel(std::move(gameModel)), navigationService(std::move(navigationService)),
      activeMissionService(std::move(activeMissionService))
{}

// The lists are a snapshot taken before the modal opens. A generator that has reached level 5 and
// claimed 3 is listed, one at 5 and 5 is not. Those without an ObjectiveReward are left out, which
// RankUpWarningViewModel relies on when it dereferences that reward.
void RankUpConfirmCommandHandler::Handle(const RankUpConfirmCommand&)
{
    ShowRankUpWarningCommand warning;
    for (const auto& generator : *gameModel->GeneratorCollection)
        if (generator->ObjectiveReward &&
            generator->ObjectiveLevelClaimed.Value() < generator->ObjectiveLevelReached.Value())
            warning.ClaimableObjectiveGens.push_back(generator);
    for (const auto& mission : activeMissionService->ActiveMissions)
        if (IsClaimable(mission->State) && mission->Reward.Reward == RewardType::Gacha)
            warning.ClaimableGachaMissions.push_back(mission);

    // The callback borrows `warning` from this call, so it has to run before Handle returns. With
    // both lists empty the view gets no command.
    navigationService->CreateModal<RankUpConfirmView>().IfOpened([&](RankUpConfirmView& view) {
        if (!warning.ClaimableObjectiveGens.empty() || !warning.ClaimableGachaMissions.empty())
            view.SetWarningCommand(warning);
    });
}

ShowRankUpWarningCommandHandler::ShowRankUpWarningCommandHandler(
    std::shared_ptr<IconService> iconService, std::shared_ptr<INavigationService> navigationService,
    std::shared_ptr<IGrantAndCelebrateRewardsHandler> rewardsHandler, std::shared_ptr<GameModel> gameModel,
    std::shared_ptr<BalanceModel> balance, std::shared_ptr<GachaService> gachaService)
    : iconService(std::move(iconService)), navigationService(std::move(navigationService)),
      rewardsHandler(std::move(rewardsHandler)), gameModel(std::move(gameModel)), balance(std::move(balance)),
      gachaService(std::move(gachaService))
{}

void ShowRankUpWarningCommandHandler::Handle(const ShowRankUpWarningCommand& cmd)
{
    const std::string& scienceId = balance->MiscBalance.SoftCurrencyId;
    const auto viewModel = std::make_shared<RankUpWarningViewModel>(
        cmd, gameModel->Resources->ById(scienceId), rewardsHandler, navigationService);
    viewModel->ScienceIcon = iconService->GetIcon(scienceId);

    // Starts at the value that GetClaimPriority gives to unranked rewards, so these never supply
    // an icon and it can stay null. The comparison is strict: among equals the first mission wins,
    // and wood (4) followed by iron (6) ends with the iron icon.
    int highest = -1;
    for (const auto& mission : cmd.ClaimableGachaMissions) {
        if (const int priority = GetClaimPriority(mission->Reward); priority > highest) {
            highest = priority;
            viewModel->UnclaimedGachaIcon =
                iconService->GetIcon(RewardIconId(mission->Reward, *gachaService));
        }
    }
    navigationService->CreateModal<RankUpWarningView>().IfOpened(
        [&](RankUpWarningView& view) { view.Setup(viewModel); });
}

// Higher means more valuable: resources rank from 1 to 3, below each listed capsule, and anything
// else is -1.
int ShowRankUpWarningCommandHandler::GetClaimPriority(const RewardModel& reward) const
{
    if (reward.Reward == RewardType::Resources) {
        if (reward.RewardId == balance->MiscBalance.SoftCurrencyId)
            return 2;
        return reward.RewardId == ResourceConstants::GOLD_ID ? 3 : 1;
    }
    if (reward.Reward != RewardType::Gacha)
        return -1;
    static const std::map<std::string, int> CAPSULES{{"wood", 4}, {"stone", 5}, {"iron", 6}, {"diamond", 7}};
    // Ranks a capsule by the id it mimics rather than by its own, so a variant shares the priority
    // of its model.
    const auto capsule = CAPSULES.find(gachaService->GetMimickedGachaId(reward.RewardId));
    return capsule == CAPSULES.end() ? -1 : capsule->second;
}

} // namespace Tovrik
