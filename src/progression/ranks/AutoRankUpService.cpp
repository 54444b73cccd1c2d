/*
 * Opens the rank-up modal by itself once the rank is ready, the player is on the root screen and
 * the rank is not the last. RankUp also records the next rank as event progress, but leaves the
 * current rank unchanged.
 */
#include "progression/ranks/AutoRankUpService.h"

#include "model/GameModel.h"
#include "model/events/LteModel.h"
#include "model/progression/RankModel.h"
#include "progression/ranks/RankProgressViewModel.h"
#include "progression/views/RankUpModal.h"
#include "runtime/Combine.h"

namespace Tovrik {

AutoRankUpService::AutoRankUpService(std::shared_ptr<GameModel> gameModel,
                                     std::shared_ptr<INavigationService> navigationService,
                                     Factory<RankProgressViewModel> makeViewModel)
    : gameModel(std::move(gameModel)), navigationService(std::move(navigationService)),
      makeViewModel(std::move(makeViewModel))
{}

void AutoRankUpService::Initialize()
{
    const auto isDue = [](bool ready, bool onRoot, const std::shared_ptr<RankModel>& rank) {
        return ready && onRoot && !rank->IsMaxRank;
    };
    // The filter follows the debounce so that a false can cancel a waiting true: leaving the root
    // screen after 0.1 of the 0.25 seconds stops the modal. Filtered first, that false would never
    // reach the debounce.
    rankUpReady = CombineLatest(isDue, makeViewModel()->RankUpReady().DistinctUntilChanged(),
                                navigationService->IsOnRoot(), gameModel->Rank)
                      .Debounce(TimeSpan::FromSeconds(RANK_UP_DELAY_SECONDS))
                      .Where([](bool due) { return due; })
                      .Subscribe([this] { RankUp(); });
}

void AutoRankUpService::RankUp() const
{
    navigationService->CreateModal<RankUpModal>();
    // The milestone is earned even if the event ends before the player has tapped through.
    gameModel->LteProgressCollection->UpdateProgress(gameModel->LteId,
                                                     gameModel->Rank.Value()->NextRank->Rank);
}

} // namespace Tovrik
