/*
 * Turns a command's rewards into a reward track, opens the modal that shows it and hands the track
 * back through the command's callback. With an event model the asset bundle is requested first and
 * the track is built in its callback; without one it is built at once. Claimable rewards are added
 * before the others, the order the track insists on.
 */
#include "rewards/grant/ShowRewardTrackCommandHandler.h"

#include "events/LteHistoryAssets.h"
#include "model/events/LteModel.h"
#include "model/rewards/ResearcherModel.h"
#include "platform/assets/IAssetBundleService.h"
#include "rewards/grant/views/RewardTrackModal.h"
#include "rewards/researchers/ResearcherService.h"
#include "rewards/researchers/RewardUtils.h"

namespace Tovrik {
namespace {

namespace History = LteHistoryAssetsUtilities;

bool HasCelebration(RewardType type)
{
    return type != RewardType::None && type != RewardType::Experiment &&
           type != RewardType::GeneratorBaseOutput;
}

std::string TranslateBracket(const ShowRewardTrackCommand& cmd)
{
    const BracketPlacementData& placement = cmd.BracketPlacementData;
    // The empty result makes the track skip its bracket step in `ShowNext`.
    if (!cmd.LteModel || !cmd.LteModel->LeaderboardBrackets.IsActive || placement.BracketValue <= 0)
        return {};
    return LeaderboardConstants::GetBracketValueTranslation(
        placement.BracketIndex, placement.IsPercentageBased, placement.BracketValue);
}

} // namespace

ShowRewardTrackCommandHandler::ShowRewardTrackCommandHandler(
    std::shared_ptr<INavigationService> navigationService, std::shared_ptr<IconService> iconService,
    std::shared_ptr<GachaService> gachaService, std::shared_ptr<ResearcherService> researcherService,
    Lazy<IAssetBundleService> bundleService)
    : navigationService(std::move(navigationService)), iconService(std::move(iconService)),
      gachaService(std::move(gachaService)), researcherService(std::move(researcherService)),
      bundleService(std::move(bundleService))
{}

void ShowRewardTrackCommandHandler::Handle(const ShowRewardTrackCommand& cmd)
{
    if (!cmd.LteModel)
        return ShowTrack(cmd, nullptr);
    // The command is captured by value, since a reference could dangle if the bundle arrives after
    // this call has returned.
    bundleService->GetBundle(
        History::PERSISTENT_ASSET_BUNDLE_ID,
        lifetime.Guard([this, cmd](const QelAssetBundlePtr& history) { ShowTrack(cmd, history); }));
}

void ShowRewardTrackCommandHandler::ShowTrack(const ShowRewardTrackCommand& cmd,
                                              const QelAssetBundlePtr& history)
{
    auto track = std::make_shared<RewardTrackViewModel>(TranslateBracket(cmd));
    Guarded([&] {
        AddNodes(*track, cmd, history);
        // The modal and the command's callback get the same track, so later calls on it reach what
        // the modal is wired to.
        if (!track->RewardNodeViewModels().empty())
            navigationService->CreateModal<RewardTrackModal>().IfOpened(
                [&](RewardTrackModal& modal) { modal.Wire(track); });
    });
    if (cmd.OnComplete)
        cmd.OnComplete(std::move(track));
}

void ShowRewardTrackCommandHandler::AddNodes(RewardTrackViewModel& track, const ShowRewardTrackCommand& cmd,
                                             const QelAssetBundlePtr& history) const
{
    // Ranks count from 1 and run on from the claimable list into the other: after two claimable
    // rewards, the first non-claimable one has rank 3.
    int rank = 0;
    for (const bool claimable : {true, false}) {
        for (const RewardModel& reward : claimable ? cmd.ClaimableRewards : cmd.NonClaimableRewards) {
            ++rank;
            // The rank has already been counted, so a reward left off the track still uses up its
            // place.
            if (!HasCelebration(reward.Reward))
                continue;
            RewardNodeViewModel node = BuildNode(reward, claimable);
            // Without a bundle the rank stays `NO_RANK`. `cmd.LteModel` can be dereferenced here
            // because a bundle is requested only when the command has a model.
            if (history) {
                node.Rank = rank;
                node.RankSprite = History::LoadAsset<Sprite>(history, cmd.LteModel->ThemeId,
                                                             History::AssetType::RankIcon, rank);
            }
            track.AddRewardNode(std::move(node));
        }
    }
}

RewardNodeViewModel ShowRewardTrackCommandHandler::BuildNode(const RewardModel& reward, bool claimable) const
{
    // A researcher is shown by rarity only, so that the card is still a surprise.
    std::string id = reward.RewardId;
    // An id that matches no researcher goes to the icon and colour lookups unchanged.
    if (reward.Reward == RewardType::Researcher)
        if (const auto researcher = researcherService->GetResearcherModelById(id))
            id = EnumName(researcher->Rarity);

    // The node keeps the reward unaltered, with its real id; only the icon and colour go by `id`.
    return {.RewardModel = reward,
            .RewardSprite =
                RewardUtils::GetIconSpriteForReward(id, reward.Reward, *gachaService, *iconService),
            .RewardTriColor = RewardUtils::GetRewardTriColor(reward.Reward, id),
            .IsClaimable = claimable};
}

} // namespace Tovrik
