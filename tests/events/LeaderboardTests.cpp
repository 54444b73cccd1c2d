#include "core/ITickObservable.h"
#include "core/TimerService.h"
#include "engine/Files.h"
#include "engine/widgets/Graphic.h"
#include "events/LteModule.h"
#include "events/leaderboard/DevLeaderboardService.h"
#include "events/leaderboard/LeaderboardBracketService.h"
#include "events/leaderboard/PlayFabLeaderboardService.h"
#include "events/views/LeaderboardViews.h"
#include "platform/backend/PlayFabCommunicator.h"
#include "platform/backend/PlayFabWrapper.h"
#include "runtime/Format.h"
#include "support/BackendFixture.h"
#include "support/EngineFixture.h"
#include "support/TestGame.h"
#include "support/UiFixture.h"
#include "ui/localization/LocalizationService.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

using ::testing::ElementsAre;
using Position = LeaderboardPositionData;

/// Keeps the server calls for the test to answer.
struct Server final : PlayFabWrapper {
    struct Call {
        nlohmann::ordered_json Parameters;
        ResultCallback<ExecuteCloudScriptResult> OnResult;
        PlayFabErrorCallback OnError;
    };

    Server() : PlayFabWrapper(std::make_shared<PlayFabCommunicator>("http://127.0.0.1:1", "TEST"), 4) {}
    void ExecuteCloudScript(std::string, const nlohmann::ordered_json& parameters,
                            ResultCallback<ExecuteCloudScriptResult> onResult,
                            PlayFabErrorCallback onError) override
    {
        Calls.push_back({parameters, onResult, onError});
    }

    std::deque<Call> Calls;
};

struct Leaderboard : EngineFixture {
    Leaderboard()
    {
        service.PositionDataReceived()
            .Subscribe([this](const Position& data) { positions.push_back(data); })
            .AddTo(lifetime);
        service.Error()
            .Subscribe([this](const LeaderboardError& error) { errors.push_back(error.Message); })
            .AddTo(lifetime);
    }

    void Pass(double seconds) { timer->AddTimeToAll(TimeSpan::FromSeconds(seconds), true); }
    void Answer(std::size_t call, const std::string& text)
    {
        server->Calls.at(call).OnResult({.FunctionResult = text});
    }
    int Pending() const { return game.Game->FailedLeaderboardScore.Value().Score; }
    std::vector<int> Uploads() const
    {
        std::vector<int> scores;
        for (const Server::Call& call : server->Calls)
            if (call.Parameters.value("StatisticName", "") == "voyage")
                scores.push_back(call.Parameters["UpdatedScoreValue"]);
        return scores;
    }

    TestGame game{TestGame::Event()};
    std::shared_ptr<Server> server = std::make_shared<Server>();
    std::shared_ptr<TimerService> timer =
        std::make_shared<TimerService>(std::make_shared<HotTickObservable>());
    PlayFabLeaderboardService service{server, game.Game, timer};
    std::vector<Position> positions;
    std::vector<std::string> errors;
    Lifetime lifetime;
};

TEST_F(Leaderboard, ScoresTravelTogetherAndStayPendingUntilTheNewestIsAcknowledged)
{
    service.SubmitScore(12);
    Pass(0.02);
    for (const int score : {20, 30, 40}) {
        service.SubmitScore(score);
        Pass(1);
    }
    EXPECT_THAT(Uploads(), ElementsAre(12));
    Answer(0, R"({"count": 99, "position": 0, "score": 12})");
    EXPECT_EQ(Pending(), 40);
    EXPECT_THAT(positions, ElementsAre(Position{1, 100, 12}));

    Pass(2);
    EXPECT_THAT(Uploads(), ElementsAre(12, 40));
    Answer(1, R"({"position": 150})");
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(positions.back(), (Position{100, 100, 0}));
}

TEST_F(Leaderboard, AWaitingScoreLeavesAtOnceOnAPauseAndAtTheEnd)
{
    application.Sleep(TimeSpan::FromSeconds(1));
    service.SubmitScore(5);
    application.Sleep(TimeSpan::FromSeconds(1));
    EXPECT_THAT(Uploads(), ElementsAre(5));
    service.SubmitScore(6);
    service.Dispose();
    Pass(10);
    EXPECT_THAT(Uploads(), ElementsAre(5, 6));
}

TEST_F(Leaderboard, EachLeaderboardIsThrottledAndCachedByItself)
{
    service.GetPosition("a");
    service.GetPosition("a");
    service.GetPosition("b");
    ASSERT_EQ(server->Calls.size(), 2u);
    Answer(0, R"({"count": 9, "position": 0})");
    Answer(1, R"({"count": 9, "position": 6})");
    Pass(59);
    service.GetPosition("a");
    EXPECT_THAT(positions, ElementsAre(Position{7, 10, 0}, Position{1, 10, 0}));
    EXPECT_EQ(server->Calls.size(), 2u);

    Pass(1);
    service.GetPosition("a");
    EXPECT_EQ(server->Calls.size(), 3u);
}

