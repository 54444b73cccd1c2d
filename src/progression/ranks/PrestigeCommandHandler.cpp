/*
 * Moves the player from the current rank to the next in a fixed order: announce the step, grant
 * the reward, reset the economy if asked, then switch rank and pass it to the mission service.
 * Event games carry surplus claims and completed missions over and then show the event rewards,
 * while the evergreen game starts both counts at 0.
 */
#include "economy/GeneratorUnlockService.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/economy/GeneratorModel.h"
#include "model/economy/TradeModel.h"
#include "model/events/LteCommands.h"
#include "model/progression/ProgressionEvents.h"
#include "model/progression/RankModel.h"
#include "model/progression/StatisticModel.h"
#include "model/progression/StatisticNames.h"
#include "platform/backend/IPlayFabWrapper.h"
#include "progression/missions/ActiveMissionService.h"
#include "progression/ranks/RankCommandHandlers.h"
#include "runtime/MessageBroker.h"
#include "store/offers/IStoreOfferService.h"
#include "store/views/BundleModal.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Tovrik {
namespace {

// Opens at most one offer, the first in list order that is a rank-up offer with its takeover not
// yet viewed. The return ends the loop.
void AnnounceRankUpOffer(INavigationService& navigation, const IStoreOfferService& offers)
{
    for (const auto& offer : offers.CurrentOffers())
        if (offer->OfferType == EOfferType::RankUp && !offer->HasViewedTakeover)
            return BundleModal::Open(navigation, offer, false);
}

} // namespace

PrestigeCommandHandler::PrestigeCommandHandler(
    std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balance,
    std::shared_ptr<GeneratorUnlockService> generatorUnlockService, std::shared_ptr<IPlayFabWrapper> playFab,
    std::shared_ptr<ActiveMissionService> activeMissionService,
    std::shared_ptr<IGrantAndCelebrateRewardsHandler> rewardsHandler,
    std::shared_ptr<ICommandHandler<ShowLteRewardsCommand>> showLteRewards,
    std::shared_ptr<INavigationService> navigation, std::shared_ptr<IStoreOfferService> offers,
    std::shared_ptr<LteModel> activeLte)
    : gameModel(std::move(gameModel)), balance(std::move(balance)),
      generatorUnlockService(std::move(generatorUnlockService)), playFab(std::move(playFab)),
      activeMissionService(std::move(activeMissionService)), rewardsHandler(std::move(rewardsHandler)),
      showLteRewards(std::move(showLteRewards)), navigation(std::move(navigation)), offers(std::move(offers)),
      activeLte(std::move(activeLte))
{}

void PrestigeCommandHandler::Handle(const PrestigeCommand& cmd)
{
    const auto old = gameModel->Rank.Value();
    const auto next = old->NextRank;
    if (!next)
        return;

    MessageBroker::Default()->Publish(PrestigeEvent{old, next});
    // The capsule comes first: it is rolled for the old rank, and what it pays in produce is swept away.
    const bool hasReward = balance->IsEvergreen && next->RewardType != RewardType::None;
    if (hasReward)
        GrantRankReward(*next);
    if (cmd.ResetProgress)
        ResetEconomy();
    EnterRank(next);
    // The voyage being played, which the event clock may already have left for the next one.
    if (!balance->IsEvergreen)
        showLteRewards->Handle({activeLte});
    // When there is a reward, the callback in GrantRankReward does this instead, so the offer
    // waits until the celebration is complete.
    if (!hasReward)
        AnnounceRankUpOffer(*navigation, *offers);
}

void PrestigeCommandHandler::GrantRankReward(const RankModel& rank) const
{
    if (rank.RewardType != RewardType::Gacha)
        throw std::logic_error(
            Format("PrestigeCommandHandler encountered unhandled RewardType [{0}] for Evergreen Rank [{1}]",
                   EnumName(rank.RewardType), rank.Rank));
    // The callback captures its own shared pointers rather than this, so it does not depend on the
    // handler still existing when the celebration ends.
    rewardsHandler->Handle({.Rewards = {{{RewardType::Gacha, rank.RewardId, 1}, RewardOrigin::RankUp}},
                            .CelebrationsCompleteHandler = [navigation = navigation, offers = offers] {
                                AnnounceRankUpOffer(*navigation, *offers);
                            }});
}

void PrestigeCommandHandler::ResetEconomy() const
{
    for (const auto& trade : *gameModel->TradeCollection)
        trade->CurrentLevel = 0;
    // Resources not marked Resettable keep their quantity through the rank-up.
    for (const auto& resource : balance->Resources)
        if (resource->Resettable)
            gameModel->Resources->At(resource)->Set(resource->StartingQty);
    for (const auto& generator : *gameModel->GeneratorCollection)
        generator->Reset();
    generatorUnlockService->Reset();
    // ApplyNewRank empties the slots by itself only in the evergreen game; a reset empties them in
    // an event game as well.
    activeMissionService->ClearActiveMissions();
}

void PrestigeCommandHandler::EnterRank(const std::shared_ptr<RankModel>& rank) const
{
    // An event's missions run on from rank to rank, so those claimed beyond what the rank asked for count
    // towards the next: dropped, they would leave a later rank a mission short for good.
    const bool carriesOver = gameModel->BalanceType != BalanceType::Evergreen;
    auto& claimed = *gameModel->Stats->At(StatisticNames::RANK_MISSIONS_CLAIMED);
    // With 7 claimed and rank->Missions at 5, an event game keeps 2. With 4 claimed the difference
    // is negative, and the count stops at 0.
    claimed.Set(carriesOver ? std::max(claimed.Value() - rank->Missions, 0.0) : 0);
    // Set after the claimed count, so that whoever reacts to the new rank does not find the old
    // total still in place.
    gameModel->Rank.Set(rank);

    // An event's completed missions stay in their slots, and count towards the new rank.
    const auto carried = std::ranges::count_if(*gameModel->Missions, [&](const auto& mission) {
        return carriesOver && IsClaimable(mission->State);
    });
    // In the evergreen game the predicate is false for every mission, which makes this 0.
    gameModel->Stats->At(StatisticNames::RANK_MISSIONS_UNLOCKED)->Set(static_cast<double>(carried));

    // Without a login the backend call is skipped, and the local rank-up goes ahead all the same.
    if (playFab->IsClientLoggedIn())
        playFab->ExecuteCloudScript(UPDATE_RANK_CLOUDSCRIPT, nlohmann::ordered_json{{"NewRank", rank->Rank}},
                                    {}, {});
    // Comes after the rank and both counts because it subscribes to unlock conditions; RankReached
    // and Statistic would otherwise start from the values of the old rank.
    activeMissionService->ApplyNewRank(rank);
}

} // namespace Tovrik
