/*
 * Stands in for a real leaderboard: requests for a position or a score are answered at once from
 * public fields, and only while hacks are enabled.
 */
#include "events/leaderboard/DevLeaderboardService.h"

#include "engine/EngineLog.h"
#include "events/leaderboard/TrophyCount.h"

namespace Tovrik {

void DevLeaderboardService::GetPositionAndListen(const std::string&)
{
    trophies = TrophyCountChanges(*gameModel).Subscribe([this](int count) { SubmitScore(count); });
}

void DevLeaderboardService::SubmitScore(int)
{
    EngineLog::Warning("SubmitScore ignored by DevLeaderboardService");
    // Acknowledged although the score is dropped, so that whoever waits for an upload can go on.
    scoreSubmitted.OnNext({});
}

void DevLeaderboardService::GetPosition(const std::string&)
{
    if (gameModel->HacksEnabled)
        positionDataReceived.OnNext({PlayerPosition, NumParticipants, Score});
}

void DevLeaderboardService::GetScoreAtPosition(int, const std::string&)
{
    if (gameModel->HacksEnabled)
        scoreAtPositionReceived.OnNext(ScoreAtNextPosition);
}

} // namespace Tovrik
