/*
 * Sends scores to CloudScript functions, asks them for positions, and passes the replies on to
 * observers. A new score is first stored as pending in the game model and then waits for a shared
 * upload timer; a successful reply clears it if no other score has replaced it. Replies to uploads
 * and to position requests both end in OnPositionAnswer, which updates the cache kept for each
 * leaderboard id. The id asked for last decides whether a reply is also published.
 */
#include "events/leaderboard/PlayFabLeaderboardService.h"

#include "core/TimerService.h"
#include "core/logging/QelLogger.h"
#include "engine/Application.h"
#include "events/leaderboard/TrophyCount.h"
#include "platform/backend/IPlayFabWrapper.h"

#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

// These names and keys are a contract with the backend scripts, so a change here needs the same
// change there.
constexpr const char* CLOUDSCRIPT_SUBMIT_SCORE = "UpdatePlayersLeaderboardScore";
constexpr const char* CLOUDSCRIPT_GET_PLAYER_SCORE = "GetPlayerLeaderboardScoreNew";
constexpr const char* CLOUDSCRIPT_GET_SCORE_AT_POSITION = "GetLeaderboardScoreAtPosition";
constexpr const char* CLOUDSCRIPT_LEADERBOARD_ID_KEY = "LeaderboardId";
constexpr const char* CLOUDSCRIPT_LEADERBOARD_POSITION_KEY = "Position";
constexpr const char* CLOUDSCRIPT_PLAYER_COUNT_KEY = "count";
constexpr const char* CLOUDSCRIPT_POSITION_KEY = "position";
constexpr const char* CLOUDSCRIPT_SCORE_KEY = "score";

/// Anything but an object when the function returned something else.
nlohmann::json ParseAnswer(const ExecuteCloudScriptResult& result)
{
    // The last argument turns exceptions off: malformed text gives a discarded value, which
    // callers can test for.
    return nlohmann::json::parse(result.FunctionResult.value_or(""), nullptr, false);
}

std::optional<int> ReadInt(const nlohmann::json& answer, const char* key)
{
    // On anything but an object, find gives end(), so GetScoreAtPosition can pass in an answer
    // without checking it first.
    const auto value = answer.find(key);
    if (value == answer.end() || !value->is_number())
        return std::nullopt;
    return Saturate<int>(value->get<double>());
}

} // namespace

PlayFabLeaderboardService::PlayFabLeaderboardService(std::shared_ptr<IPlayFabWrapper> playFab,
                                                     std::shared_ptr<GameModel> gameModel,
                                                     std::shared_ptr<TimerService> timerService)
    : playFab(std::move(playFab)), gameModel(std::move(gameModel)),
      standardTimer(timerService->GetTimer(TimerService::Timer::Standard)),
      logger(QelLogger::GetLogger<PlayFabLeaderboardService>())
{
    // The parameter of the same name has been moved from by now, so the body has to go through
    // this->gameModel.
    if (this->gameModel->BalanceType == BalanceType::Lte) {
        Application::PauseChanged()
            .Where([](bool paused) { return paused; })
            .Subscribe([this] { UploadIfScheduled(); })
            .AddTo(lifetime);
    }
    // Sends a score left over from an earlier run, once. Scores of 0 or less count as nothing
    // pending.
    savedScore =
        this->gameModel->FailedLeaderboardScore
            .First([](const PendingLeaderboardScore& pending) { return pending.Score > 0; })
            .Subscribe([this](const PendingLeaderboardScore& pending) { SubmitScore(pending.Score); });
}

void PlayFabLeaderboardService::GetPositionAndListen(const std::string& eventId)
{
    GetPosition(eventId);
    trophies = TrophyCountChanges(*gameModel).Subscribe([this](int count) { SubmitScore(count); });
}

void PlayFabLeaderboardService::SubmitScore(int newScore)
{
    latestScore = newScore;
    // Must end before the next line, or the score set there could trigger the constructor's
    // subscription and call this method a second time.
    savedScore.Dispose();
    gameModel->FailedLeaderboardScore.Set({newScore});
    // exchange returns the old flag, so only the first score of a burst starts the timer: 10, 12
    // and 15 within one delay go out as a single upload of 15.
    if (!std::exchange(isUploadScheduled, true))
        uploadTimer = After(submissionDelay, [this] { Upload(); });
}

void PlayFabLeaderboardService::GetPosition(const std::string& leaderboardId)
{
    lastAsked = leaderboardId;
    Board& board = boards[leaderboardId];
    // A stored position wins over a stored error. While the very first request is under way there
    // is neither, and the caller hears nothing until the reply.
    if (board.IsRequestInProgress || board.Cooldown.IsActive()) {
        if (board.Latest)
            positionDataReceived.OnNext(*board.Latest);
        else if (board.LatestError)
            error.OnNext(*board.LatestError);
        return;
    }

    board.IsRequestInProgress = true;
    board.LatestError.reset();
    // The action does nothing; the subscription itself is the cooldown that IsActive tests above.
    // It counts from the request, so a failed request is throttled too.
    board.Cooldown = After(GET_POSITION_DELAY_SEC, [] {});
    playFab->ExecuteCloudScript(CLOUDSCRIPT_GET_PLAYER_SCORE,
                                {{CLOUDSCRIPT_LEADERBOARD_ID_KEY, leaderboardId}},
                                lifetime.Guard([this, leaderboardId](const ExecuteCloudScriptResult& result) {
                                    OnPositionAnswer(leaderboardId, result);
                                }),
                                lifetime.Guard([this, leaderboardId](const PlayFabError& failure) {
                                    OnPositionError(leaderboardId, failure.ErrorMessage);
                                }));
}

