#pragma once

#include "model/rewards/RewardModel.h"
#include "runtime/ReactiveProperty.h"
#include "runtime/Subject.h"

#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

class Sprite;
struct ThemedTriColor;

enum class TrackPosition { Left, Middle, Right };

struct RewardNodeViewModel {
    static constexpr int NO_RANK = -1;

    Tovrik::RewardModel RewardModel;
    std::shared_ptr<Sprite> RewardSprite;
    /// For researcher rewards.
    std::shared_ptr<const ThemedTriColor> RewardTriColor;
    /// The only node of a track is `Right`.
    Tovrik::TrackPosition TrackPosition = Tovrik::TrackPosition::Right;
    bool IsClaimable = false;
    /// The event rank that earns the reward.
    int Rank = NO_RANK;
    std::shared_ptr<Sprite> RankSprite;
};

/// The row of rewards above a celebration, as the celebration queue drives it: it moves from one claimed
/// reward to the next, and after the last gives way to the player's leaderboard bracket, if there is one.
class RewardTrackViewModel {
public:
    explicit RewardTrackViewModel(std::string translatedBracket)
        : translatedBracket(std::move(translatedBracket))
    {}

    const std::vector<RewardNodeViewModel>& RewardNodeViewModels() const { return nodes; }
    const ReactiveProperty<int>& CurrentNodeIndex() const { return currentNodeIndex; }
    Observable<std::string> LeaderboardInfoDisplayed() const { return leaderboardInfoDisplayed; }
    Observable<bool> VisibilityUpdated() const { return visibilityUpdated; }
    Observable<Unit> Closed() const { return closed; }

    /// Throws `std::logic_error` for a claimable node after one that is not.
    void AddRewardNode(RewardNodeViewModel node);
    void ShowNext();
    void SetVisible(bool visible) { visibilityUpdated.OnNext(visible); }
    void Close() { closed.OnNext(); }

private:
    std::string translatedBracket;
    std::vector<RewardNodeViewModel> nodes;
    ReactiveProperty<int> currentNodeIndex;
    int lastClaimableIndex = 0;
    Subject<std::string> leaderboardInfoDisplayed;
    Subject<bool> visibilityUpdated;
    Subject<> closed;
};

} // namespace Tovrik
