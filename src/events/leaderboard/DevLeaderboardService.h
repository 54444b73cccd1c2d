#pragma once

#include "events/leaderboard/ILeaderboardService.h"

#include <memory>

namespace Tovrik {

class GameModel;

/// A leaderboard for the debug tools, which answers with the numbers typed into them while hacks are on.
class DevLeaderboardService final : public ILeaderboardService {
public:
    explicit DevLeaderboardService(std::shared_ptr<GameModel> gameModel) : gameModel(std::move(gameModel)) {}

    void GetPositionAndListen(const std::string& eventId) override;
    void SubmitScore(int newScore) override;
    void GetPosition(const std::string& leaderboardId) override;
    void GetScoreAtPosition(int position, const std::string& leaderboardId) override;
    void Dispose() { trophies.Dispose(); }

    int PlayerPosition = 0;
    int NumParticipants = 0;
    int Score = 0;
    int ScoreAtNextPosition = 0;

private:
    std::shared_ptr<GameModel> gameModel;
    Subscription trophies;
};

} // namespace Tovrik