TEST_F(Leaderboard, FailuresAndUnreadableAnswersAreErrorsAndNobodyIsLeftWaiting)
{
    service.GetPosition("a");
    server->Calls[0].OnError({.ErrorMessage = "down"});
    service.GetPosition("a");
    service.GetPosition("b");
    Answer(1, "[]");
    service.GetScoreAtPosition(3, "b");
    Answer(2, "{}");
    EXPECT_THAT(errors, ElementsAre("Failed to get local player position: [down]",
                                    "Failed to get local player position: [down]",
                                    ::testing::StartsWith("Failed to get local player position"),
                                    "Failed to parse score from GetLeaderboardScoreAtPosition result"));
    EXPECT_TRUE(positions.empty());
}

/// Gives the event the brackets of the first place, the top 10 and the top 100, the last one saved, and
/// returns a leaderboard of 500 on which the test puts the player.
std::shared_ptr<DevLeaderboardService> ThreeBrackets(const TestGame& game)
{
    LteModel& lte = *game.Universe->ActiveLte;
    lte.LeaderboardBrackets = {{false, 1}, {false, 10}, {false, 100}};
    lte.LeaderboardBrackets.IsActive = true;
    game.Game->LatestBracketPlacementIndex = 7;
    game.Game->HacksEnabled = true;
    auto source = std::make_shared<DevLeaderboardService>(game.Game);
    source->NumParticipants = 500;
    return source;
}

TEST_F(Leaderboard, BracketMovesAreToldFromRankTwoAgainstTheSavedBracket)
{
    const auto lte = game.Universe->ActiveLte;
    const auto source = ThreeBrackets(game);
    LeaderboardBracketService brackets(source, lte, game.Game);
    brackets.Initialize();
    EXPECT_EQ(brackets.CurrentBracket().Value()->Value, 100);

    for (const auto& [rank, place] : {std::pair{2, 5}, {2, 6}, {2, 50}, {1, 1}}) {
        game.SetRank(rank);
        source->PlayerPosition = place;
        source->GetPosition("voyage");
    }
    std::vector<BracketChange> changes;
    brackets.BracketChanged().Subscribe([&](BracketChange change) { changes.push_back(change); }).Dispose();
    using enum BracketChange;
    EXPECT_THAT(changes, ElementsAre(Up, None, Down, None));
    EXPECT_EQ(game.Game->LatestBracketPlacementIndex, 0);
}

/// The badge of a move between brackets, over the voyage's own theme.
struct BracketBadge : UiFixture {
    BracketBadge() { RegisterLteComponents(); }

    TestGame game{container, {}, TestGame::Event()};
};

TEST_F(BracketBadge, ARiseIsGreenAndAFallRedInEveryVoyage)
{
    const auto source = ThreeBrackets(game);
    const auto brackets =
        std::make_shared<LeaderboardBracketService>(source, game.Universe->ActiveLte, game.Game);
    container.Instance<LeaderboardBracketService>(brackets);
    brackets->Initialize();
    game.SetRank(2);

    // Degrees round the colour wheel, red at 0.
    const auto hue = [](Color color) {
        const float high = std::max({color.R, color.G, color.B});
        const float span = high - std::min({color.R, color.G, color.B});
        const float sector = high == color.R   ? std::fmod((color.G - color.B) / span + 6, 6.0f)
                             : high == color.G ? (color.B - color.R) / span + 2
                                               : (color.R - color.G) / span + 4;
        return sector * 60;
    };
    // The badge is told every move so far, and shows the last.
    for (const auto& [place, green] : {std::pair{5, true}, {50, false}}) {
        source->PlayerPosition = place;
        source->GetPosition("voyage");
        for (const char* id : {"evergreen", "polar", "tropic"}) {
            SCOPED_TRACE(std::string(id) + (green ? " up" : " down"));
            theme->SetTheme(id);
            const Handle<SceneObject> badge = Load("Prefabs/Events/BracketBadge");
            badge->Require<LeaderboardBracketBadgeView>()->Init(true);
            Step();
            const Color arrow = badge->Find("img_Arrow")->Require<Graphic>()->GetColor();
            const float degrees = hue(arrow);
            if (green)
                EXPECT_TRUE(degrees > 90 && degrees < 170) << arrow.ToHex();
            else
                EXPECT_TRUE(degrees < 20 || degrees > 340) << arrow.ToHex();
        }
    }
    brackets->Dispose();
}

