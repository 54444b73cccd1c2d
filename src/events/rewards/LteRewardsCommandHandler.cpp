/*
 * Turns the rewards of a finished event into concrete ones and hands them over to be granted and
 * celebrated. Milestones are resolved first and the leaderboard's reward last, with a rarity
 * replaced by a researcher drawn from the service. A reward that can't be resolved is dropped with
 * a warning, and the others are still paid.
 */
#include "events/rewards/LteRewardsCommandHandler.h"

#include "core/logging/QelLogger.h"
#include "engine/TextCase.h"
#include "model/rewards/ResearcherModel.h"
#include "rewards/researchers/ResearcherService.h"

namespace Tovrik {

std::optional<Rarity> RarityOfLteReward(const RewardModel& reward)
{
    // Only a researcher reward is compared, so another type gives no rarity even if its id happens
    // to match a name.
    if (reward.Reward == RewardType::Researcher)
        for (const auto& [rarity, name] : EnumNames(Rarity{}))
            if (EqualsIgnoreCase(name, reward.RewardId))
                return rarity;
    return std::nullopt;
}

LteRewardsCommandHandler::LteRewardsCommandHandler(
    std::shared_ptr<IGrantAndCelebrateRewardsHandler> grantAndCelebrate,
    std::shared_ptr<ResearcherService> researcherService)
    : grantAndCelebrate(std::move(grantAndCelebrate)), researcherService(std::move(researcherService))
{}

void LteRewardsCommandHandler::Handle(const LteRewardsCommand& cmd)
{
    // Filled in step with `grant.Rewards`: the same rewards in the same order, but without their
    // origin, for `OnComplete`.
    std::vector<RewardModel> granted;
    GrantAndCelebrateRewardsCommand grant{.InitialAnimationDelay = true};
    const auto add = [&](const RewardModel& reward) {
        const std::optional<RewardModel> resolved = ParseResearcher(reward);
        if (resolved) {
            granted.push_back(*resolved);
            grant.Rewards.push_back({*resolved, RewardOrigin::Lte});
        }
        return resolved.has_value();
    };
    for (const RewardModel& milestone : cmd.MilestoneRewardModels)
        add(milestone);
    // Added after the milestones, so that the flag can tell the track whether the last entry is
    // the bracket's. With three milestones, one of them dropped, and a resolved bracket reward,
    // the list has three entries and the flag is true. If the bracket reward is dropped, the flag
    // is false.
    const bool endsWithBracket = cmd.LeaderboardRewardModel && add(*cmd.LeaderboardRewardModel);

    if (cmd.LteModel)
        grant.ShowRewardTrackCommand.emplace(grant.Rewards, endsWithBracket, cmd.LteModel,
                                             cmd.BracketPlacementData);
    grantAndCelebrate->Handle(grant);
    if (cmd.OnComplete)
        cmd.OnComplete(granted);
}

std::optional<RewardModel> LteRewardsCommandHandler::ParseResearcher(const RewardModel& reward) const
{
    if (reward.Reward != RewardType::Researcher)
        return reward;
    QelLogger& logger = QelLogger::GetLogger<LteRewardsCommandHandler>();
    const std::optional<Rarity> rarity = RarityOfLteReward(reward);
    if (!rarity) {
        logger.Warning("[{0}] is not a valid Researcher Rarity!", reward.RewardId);
        return std::nullopt;
    }
    // The second pass, which admits maxed researchers, runs only if the first finds nobody. The
    // new reward takes the researcher's id and keeps the original value.
    for (const bool allowMaxed : {false, true})
        if (const auto researcher =
                researcherService->GetRankUnlockedResearcherFromRarity(*rarity, {}, allowMaxed))
            return RewardModel(RewardType::Researcher, researcher->Id, reward.Value);
    logger.Warning("{0} not found for rarity {1}.", "ResearcherModel", EnumName(*rarity));
    return std::nullopt;
}

} // namespace Tovrik