void PlayFabLeaderboardService::GetScoreAtPosition(int position, const std::string& leaderboardId)
{
    // Shared with GetPosition: asking here about another board means that a position still on its
    // way for the first is cached but not published.
    lastAsked = leaderboardId;
    const auto fail = [this, leaderboardId](const std::string& message) {
        if (IsOfInterest(leaderboardId))
            error.OnNext({LeaderboardErrorType::ScoreAtPositionFailed, message});
    };
    playFab->ExecuteCloudScript(
        CLOUDSCRIPT_GET_SCORE_AT_POSITION,
        {{CLOUDSCRIPT_LEADERBOARD_ID_KEY, leaderboardId}, {CLOUDSCRIPT_LEADERBOARD_POSITION_KEY, position}},
        lifetime.Guard([this, leaderboardId, fail](const ExecuteCloudScriptResult& result) {
            const std::optional<int> score = ReadInt(ParseAnswer(result), CLOUDSCRIPT_SCORE_KEY);
            if (!score)
                fail("Failed to parse score from GetLeaderboardScoreAtPosition result");
            else if (IsOfInterest(leaderboardId))
                scoreAtPositionReceived.OnNext(*score);
        }),
        lifetime.Guard([fail](const PlayFabError& failure) {
            fail("Failed to get score at position [" + failure.ErrorMessage + "]");
        }));
}

void PlayFabLeaderboardService::Dispose()
{
    // Comes first because Upload still needs lifetime to guard its callbacks. The score stays
    // pending in the model unless a reply clears it.
    UploadIfScheduled();
    lifetime.Dispose();
    savedScore.Dispose();
    trophies.Dispose();
    boards.clear();
}

Subscription PlayFabLeaderboardService::After(double seconds, Callback<void()> action) const
{
    // With 5 seconds and ticks of 2, the remainder runs 3, 1, -1, and the action runs on the third
    // tick.
    return standardTimer
        .Scan(seconds, [](double left, TimeSpan elapsed) { return left - elapsed.TotalSeconds(); })
        .First([](double left) { return left <= 0; })
        .Subscribe([action] { action(); });
}

void PlayFabLeaderboardService::UploadIfScheduled()
{
    // Without this the timer could still fire after an early upload and send the score again.
    uploadTimer.Dispose();
    if (isUploadScheduled)
        Upload();
}

void PlayFabLeaderboardService::Upload()
{
    // Cleared before sending, so a score that comes in while the request is under way schedules an
    // upload of its own.
    isUploadScheduled = false;
    submissionDelay = SCORE_SUBMISSION_DELAY_SEC;
    // The callback keeps the number it sent: if 15 was sent and 18 has come in since, 18 stays
    // pending. A failure is only logged and leaves the score pending as well.
    playFab->ExecuteCloudScript(
        CLOUDSCRIPT_SUBMIT_SCORE, {{"StatisticName", gameModel->LteId}, {"UpdatedScoreValue", latestScore}},
        lifetime.Guard([this, sent = latestScore](const ExecuteCloudScriptResult& result) {
            // A newer score may be waiting by now.
            if (gameModel->FailedLeaderboardScore.Value().Score == sent)
                gameModel->FailedLeaderboardScore.Set({});
            scoreSubmitted.OnNext({});
            OnPositionAnswer(gameModel->LteId, result);
        }),
        lifetime.Guard([this](const PlayFabError& failure) { logger.Error("{0}", failure.ErrorMessage); }));
}

void PlayFabLeaderboardService::OnPositionAnswer(const std::string& leaderboardId,
                                                 const ExecuteCloudScriptResult& result)
{
    const nlohmann::json answer = ParseAnswer(result);
    if (!answer.is_object())
        return OnPositionError(leaderboardId, "The answer is not a JSON object.");

    Board& board = boards[leaderboardId];
    // A reply without a count keeps the number of participants known before.
    LeaderboardPositionData data{.NumParticipants = board.Latest ? board.Latest->NumParticipants : 0,
                                 .Score = ReadInt(answer, CLOUDSCRIPT_SCORE_KEY).value_or(0)};
    // "count" leaves the player out, and "position" counts from 0. The last place is the count of all.
    if (const auto count = ReadInt(answer, CLOUDSCRIPT_PLAYER_COUNT_KEY))
        data.NumParticipants = SaturatingAdd(std::max(*count, 0), 1);
    // With a count of 9 there are 10 participants: position 9 becomes place 10, and position 14 is
    // held at 10 too.
    if (const auto place = ReadInt(answer, CLOUDSCRIPT_POSITION_KEY))
        data.Position = std::min(SaturatingAdd(*place, 1), data.NumParticipants);

    board.IsRequestInProgress = false;
    board.Latest = data;
    // The cache is updated either way, so a later GetPosition for this board can be answered from
    // it.
    if (IsOfInterest(leaderboardId))
        positionDataReceived.OnNext(data);
}

void PlayFabLeaderboardService::OnPositionError(const std::string& leaderboardId, const std::string& reason)
{
    const LeaderboardError failure{LeaderboardErrorType::PositionFailed,
                                   "Failed to get local player position: [" + reason + "]"};
    // Latest is left alone, so during the cooldown GetPosition goes on giving the last good
    // position.
    Board& board = boards[leaderboardId];
    board.IsRequestInProgress = false;
    board.LatestError = failure;
    logger.Error("{0}", failure.Message);
    if (IsOfInterest(leaderboardId))
        error.OnNext(failure);
}

// The answers do not name their leaderboard, so a late one must not reach whoever waits for another.
bool PlayFabLeaderboardService::IsOfInterest(const std::string& leaderboardId) const
{
    // Until something has been asked for, replies for any board count, which lets those of uploads
    // through.
    return lastAsked.value_or(leaderboardId) == leaderboardId;
}

} // namespace Tovrik
