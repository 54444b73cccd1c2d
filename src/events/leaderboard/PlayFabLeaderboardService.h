#pragma once

#include "events/leaderboard/ILeaderboardService.h"
#include "runtime/Time.h"

#include <map>
#include <memory>
#include <optional>

namespace Tovrik {

class GameModel;
class IPlayFabWrapper;
class QelLogger;
class TimerService;
struct ExecuteCloudScriptResult;

/// The leaderboards on the backend. Both directions are throttled by game time: scores that come in quick
/// succession travel as one upload, and requests for a position are answered from the last reply in
/// between. A score stays in the save until it is acknowledged, and is sent again at the next start.
class PlayFabLeaderboardService final : public ILeaderboardService {
public:
    static constexpr double SCORE_SUBMISSION_DELAY_SEC = 5;
    static constexpr double GET_POSITION_DELAY_SEC = 60;

    PlayFabLeaderboardService(std::shared_ptr<IPlayFabWrapper> playFab, std::shared_ptr<GameModel> gameModel,
                              std::shared_ptr<TimerService> timerService);

    void GetPositionAndListen(const std::string& eventId) override;
    void SubmitScore(int newScore) override;
    void GetPosition(const std::string& leaderboardId) override;
    void GetScoreAtPosition(int position, const std::string& leaderboardId) override;

    /// Sends a score that is still waiting.
    void Dispose();

private:
    struct Board {
        bool IsRequestInProgress = false;
        std::optional<LeaderboardPositionData> Latest;
        std::optional<LeaderboardError> LatestError;
        Subscription Cooldown;
    };

    /// Runs the action at the first tick by which that much game time has passed.
    Subscription After(double seconds, Callback<void()> action) const;
    void UploadIfScheduled();
    void Upload();
    void OnPositionAnswer(const std::string& leaderboardId, const ExecuteCloudScriptResult& result);
    void OnPositionError(const std::string& leaderboardId, const std::string& reason);
    bool IsOfInterest(const std::string& leaderboardId) const;

    std::shared_ptr<IPlayFabWrapper> playFab;
    std::shared_ptr<GameModel> gameModel;
    Observable<TimeSpan> standardTimer;
    QelLogger& logger;
    std::map<std::string, Board> boards;
    std::optional<std::string> lastAsked;
    int latestScore = 0;
    /// The first score of a game goes out with the next tick.
    double submissionDelay = 0;
    bool isUploadScheduled = false;
    Subscription uploadTimer;
    Subscription savedScore;
    Subscription trophies;
    Lifetime lifetime;
};

} // namespace Tovrik
