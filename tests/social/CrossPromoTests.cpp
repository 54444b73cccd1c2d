/*
 * Tests the hub that advertises the other games, with and without a video. The video's address
 * comes from the login's title data; the hub asks an oEmbed service about it and then fetches a
 * picture based on the reply. OpenHub swaps in a fake network after loading and answers the hub's
 * requests through `answer`, so a test sets the video and `answer` before it opens the hub.
 * Impressions and clicks are read back from the attribution journal, and opened addresses from
 * openedUrls.
 */
#include "engine/Encoding.h"
#include "engine/Files.h"
#include "engine/PackagedResources.h"
#include "model/social/SocialCommands.h"
#include "support/FakeHttp.h"
#include "support/GameFixture.h"

#include <fstream>

namespace Tovrik {
namespace {

/// The maker's other games, in a build that has a store address and a video service.
struct OtherGames : GameFixture {
    static constexpr const char* OEMBED = "https://video.example/oembed?url=";
    static constexpr const char* THUMBNAIL = "https://pictures.example/vi/harbour/hqdefault.jpg";

    void SetUp() override
    {
        // The tests boot the game themselves, after these links are in place.
        std::ofstream(settings / "links.txt") << "other-games-store = https://store.example/app?id=\n"
                                              << "video-oembed = " << OEMBED << "\n";
        PackagedResources::UseOverlay(settings.Path());
    }
    void TearDown() override
    {
        GameFixture::TearDown();
        PackagedResources::UseOverlay({});
    }

    static void SetVideo(const std::string& url)
    {
        // Changes the result of a login that has already happened, so the game must have booted.
        Resolve<IPlatformAccount>()->LastLoginResult()->InfoResultPayload.TitleData["YoutubeUrl"] = url;
    }
    /// The attribution stand-in's records of one kind.
    static int Records(const std::string& kind)
    {
        // A journal that does not exist yet counts as no records.
        const std::string journal = Files::Read(Folders::State() / "attribution.jsonl").value_or("");
        int count = 0;
        for (auto at = journal.find(kind); at != std::string::npos; at = journal.find(kind, at + 1))
            ++count;
        return count;
    }
    /// The addresses asked for by the hub. The game's other requests, to the backend and the analytics hub,
    /// are left out and never answered.
    std::vector<std::string> VideoRequests() const
    {
        std::vector<std::string> urls;
        for (const HttpRequest& request : network->Requests) {
            if (request.Url.find(".example/") != std::string::npos)
                urls.push_back(request.Url);
        }
        return urls;
    }
    /// Opens the hub, and lets the video load with the hub's requests answered by `answer`.
    void OpenHub()
    {
        // The fake replaces the network at the first opening only. Requests outside the hub stay
        // open for good, so the probe must not wait for them.
        if (!network) {
            network.emplace();
            probe->WaitsForRequests = false;
        }
        Send(SpawnCrossPromoHubCommand{});
        // One answer can lead to the next request, as the oEmbed reply does to the picture, so new
        // requests are looked for on each frame. `answered` outlives the call: a later opening
        // goes on behind the requests already seen.
        for (int frame = 0; frame < 100; ++frame) {
            for (; answered < network->Requests.size(); ++answered) {
                if (network->Requests[answered].Url.find(".example/") != std::string::npos)
                    network->Answer(answered, answer(network->Requests[answered]));
            }
            Step();
        }
        // A failed ASSERT leaves only this function; the test that called it goes on.
        ASSERT_TRUE(IsShown("CrossPromoHubModal"));
    }
    void CloseHub()
    {
        Tap("CrossPromoHubModal/btn_Close");
        WaitUntil([this] { return !IsShown("CrossPromoHubModal"); });
    }

    // A picture of one pixel.
    const std::string picture = *Encoding::FromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");
    TemporaryFolder settings;
    /// Stands in for the network once the game has loaded.
    std::optional<FakeHttp> network;
    std::function<HttpResponse(const HttpRequest&)> answer = [](const HttpRequest&) {
        return FakeHttp::Status(404);
    };
    std::size_t answered = 0;
};

TEST_F(OtherGames, TheHubShowsTheVideoOfTheTitleDataAndCountsEveryOpening)
{
    Boot();
    const std::string video = "https://video.example/watch?v=harbour&t=1";
    SetVideo(video);
    answer = [this](const HttpRequest& request) {
        if (request.Url.starts_with(OEMBED))
            return FakeHttp::Ok(R"({"title":"Ice <b>roads</b>","thumbnail_url":")" + std::string(THUMBNAIL) +
                                R"("})");
        return FakeHttp::Ok(picture);
    };
    const int before = Records("cross_promotion_impression");
    OpenHub();

    // The video's address is percent-encoded because its own ?, = and & would otherwise run into
    // the query. The reply names hqdefault.jpg, yet the hub fetches the mqdefault.jpg beside it.
    EXPECT_THAT(VideoRequests(), testing::ElementsAre(OEMBED + Encoding::PercentEncode(video),
                                                      "https://pictures.example/vi/harbour/mqdefault.jpg"));
    EXPECT_TRUE(IsShown("go_ButtonUrl"));
    EXPECT_EQ(TextOf("txt_YoutubeTitle"), "Ice <b>roads</b>");
    Tap("go_ButtonUrl");
    EXPECT_THAT(openedUrls, testing::Contains(video));
    const int titles = Records("cross_promotion_impression") - before;
    EXPECT_GT(titles, 0);

    Tap("CrossPromoHubModal/btn_Install");
    EXPECT_EQ(Records("cross_promotion_click"), 1);
    EXPECT_THAT(openedUrls.back(), testing::StartsWith("https://store.example/app?id="));
    CloseHub();
    OpenHub();
    // The number of titles is not fixed here: the first opening gives it, and the second must add
    // as many again.
    EXPECT_EQ(Records("cross_promotion_impression") - before, 2 * titles);
}

// An address that is not a web page's, or a reply that is not an oEmbed answer, shows no video.
TEST_F(OtherGames, WithoutAVideoOnTheWebTheHubShowsTheGamesAlone)
{
    Boot();
    for (const char* video : {"", "file:///etc/passwd", "javascript:alert(1)"}) {
        SetVideo(video);
        OpenHub();
        // The list covers all openings so far, so it must stay empty through the whole loop.
        EXPECT_THAT(VideoRequests(), testing::IsEmpty()) << video;
        EXPECT_FALSE(IsShown("go_ButtonUrl"));
        EXPECT_TRUE(IsShown("CrossPromoHubModal/btn_Install"));
        CloseHub();
    }

    SetVideo("https://video.example/watch?v=harbour");
    answer = [](const HttpRequest&) { return FakeHttp::Ok("<html>Not found</html>"); };
    OpenHub();
    EXPECT_EQ(VideoRequests().size(), 1U);
    EXPECT_FALSE(IsShown("go_ButtonUrl"));
    EXPECT_FALSE(TakeProblems().empty()) << "the unreadable reply is logged";

    CloseHub();
    answer = [](const HttpRequest&) { return FakeHttp::Status(404); };
    OpenHub();
    EXPECT_FALSE(IsShown("go_ButtonUrl"));
    // The hub asks again at this opening, and the 404 is logged as a failed download.
    EXPECT_THAT(TakeProblems(), testing::Contains(testing::HasSubstr("Unable to download")));
}

} // namespace
} // namespace Tovrik
