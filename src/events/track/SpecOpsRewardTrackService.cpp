/*
 * Turns points into tiers, tiers into claimable rewards and claims into grants. Wire starts it, at
 * once or at the unlock; Start then keeps or replaces the track, BuildTrack makes its models, and
 * WatchPoints spends points through CompleteTier until they run short. Progress lives in the data
 * model shared with GameModel, and the reactive properties are worked out from it. UpdateRewards
 * derives the reward states, so it has to run after a change of tier, pass or claim index.
 */
#include "events/track/SpecOpsRewardTrackService.h"

#include "core/logging/QelLogger.h"
#include "events/specops/ISpecOpsService.h"
#include "events/track/views/RewardTrackModals.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/events/LiveEvents.h"
#include "model/events/SupremePass.h"
#include "model/progression/RankModel.h"
#include "progression/IConditionService.h"
#include "runtime/Combine.h"
#include "runtime/MessageBroker.h"
#include "runtime/Rounding.h"

#include <algorithm>

namespace Tovrik {
namespace {

constexpr int EXTRA_TIER_ID = 99;
/// Long enough for a modal that follows another to have opened.
constexpr int EXPIRY_DELAY_FRAMES = 10;
constexpr const char* MAX_TIER_LANE = "max_state";

const char* LaneOf(const SpecOpsRewardTrackRewardModel& reward)
{
    return reward.IsPremium ? "supreme" : "free";
}

// The first match wins, so list order decides between overlapping ranges. Segments without tracks
// are passed over, which keeps the modulo in CreateNewRewardTrack from dividing by zero.
const SpecOpsRewardTrackSegment* SegmentFor(const BalanceModel& balance, int rank)
{
    for (const SpecOpsRewardTrackSegment& segment : balance.SpecOpsRewardTrackSegments)
        if (segment.RankInRange(rank) && !segment.RewardTrackIds.empty())
            return &segment;
    return nullptr;
}

} // namespace

// The later initialisers read the member because tier has been moved from, so RewardTrackTierData
// must be declared before them.
MaxTierRewardInfo::MaxTierRewardInfo(SpecOpsRewardTrackTierData tier)
    : RewardTrackTierData(std::move(tier)),
      PerStackRewardValue(Saturate<int>(RewardTrackTierData.Reward.Value)),
      ScienceReward(RewardTrackTierData.Reward), TotalScienceReward(PerStackRewardValue)
{}

SpecOpsRewardTrackService::SpecOpsRewardTrackService(std::shared_ptr<ISpecOpsService> specOps,
                                                     std::shared_ptr<IConditionService> conditions,
                                                     std::shared_ptr<GameModel> gameModel,
                                                     Lazy<IGrantAndCelebrateRewardsHandler> grantHandler,
                                                     std::shared_ptr<INavigationService> navigation)
    : specOps(std::move(specOps)), conditions(std::move(conditions)), gameModel(std::move(gameModel)),
      grantHandler(std::move(grantHandler)), navigation(std::move(navigation)),
      track(this->gameModel->SpecOpsRewardTrackDataModel)
{}

// The balance and points are stored first because Start uses both. A saved track is kept only if
// the state is already Unlocked and a track id exists.
void SpecOpsRewardTrackService::Wire(const std::shared_ptr<BalanceModel>& evergreenBalance)
{
    balance = evergreenBalance;
    points = gameModel->Resources->ById(ResourceConstants::SPECOPS_RESOURCE_ID);
    const auto& state = specOps->SpecOpsState();
    if (state.Value() == SpecOpsState::Unlocked)
        return Start(!track->RewardTrackId.empty());
    state.First([](SpecOpsState reached) { return reached == SpecOpsState::Unlocked; })
        .Subscribe([this] { Start(false); })
        .AddTo(lifetime);
}

// The track is set up before the subscriptions, because their handlers work on it. A new track
// records its season first, so OnSeason ignores a notice of that same season.
void SpecOpsRewardTrackService::Start(bool keepSavedTrack)
{
    const ReactiveProperty<int>& season = gameModel->PlayerSeasonModel->CurrentSeason;
    if (keepSavedTrack) {
        BuildTrack();
    } else {
        track->CurrentSeason = season.Value();
        CreateNewRewardTrack();
    }
    passWasActive = IsPassActive();
    season.Subscribe([this](int number) { OnSeason(number); }).AddTo(lifetime);
    gameModel->SupremePassModel->PurchaseState.Subscribe([this] { OnPassState(); }).AddTo(lifetime);
}

void SpecOpsRewardTrackService::CreateNewRewardTrack()
{
    const int rank = gameModel->Rank.Value()->Rank;
    if (const SpecOpsRewardTrackSegment* segment = SegmentFor(*balance, rank)) {
        // The next track in the same segment, wrapping round: with three tracks, index 2 gives 3 %
        // 3 = 0. A change of segment starts at its first track.
        const int following = std::max(track->SegmentRewardTrackIndex + 1, 0);
        const int count = static_cast<int>(segment->RewardTrackIds.size());
        track->SegmentRewardTrackIndex = segment->Id == track->SegmentId ? following % count : 0;
        track->SegmentId = segment->Id;
        track->RewardTrackId =
            segment->RewardTrackIds[static_cast<std::size_t>(track->SegmentRewardTrackIndex)];
    } else {
        QelLogger::GetLogger<SpecOpsRewardTrackService>().Error(
            "No reward track covers rank [{0}]; repeating track [{1}].", rank, track->RewardTrackId);
    }

    // The old watch goes before the points are zeroed, so that it can't react to the reset.
    pointsWatch.Dispose();
    track->AvailableRewardIds.clear();
    track->TierModels.Clear();
    track->NextFreeClaimableRewardTierIndex = 0;
    track->NextPremiumClaimableRewardTierIndex = 0;
    track->LastSeenTierIndex = -1;
    track->MaxTierRewardCount.Set(0);
    points->Set(0);
    track->TierIndex.Set(0);
    BuildTrack();
}

// A track without tiers goes straight to the stacks.
void SpecOpsRewardTrackService::BuildTrack()
{
    // A tier's place in this list becomes its index. TierModels is only added to below, so a
    // caller that rebuilds has to clear it first, as CreateNewRewardTrack does.
    tiers.clear();
    for (const auto& tier : *balance->SpecOpsRewardTrackTiers)
        if (tier->RewardTrackId == track->RewardTrackId)
            tiers.push_back(tier);

    const SpecOpsRewardTrackSystemConfig& config = *balance->SpecOpsRewardTrackSystemConfig;
    maxTierInfo.Set(std::make_shared<MaxTierRewardInfo>(SpecOpsRewardTrackTierData{
        .RewardTrackId = track->RewardTrackId,
        .Id = EXTRA_TIER_ID,
        .PointsRequirement = config.ExtraTrackRequiredPoints,
        .Reward = RewardModel(RewardType::Resources, balance->MiscBalance.SoftCurrencyId,
                              config.ExtraTrackScienceReward)}));
    UpdateStackReward();

    for (int index = 0; const auto& tier : tiers) {
        track->TierModels.Add(std::make_shared<SpecOpsRewardTrackTierModel>(
            index, std::make_shared<SpecOpsRewardTrackRewardModel>(index, false, tier->Reward),
            std::make_shared<SpecOpsRewardTrackRewardModel>(index, true, tier->PremiumReward)));
        ++index;
    }
    // Set ahead of WatchPoints, which would otherwise look up a tier past the end of the list.
    isMaxTier.Set(track->TierIndex.Value() >= NumTiers());
    UpdateRewards();
    WatchPoints();
}

// Spends the points on as many tiers as they reach, then waits for the next.
void SpecOpsRewardTrackService::WatchPoints()
{
    // From tier 0, with 250 points and tiers at 100 each, the loop completes two tiers, then
    // watches for the third with 50 left. Dropping the previous watch keeps an outdated price from
    // being followed.
    pointsWatch.Dispose();
    for (;;) {
        const int required =
            isMaxTier.Value()
                ? maxTierInfo.Value()->AmountOfPointsToEarnPerReward()
                : tiers.at(static_cast<std::size_t>(track->TierIndex.Value()))->PointsRequirement;
        pointsRequirement.Set(required);
        // Stacks that cost nothing would never stop coming.
        if (isMaxTier.Value() && required <= 0)
            return rewardProgress.Set(0);

        const auto condition = std::make_shared<ConditionModel>(
            EConditionType::ResourceQuantity, ResourceConstants::SPECOPS_RESOURCE_ID, required);
        if (!conditions->CheckCondition(condition)) {
            pointsWatch = conditions->MonitorConditionProgress(condition).Subscribe(
                [this](float share) { rewardProgress.Set(std::clamp(share, 0.f, 1.f)); },
                [this] { WatchPoints(); });
            return;
        }
        points->Subtract(required);
        CompleteTier();
    }
}

// Advances by one tier or one stack without touching the points, which WatchPoints charges itself.
// With 30 tiers, the step from 29 to 30 sets isMaxTier, and later calls add stacks.
void SpecOpsRewardTrackService::CompleteTier()
{
    if (isMaxTier.Value()) {
        track->MaxTierRewardCount.Set(track->MaxTierRewardCount.Value() + 1);
        UpdateStackReward();
        MessageBroker::Default()->Publish(
            SpecOpsRewardTrackTierRewardActivatedEvent{NumTiers() + 1, track->RewardTrackId, MAX_TIER_LANE});
    } else {
        track->TierIndex.Set(std::min(track->TierIndex.Value() + 1, NumTiers()));
        isMaxTier.Set(track->TierIndex.Value() >= NumTiers());
    }
    UpdateRewards();
}

// Does nothing before a track is built. WatchPoints runs again because the requirement may differ,
// and the event goes last so that subscribers find the new tier in place.
void SpecOpsRewardTrackService::SkipTier()
{
    if (!maxTierInfo.Value())
        return;
    CompleteTier();
    WatchPoints();
    tierSkipped.OnNext({});
}

// maxTierInfo must be set. With no stack waiting, the amount of one is shown: at 50 a stack,
// counts of 0 and 1 both give 50, and 3 gives 150.
void SpecOpsRewardTrackService::UpdateStackReward()
{
    MaxTierRewardInfo& info = *maxTierInfo.Value();
    const double stacks = std::max(track->MaxTierRewardCount.Value(), 1);
    info.ScienceReward.Value = stacks * info.PerStackRewardValue;
    info.TotalScienceReward.Set(Saturate<int>(info.ScienceReward.Value));
}

void SpecOpsRewardTrackService::UpdateRewards()
{
    // One index serves both lanes. With free at 3, premium at 1 and five tiers reached, it's 3
    // without the pass; with it, it's 1, and the free lane waits for premium to catch up. The loop
    // below compares rewards with it.
    int next = std::min(track->NextFreeClaimableRewardTierIndex, track->TierIndex.Value());
    if (IsPassActive())
        next = std::min(next, track->NextPremiumClaimableRewardTierIndex);
    track->NextClaimableRewardTierIndex.Set(next);

    bool waiting = track->MaxTierRewardCount.Value() > 0;
    for (const auto& tier : track->TierModels) {
        UpdateRewardState(*tier->FreeRewardModel);
        UpdateRewardState(*tier->PremiumRewardModel);
        waiting = waiting || tier->NumRewardsToClaim.Value() > 0;
    }
    rewardAvailable.Set(waiting);
}

void SpecOpsRewardTrackService::UpdateRewardState(SpecOpsRewardTrackRewardModel& reward)
{
    if (reward.RewardState.Value() == ERewardState::Claimed)
        return;
    // TierIndex counts the tiers reached, so at 4 the free rewards 0 to 3 are open and reward 4 is
    // still locked.
    if (reward.TierIndex >= track->TierIndex.Value() || (reward.IsPremium && !IsPassActive()))
        return reward.RewardState.Set(ERewardState::Locked);
    // Restores claims on freshly built models: a reward below its lane's index has been taken.
    if (reward.TierIndex < NextClaimableIndexOf(reward))
        return reward.RewardState.Set(ERewardState::Claimed);
    // Reached, but an earlier tier comes first.
    if (reward.TierIndex != track->NextClaimableRewardTierIndex.Value())
        return reward.RewardState.Set(ERewardState::Unlocked);

    reward.RewardState.Set(ERewardState::Available);
    // The set lets the event go out once per reward and track, however often the state returns to
    // Available. The suffix keeps the lanes apart, as in "7" and "7p".
    const std::string key = std::to_string(reward.DisplayTierIndex) + (reward.IsPremium ? "p" : "");
    if (track->AvailableRewardIds.insert(key).second)
        MessageBroker::Default()->Publish(SpecOpsRewardTrackTierRewardActivatedEvent{
            reward.DisplayTierIndex, track->RewardTrackId, LaneOf(reward)});
}

int& SpecOpsRewardTrackService::NextClaimableIndexOf(const SpecOpsRewardTrackRewardModel& reward) const
{
    return reward.IsPremium ? track->NextPremiumClaimableRewardTierIndex
                            : track->NextFreeClaimableRewardTierIndex;
}

bool SpecOpsRewardTrackService::IsPassActive() const
{
    return gameModel->SupremePassModel->PurchaseState.Value() == ESupremePassPurchaseState::Active;
}

void SpecOpsRewardTrackService::Claim(std::shared_ptr<SpecOpsRewardTrackRewardModel> reward,
                                      Callback<void()> onComplete)
{
    // A refused claim returns without calling onComplete. An Available reward is the one at its
    // lane's index, so adding one moves on to the next tier. The state changes before the grant,
    // so a repeated call is refused.
    if (reward->RewardState.Value() != ERewardState::Available)
        return;
    ++NextClaimableIndexOf(*reward);
    reward->RewardState.Set(ERewardState::Claimed);
    Grant(reward->Reward, std::move(onComplete));
    UpdateRewards();
    MessageBroker::Default()->Publish(SpecOpsRewardTrackTierRewardClaimedEvent{
        reward->Reward, reward->DisplayTierIndex, track->RewardTrackId, LaneOf(*reward)});
}

void SpecOpsRewardTrackService::ClaimMaxTierReward(Callback<void()> onComplete)
{
    if (!maxTierInfo.Value() || track->MaxTierRewardCount.Value() <= 0)
        return;
    // All the stacks are paid as one reward, copied here because UpdateStackReward later puts the
    // shared one back to a single stack.
    const RewardModel reward = maxTierInfo.Value()->ScienceReward;
    MessageBroker::Default()->Publish(SpecOpsRewardTrackTierRewardClaimedEvent{
        reward, NumTiers() + 1, track->RewardTrackId, MAX_TIER_LANE});
    // Before the grant, so that no save can hold both the science and the stacks.
    track->MaxTierRewardCount.Set(0);
    Grant(reward, std::move(onComplete));
    UpdateStackReward();
    UpdateRewards();
}

void SpecOpsRewardTrackService::Grant(const RewardModel& reward, Callback<void()> onComplete)
{
    grantHandler->Handle({.Rewards = {{reward, RewardOrigin::TierRewards}},
                          .CelebrationsCompleteHandler = std::move(onComplete),
                          .InitialAnimationDelay = true});
}

void SpecOpsRewardTrackService::CompleteRewardTrack()
{
    for (const auto& tier : track->TierModels) {
        tier->FreeRewardModel->RewardState.Set(ERewardState::Claimed);
        tier->PremiumRewardModel->RewardState.Set(ERewardState::Claimed);
    }
}

void SpecOpsRewardTrackService::OnPassState()
{
    // Losing the pass leaves passWasActive set, so the expiry modal can still mention it.
    if (IsPassActive())
        passWasActive = true;
    else
        track->NextPremiumClaimableRewardTierIndex = 0;
    UpdateRewards();
}

// The new track replaces the old one at once; only the modal waits. The first season gets its
// track without a modal.
void SpecOpsRewardTrackService::OnSeason(int season)
{
    if (season == track->CurrentSeason)
        return;
    track->CurrentSeason = season;
    if (season != PlayerSeasonModel::FIRST_SEASON)
        ShowExpiryWhenClear();
    CreateNewRewardTrack();
}

void SpecOpsRewardTrackService::ShowExpiryWhenClear()
{
    // Tested before and after the delay: if a modal opens within those frames, the second test
    // fails and the wait goes on.
    const auto isClear = [this] {
        return welcomeBackCompleted.Value() && !navigation->IsTrackingAllowedModals().Value() &&
               navigation->CurrentModalName().Value().empty();
    };
    expiryPending = true;
    expiryWait =
        WhenAny(navigation->CurrentModalName(), welcomeBackCompleted, navigation->IsTrackingAllowedModals())
            .Where(isClear)
            .DelayFrame(EXPIRY_DELAY_FRAMES)
            .First(isClear)
            .Subscribe([this] {
                expiryPending = false;
                // Hands over whether a pass was seen since the last such modal, and starts afresh
                // from the present state.
                const bool hadPass = std::exchange(passWasActive, IsPassActive());
                const int season = gameModel->PlayerSeasonModel->CurrentSeason.Value();
                navigation->CreateModal<SpecOpsRewardTrackExpiredModal>().IfOpened(
                    [&](SpecOpsRewardTrackExpiredModal& modal) {
                        modal.WireData(hadPass, season == PlayerSeasonModel::FIRST_SEASON);
                    });
            });
}

void SpecOpsRewardTrackService::Dispose()
{
    // The callbacks hold a bare this. expiryWait and pointsWatch aren't part of lifetime, so they
    // are ended separately.
    lifetime.Dispose();
    expiryWait.Dispose();
    pointsWatch.Dispose();
}

} // namespace Tovrik
