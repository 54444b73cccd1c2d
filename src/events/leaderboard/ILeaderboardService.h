#pragma once

#include "model/events/Leaderboard.h"
#include "runtime/Subject.h"

#include <string>

namespace Tovrik {

enum class LeaderboardErrorType {
    Unknown = -1,
    NumParticipantsFailed,
    PositionFailed,
    ScoreAtPositionFailed
};

struct LeaderboardError {
    LeaderboardErrorType Type = LeaderboardErrorType::Unknown;
    std::string Message;
};

/// The leaderboards of the events, where a player's score is their trophies. A leaderboard is named by its
/// event's id. Answers come through the four streams, which do not replay; a cached one comes at once.
class ILeaderboardService {
public:
    virtual ~ILeaderboardService() = default;

    /// Answers for the leaderboard that was last asked about, uploads included.
    Observable<LeaderboardPositionData> PositionDataReceived() const { return positionDataReceived; }
    Observable<LeaderboardError> Error() const { return error; }
    /// An upload was acknowledged.
    Observable<Unit> ScoreSubmitted() const { return scoreSubmitted; }
    Observable<int> ScoreAtPositionReceived() const { return scoreAtPositionReceived; }

    /// Asks for the position, and uploads every later change of the trophies.
    virtual void GetPositionAndListen(const std::string& eventId) = 0;
    virtual void SubmitScore(int newScore) = 0;
    virtual void GetPosition(const std::string& leaderboardId) = 0;
    /// The position counts from 0.
    virtual void GetScoreAtPosition(int position, const std::string& leaderboardId) = 0;

protected:
    Subject<LeaderboardPositionData> positionDataReceived;
    Subject<LeaderboardError> error;
    Subject<Unit> scoreSubmitted;
    Subject<int> scoreAtPositionReceived;
};

} // namespace Tovrik