/// A title whose rivals hold 10, 20, 30 ... points: none on the leaderboards "one-...", one on "two-..."
/// and 199 on "many-...".
struct RivalTitle {
    RivalTitle()
    {
        nlohmann::json rivals = nlohmann::json::array();
        for (const auto& [prefix, count] : {std::pair{"two-", 1}, {"many-", 199}}) {
            for (int rival = 1; rival <= count; ++rival)
                rivals.push_back({{"LeaderboardPrefix", prefix},
                                  {"Count", 1},
                                  {"WeakestShare", 1},
                                  {"Curve", {{{"Hours", 0}, {"Score", 10 * rival}}}}});
        }
        Files::Write(share.Path() / "backend/rivals.json", nlohmann::json{{"Rivals", rivals}}.dump());
        Files::Write(share.Path() / "backend/title.json", R"({"MinVersion": "1.0.0", "TitleData": {}})");
        Files::Write(share.Path() / "backend/news.json", R"({"News": []})");
        Files::Write(share.Path() / "served/index.json", "{}");
    }

    TemporaryFolder share;
};

/// The game's reading of the backend's answers, end to end.
struct Standing : RivalTitle, BackendFixture {
    Standing() : BackendFixture(share.Path())
    {
        LocalizationService::Instance()->SetLanguage(DeviceLanguage::English);
    }

    /// Just above the rival who is to come next.
    static int ScoreFor(int participants, int place) { return 10 * (participants - place) + 5; }

    /// Scores so as to come `place`th of `participants`, and reads the standing as the game does.
    Position Reach(int participants, int place)
    {
        const std::string board = (participants == 1   ? "one-"
                                   : participants == 2 ? "two-"
                                                       : "many-") +
                                  std::to_string(place);
        bool scored = false;
        playFab->ExecuteCloudScript(
            "UpdatePlayersLeaderboardScore",
            {{"StatisticName", board}, {"UpdatedScoreValue", ScoreFor(participants, place)}},
            [&](const ExecuteCloudScriptResult&) { scored = true; },
            [](const PlayFabError& error) { ADD_FAILURE() << error.ToString(); });
        Settle();
        EXPECT_TRUE(scored);

        std::optional<Position> read;
        const Subscription reading =
            service.PositionDataReceived().Subscribe([&](const Position& data) { read = data; });
        service.GetPosition(board);
        Settle();
        return read.value_or(Position{-1, -1, -1});
    }

    std::string player = LogIn();
    TestGame game{TestGame::Event()};
    PlayFabLeaderboardService service{playFab, game.Game,
                                      std::make_shared<TimerService>(std::make_shared<HotTickObservable>())};
};

TEST_F(Standing, FirstMiddleAndLastPlacesReadTrueForOneTwoAndManyPlayers)
{
    ASSERT_FALSE(player.empty());
    // An event's brackets: the winner, the top five, then shares of the field.
    LeaderboardBracketsCollection brackets{{false, 1},    {false, 5},   {true, 0.1f},
                                           {true, 0.25f}, {true, 0.5f}, {true, 1}};
    struct Case {
        int Participants;
        int Place;
        std::string Shown;
        int Bracket;
    };
    for (const Case& expected : std::vector<Case>{{1, 1, "1st", 0},
                                                  {2, 1, "1st", 0},
                                                  {2, 2, "2nd", 1},
                                                  {200, 1, "1st", 0},
                                                  {200, 84, "42%", 4},
                                                  {200, 100, "50%", 4},
                                                  {200, 200, "100%", 5}}) {
        SCOPED_TRACE(Format("{0} of {1}", expected.Place, expected.Participants));
        const Position read = Reach(expected.Participants, expected.Place);
        EXPECT_EQ(read, (Position{expected.Place, expected.Participants,
                                  ScoreFor(expected.Participants, expected.Place)}));
        if (read.Position > read.NumParticipants)
            continue;
        const BracketPlacementData placement = brackets.GetPlacementData(read);
        EXPECT_EQ(placement.GetProgressValueString(), expected.Shown);
        EXPECT_EQ(placement.BracketIndex, expected.Bracket);
    }
}

TEST(LeaderboardBar, TheArrowKeepsClearOfTheEdgesOfABracket)
{
    EXPECT_FLOAT_EQ(LeaderboardProgressFillView::EndValue(0, 0, 4), 0.05f);
    EXPECT_FLOAT_EQ(LeaderboardProgressFillView::EndValue(0.5f, 0, 4), 0.525f);
    EXPECT_FLOAT_EQ(LeaderboardProgressFillView::EndValue(0.75f, 1, 4), 0.875f);
}

} // namespace
} // namespace Tovrik
