/*
 * Turns each position that a leaderboard service reports into a bracket index and publishes
 * whether the player moved up, down or not at all. The constructor may subscribe right away, but
 * positions are ignored until Initialize has loaded the stored index to compare with. Each
 * accepted position then becomes the next point of comparison.
 */
#include "events/leaderboard/LeaderboardBracketService.h"

#include "model/GameModel.h"
#include "model/events/LteModel.h"
#include "model/progression/RankModel.h"

#include <algorithm>

namespace Tovrik {

LeaderboardBracketService::LeaderboardBracketService(std::shared_ptr<ILeaderboardService> leaderboardService,
                                                     std::shared_ptr<LteModel> activeLte,
                                                     std::shared_ptr<GameModel> gameModel)
    : gameModel(std::move(gameModel))
{
    // On this path brackets stays empty, so Initialize returns early and initialized remains
    // false.
    if (activeLte->IsEvergreen || !activeLte->LeaderboardBrackets.IsActive)
        return;
    brackets = activeLte->LeaderboardBrackets;
    SetLeaderboardService(leaderboardService);
}

void LeaderboardBracketService::Initialize()
{
    if (initialized || brackets.empty())
        return;
    // The schedule may have lost brackets since the save was written.
    previousBracketIndex =
        std::clamp(gameModel->LatestBracketPlacementIndex, 0, static_cast<int>(brackets.size()) - 1);
    currentBracket.Set(brackets[previousBracketIndex]);
    initialized = true;
}

void LeaderboardBracketService::SetLeaderboardService(
    const std::shared_ptr<ILeaderboardService>& leaderboardService)
{
    positions = leaderboardService->PositionDataReceived().Subscribe(
        [this](const LeaderboardPositionData& position) { OnPositionChanged(position); });
}

void LeaderboardBracketService::OnPositionChanged(const LeaderboardPositionData& position)
{
    if (!initialized)
        return;
    const int index = brackets.GetPlacementData(position).BracketIndex;
    gameModel->LatestBracketPlacementIndex = index;

    const bool isPlaced = gameModel->Rank.Value()->Rank >= LeaderboardConstants::MIN_RANK_FOR_PLACEMENT;
    // A lower index is better: from 3 to 1 is Up, from 1 to 3 is Down. Below the minimum rank the
    // answer is None, but the index is stored all the same, so that move is not announced later.
    if (!isPlaced || index == previousBracketIndex)
        bracketChanged.OnNext(BracketChange::None);
    else
        bracketChanged.OnNext(index < previousBracketIndex ? BracketChange::Up : BracketChange::Down);
    previousBracketIndex = index;
    currentBracket.Set(brackets[index]);
}

} // namespace Tovrik
