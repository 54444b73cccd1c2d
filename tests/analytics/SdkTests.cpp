#include "RecordingDispatcher.h"
#include "analytics/sdk/CommonFieldDataStore.h"
#include "analytics/sdk/LegacyData.h"
#include "analytics/sdk/TimeUtils.h"
#include "analytics/sdk/YeltAnalyticsApi.h"
#include "engine/Clock.h"
#include "engine/Folders.h"
#include "engine/Preferences.h"
#include "engine/XmlUtils.h"
#include "model/analytics/TypedStatisticMap.h"
#include "standins/analytics/LocalAnalytics.h"
#include "support/EngineFixture.h"
#include "support/FakeHttp.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct Dispatcher : EngineFixture {
    void Add(int count)
    {
        for (int i = 0; i < count; ++i)
            hub.AddEvent(std::to_string(added++), {}, {}, {});
    }

    /// The events' numbers, in the order in which the request carried them.
    std::vector<int> Batch(std::size_t request) const
    {
        std::vector<int> numbers;
        for (const auto& item : nlohmann::json::parse(http.Requests.at(request).Body))
            numbers.push_back(std::stoi(
                nlohmann::json::parse(item["Body"].get<std::string>())["event_type"].get<std::string>()));
        return numbers;
    }

    void Answer(std::size_t request, int status)
    {
        http.Answer(request, {.Code = status});
        Step();
    }

    FakeHttp http;
    AzureEventDispatcher hub{{"https://hub.example:444", "play", "a2V5"}};
    int added = 0;
};

TEST_F(Dispatcher, NineteenWaitForTheTimerAndTwentyDoNot)
{
    Add(19);
    hub.Update(4.5f);
    EXPECT_THAT(http.Requests, IsEmpty());
    hub.Update(0.5f);
    EXPECT_EQ(Batch(0).size(), 19u);
    Answer(0, 201);

    Add(20);
    hub.Update(0.01f);
    EXPECT_EQ(Batch(1).size(), 20u);
    Answer(1, 201);
    hub.Update(5);
    EXPECT_EQ(http.Requests.size(), 2u);
}

TEST_F(Dispatcher, SendsFortyAtMostAndOneRequestAtATime)
{
    Add(45);
    hub.Update(0.01f);
    hub.Update(60);
    ASSERT_EQ(http.Requests.size(), 1u);
    EXPECT_EQ(Batch(0).size(), 40u);
    Answer(0, 201);
    hub.Update(5);
    EXPECT_THAT(Batch(1), ElementsAre(40, 41, 42, 43, 44));
}

TEST_F(Dispatcher, AnythingBut201QueuesTheBatchAgainAndWaits)
{
    Add(2);
    hub.Update(5);
    Add(1);
    Answer(0, 200);
    Advance(29);
    hub.Update(5);
    EXPECT_EQ(http.Requests.size(), 1u);
    Advance(1.1);
    hub.Update(5);
    EXPECT_THAT(Batch(1), ElementsAre(2, 0, 1));
}

TEST_F(Dispatcher, KeepsToTheWireFormat)
{
    hub.AddEvent("broken", {{"text", "\xff"}}, {}, {});
    hub.AddEvent("e", {{"id", "own"}, {"n", 5}}, {{"d", 5.0}, {"id", "game"}}, {{"z", {}}, {"id", true}});
    hub.Update(5);
    const HttpRequest& request = http.Requests.at(0);
    EXPECT_EQ(request.Url, "https://hub.example:444/play/messages?timeout=60&api-version=2014-01");
    EXPECT_EQ(request.Body, R"([{"Body":"{\"event_type\":\"e\",\"payload\":\"{\\\"id\\\":true,\\\"n\\\":5,)"
                            R"(\\\"d\\\":5.0,\\\"z\\\":null}\"}"}])");
    EXPECT_THAT(request.Headers.at(0).second,
                testing::MatchesRegex(
                    Format("SharedAccessSignature sr=hub.example&sig=[A-Za-z0-9%]+%3D&se={0}&skn=ReadWrite",
                           Clock::UtcNow().ToUnixSeconds() + 604800)));
    EXPECT_EQ(request.Headers.at(1).second, "application/vnd.microsoft.servicebus.json");
    EXPECT_THAT(AzureEventDispatcher::CreateToken("a b~(*)", "k", "k"), HasSubstr("sr=a+b%7E(*)&"));
}

