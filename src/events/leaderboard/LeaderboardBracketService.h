#pragma once

#include "events/leaderboard/ILeaderboardService.h"
#include "runtime/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Tovrik {

class GameModel;
struct LteModel;

/// Follows the player's bracket during an event game, and tells when it moves. The last bracket is saved,
/// so a move while the game was closed is told too. In any other game it does nothing.
class LeaderboardBracketService {
public:
    LeaderboardBracketService(std::shared_ptr<ILeaderboardService> leaderboardService,
                              std::shared_ptr<LteModel> activeLte, std::shared_ptr<GameModel> gameModel);

    void Initialize();
    /// Listens to this source instead.
    void SetLeaderboardService(const std::shared_ptr<ILeaderboardService>& leaderboardService);
    void Dispose() { positions.Dispose(); }

    /// One value for each answer of the leaderboard; a late subscriber gets them all.
    Observable<BracketChange> BracketChanged() const { return bracketChanged; }
    /// Empty until initialised.
    const ReactiveProperty<std::optional<LeaderboardBracketModel>>& CurrentBracket() const
    {
        return currentBracket;
    }

private:
    void OnPositionChanged(const LeaderboardPositionData& position);

    std::shared_ptr<GameModel> gameModel;
    LeaderboardBracketsCollection brackets;
    ReplaySubject<BracketChange> bracketChanged{SIZE_MAX};
    ReactiveProperty<std::optional<LeaderboardBracketModel>> currentBracket;
    int previousBracketIndex = 0;
    bool initialized = false;
    Subscription positions;
};

} // namespace Tovrik
