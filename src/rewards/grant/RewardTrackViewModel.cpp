/*
 * Builds the row one node at a time, keeping track positions and the last claimable index in step,
 * then walks through its claimable part.
 */
#include "rewards/grant/RewardTrackViewModel.h"

#include <stdexcept>

namespace Tovrik {

void RewardTrackViewModel::AddRewardNode(RewardNodeViewModel node)
{
    if (node.IsClaimable) {
        if (!nodes.empty() && !nodes.back().IsClaimable)
            throw std::logic_error("All claimable rewards must be specified before non-claimable ones.");
        lastClaimableIndex = static_cast<int>(nodes.size());
    }
    // With one node present the former last becomes `Left`, with two or more `Middle`.
    if (!nodes.empty())
        nodes.back().TrackPosition = nodes.size() == 1 ? TrackPosition::Left : TrackPosition::Middle;
    node.TrackPosition = TrackPosition::Right;
    nodes.push_back(std::move(node));
}

void RewardTrackViewModel::ShowNext()
{
    // From index 0 with two claimable nodes, the first call moves to 1 and the second publishes
    // the bracket.
    if (currentNodeIndex.Value() < lastClaimableIndex)
        currentNodeIndex.Set(currentNodeIndex.Value() + 1);
    else if (!translatedBracket.empty())
        leaderboardInfoDisplayed.OnNext(translatedBracket);
}

} // namespace Tovrik