struct Sdk : EngineFixture {
    void Start()
    {
        api.Initialize(std::make_shared<DefaultYeltAnalyticTimeProvider>(), map, nullptr)
            .ConfigureCommonFieldDataStore(std::make_shared<CommonFieldDataStore>());
        api.SessionManager()->StartOrResumeSession(false, false);
    }

    void Play(int seconds)
    {
        Clock::ShiftWallClock(TimeSpan::FromSeconds(seconds));
        api.OnUpdate(static_cast<float>(seconds));
    }

    void Break(int seconds)
    {
        api.OnPauseChanged(true);
        Play(seconds);
        api.OnPauseChanged(false);
        api.SessionManager()->StartOrResumeSession(true, false);
    }

    std::shared_ptr<TypedStatisticMap> map = std::make_shared<TypedStatisticMap>();
    std::shared_ptr<RecordingDispatcher> hub = std::make_shared<RecordingDispatcher>();
    YeltAnalyticsApi api{hub, std::make_shared<DesktopAnalyticsPlugin>()};
};

TEST_F(Sdk, ASessionSurvivesABreakOf300SecondsButNotOf301)
{
    Start();
    EXPECT_EQ(hub->Events.at(0).Sdk.At("session_id"), AnalyticsValue());
    EXPECT_EQ(hub->Events.at(1).Sdk.At("num_sessions"), AnalyticsValue(1));
    EXPECT_THAT(hub->Take(), ElementsAre("installs {}", R"(session_starts {"is_from_background":false})"));

    Play(10);
    Break(300);
    EXPECT_THAT(hub->Take(), IsEmpty());

    Play(10);
    const std::string ended =
        Format(R"(session_ends {{"session_id":"{0}","session_end_time":"{1}","session_length_seconds":320,)"
               R"("did_crash":false}})",
               api.SessionManager()->CurrentSessionId(), Clock::UtcNow().ToString());
    Break(301);
    EXPECT_THAT(hub->Take(), ElementsAre(ended, R"(session_starts {"is_from_background":true})"));
}

TEST_F(Sdk, ARebootKeepsTheSessionAndAQuitEndsIt)
{
    Start();
    const auto player = api.GetPlayerId();
    hub->Take();
    Start();
    EXPECT_THAT(hub->Take(), IsEmpty());

    api.OnQuit();
    Clock::ShiftWallClock(TimeSpan::FromSeconds(2));
    Start();
    EXPECT_THAT(hub->Take(), ElementsAre(StartsWith("session_ends"), StartsWith("session_starts")));
    EXPECT_EQ(api.GetField("num_sessions"), AnalyticsValue(2));
    EXPECT_EQ(api.GetPlayerId(), player);
    EXPECT_EQ(api.GetField("nothing"), AnalyticsValue("Not-Found"));
}

TEST_F(Sdk, IsHarmlessWhileOff)
{
    api.AddEvent("e");
    api.OnUpdate(10);
    api.OnPauseChanged(true);
    api.OnQuit();
    api.ForceDeleteFilesAndReset();
    EXPECT_THAT(hub->Take(), IsEmpty());
    EXPECT_EQ(api.GetPlayerId(), std::nullopt);
    EXPECT_EQ(api.GetField("player_id"), AnalyticsValue());
    EXPECT_TRUE(api.DumpAllCommonFields().IsEmpty());
}

TEST_F(Sdk, AResetMakesANewPlayerWhoseValuesAreStillSaved)
{
    Start();
    const auto before = api.GetPlayerId();
    api.ForceDeleteFilesAndReset();
    hub->Take();
    api.SessionManager()->StartOrResumeSession(false, false);
    EXPECT_THAT(hub->Take(), ElementsAre("installs {}", StartsWith("session_starts")));
    EXPECT_NE(api.GetPlayerId(), before);
    EXPECT_TRUE(std::ranges::any_of(map->Container().Strings, [&](const auto& statistic) {
        return statistic->IsSet && statistic->Value() == api.GetPlayerId();
    }));
}

TEST_F(Sdk, MigratesTheOldStoreOnce)
{
    using namespace YeltAnalyticsDataStore;
    const DateTime lateTwoDaysAgo = Clock::UtcNow().Date().AddDays(-1).AddMinutes(-1);
    Preferences::SetString(PLAYER_PREF_KEY,
                           R"({"player_id":"old","num_sessions":7,"filter_type":"","other":1,)"
                           R"("current_session":null,"first_play":")" +
                               lateTwoDaysAgo.ToString() + "\"}");
    Start();
    EXPECT_THAT(hub->Take(), ElementsAre(StartsWith("session_starts")));
    EXPECT_EQ(api.GetField("num_sessions"), AnalyticsValue(8));
    EXPECT_EQ(api.GetField("days_retained"), AnalyticsValue(std::int64_t{2}));
    EXPECT_EQ(api.GetField("filter_type"), AnalyticsValue(""));
    EXPECT_FALSE(Preferences::HasKey(PLAYER_PREF_KEY));

    Preferences::SetString(PLAYER_PREF_KEY, "{ damaged");
    Start();
    EXPECT_EQ(api.GetPlayerId(), "old");

    Preferences::DeleteKey(LEGACY_DATA_MIGRATED_KEY);
    Start();
    EXPECT_EQ(api.GetPlayerId().value().size(), 36u);
    EXPECT_FALSE(Preferences::HasKey(PLAYER_PREF_KEY));
}

TEST_F(Sdk, RoundsAndReadsDates)
{
    EXPECT_EQ(DateUtils::ToUnixTime(DateTime::UnixEpoch().AddSeconds(0.5)), 0);
    EXPECT_EQ(DateUtils::ToUnixTime(DateTime::UnixEpoch().AddSeconds(1.5)), 2);
    EXPECT_EQ(DateUtils::ParseISO8601("2020-01-02T03:04:05.678+01:00"),
              DateTime::FromDate(2020, 1, 2, 2, 4, 5));
    EXPECT_EQ(DateUtils::ToISO8601(DateUtils::ParseISO8601("2020-01-02T03:04:05.007Z")),
              "2020-01-02T03:04:05.007Z");
    EXPECT_EQ(DateUtils::ParseISO8601("soon"), DateTime::MinValue());
}

TEST_F(Sdk, ReadsATimeServersAnswer)
{
    const int server = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* const peer = reinterpret_cast<sockaddr*>(&address);
    ASSERT_EQ(bind(server, peer, size), 0);
    getsockname(server, peer, &size);
    const int port = ntohs(address.sin_port);

    std::optional<DateTime> time;
    const Subscription asking =
        TimeUtils::NtpTimeAsync("127.0.0.1", port).Subscribe([&](DateTime t) { time = t; });
    std::array<std::uint8_t, 48> packet{};
    ASSERT_EQ(recvfrom(server, packet.data(), packet.size(), 0, peer, &size), 48);
    EXPECT_EQ(packet[0], 27);
    packet[42] = 1;
    packet[44] = 0x80;
    sendto(server, packet.data(), packet.size(), 0, peer, size);
    close(server);
    for (int frame = 0; !time && frame < 1'000'000; ++frame)
        Step();
    EXPECT_EQ(time, DateTime::FromDate(1900, 1, 1).AddSeconds(256.5));
}

TEST(XmlUtils, MergesEachElementOnce)
{
    std::string xml = R"(<a x="1"> <b k="1"/><c><d>t</d></c></a>)";
    XmlUtils::MergeElements(xml, "no document");
    EXPECT_THAT(xml, HasSubstr("x="));
    XmlUtils::MergeElements(xml, "<z><e/><b k='1'></b></z>");
    EXPECT_EQ(xml, R"(<a><b k="1"/><c><d>t</d></c><e/></a>)");
}

TEST_F(Sdk, AStandInsRecordsStayBounded)
{
    const JsonLinesFile file("records");
    for (int i = 0; i < 40; ++i)
        file.Append(std::string(100'000, 'x'));
    for (const char* name : {"records.jsonl", "records.1.jsonl"})
        EXPECT_LE(std::filesystem::file_size(Folders::State() / name), JsonLinesFile::MAX_BYTES);
}

} // namespace
} // namespace Tovrik
