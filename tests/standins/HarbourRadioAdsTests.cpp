/*
 * Runs the ads facade over a MaxSdkApi whose network is a HarbourRadioAds, and checks results,
 * published events and simulated seconds. The fixture joins the parts in StartAds, which a test
 * calls before it asks for an ad; the facade publishes through the broker, and the fixture writes
 * what arrives into one list in its order. Show only begins a request, so frames must then be
 * stepped until its task is done. The network is made once per test, and its fault can be changed
 * while the facade runs.
 */
#include "standins/ads/HarbourRadioAds.h"

#include "platform/ads/Ads.h"
#include "platform/ads/AdsUtilities.h"
#include "platform/ads/MaxSdkAdProvider.h"
#include "runtime/MessageBroker.h"
#include "runtime/Scheduler.h"
#include "support/UiFixture.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using Fault = HarbourRadioAds::Fault;

/// The whole ads layer, from the facade down to the interlude on screen.
class RewardedAds : public UiFixture {
protected:
    RewardedAds()
    {
        broker->Receive<AdStartEvent>().Subscribe([this] { events.push_back("start"); }).AddTo(lifetime);
        broker->Receive<AdClickedEvent>().Subscribe([this] { events.push_back("click"); }).AddTo(lifetime);
        // An ending is recorded under the name of its result, so a full run through an interlude
        // closed early reads "start", "click", "Skipped".
        broker->Receive<AdFinishEvent>()
            .Subscribe([this](const AdFinishEvent& ad) { events.push_back(EnumName(ad.ShowResult)); })
            .AddTo(lifetime);
    }

    // A second call replaces the api and the facade but keeps the network and the broker, which is
    // how a test plays a reboot.
    void StartAds()
    {
        api = std::make_shared<MaxSdkApi>(network);
        const auto provider = std::make_shared<MaxSdkAdProvider>(api, MaxSdkConfig::Load());
        ads.emplace(provider, provider, std::make_shared<AdProviderStub>(), broker);
        ads->Initialize("player", true, false);
        // Gives the first loads time to end: tests ask for a ready ad straight after this call.
        Advance(0.5);
    }

    bool IsReady(const std::string& placement = "StackableAds")
    {
        return DerivedProperty<bool>(ads->IsRewardedAdReady(placement)).Value();
    }

    // Nothing is awaited here. The task moves on only as the caller steps frames or advances the
    // time.
    Task<ShowResult> Show(const std::string& placement = "StackableAds")
    {
        return ads->ShowRewardedAdAsync({placement});
    }

    // Measures by the scheduler's clock, not the wall clock. The limit of 1000 frames lets a
    // request that never ends fail its test instead of hanging it, and a task that is already done
    // takes 0 seconds.
    double SecondsUntilDone(const Task<ShowResult>& task)
    {
        const TimeSpan start = Scheduler::Now();
        for (int frame = 0; frame < 1000 && !task.IsDone(); ++frame)
            Step();
        return (Scheduler::Now() - start).TotalSeconds();
    }

    const std::shared_ptr<MessageBroker> broker = std::make_shared<MessageBroker>();
    const std::shared_ptr<HarbourRadioAds> network = std::make_shared<HarbourRadioAds>();
    std::shared_ptr<MaxSdkApi> api;
    std::optional<Ads> ads;
    std::vector<std::string> events;
    // Declared after the list and the broker, and so destroyed before them, because the handlers
    // tied to it write into that list.
    Lifetime lifetime;
};

TEST_F(RewardedAds, EveryPlacementPaysForAnInterludeHeardOutAndLoadsAgain)
{
    StartAds();
    for (const char* placement : {"StackableAds", "LTEStackableAds", "AdHocAds", "LTEAdHocAds",
                                  "DailyDealsAds", "LTEDailyDealsAds"}) {
        ASSERT_TRUE(IsReady(placement)) << placement;
        const auto shown = Show(placement);
        EXPECT_NEAR(SecondsUntilDone(shown), 5.35, 0.1);
        EXPECT_EQ(shown.Result(), ShowResult::Finished);
        // No time is advanced after the show, so the next ad must be waiting by the moment the
        // task ends.
        EXPECT_TRUE(IsReady(placement));
    }
}

TEST_F(RewardedAds, OneClosedEarlyIsSkipped)
{
    StartAds();
    const auto shown = Show();
    // Two seconds are well short of the 5.35 that an interlude takes when heard out.
    Advance(2);
    Tap("btn_Sponsor");
    Tap("btn_Close");
    SecondsUntilDone(shown);
    EXPECT_THAT(events, ElementsAre("start", "click", "Skipped"));
    EXPECT_FALSE(IsShown("RadioInterlude"));
}

TEST_F(RewardedAds, EachFaultOfTheNetworkEndsTheRequestInItsTime)
{
    // The first case differs from a known placement in its capitals alone and fails at once, as
    // names are matched by case. The others are timed from the request to its end.
    const struct {
        Fault Cause;
        const char* Placement;
        const char* Result;
        double Seconds;
    } cases[]{
        {Fault::None, "stackableads", "Failed", 0},
        {Fault::FailToDisplay, "StackableAds", "Failed", 0.35},
        {Fault::Hang, "StackableAds", "Failed", 5.35},
        {Fault::NoFill, "StackableAds", "NoAdsAvailable", 2.25},
    };
    StartAds();
    for (const auto& expected : cases) {
        // The cases share one facade, so the list is emptied for each to hold its own two events.
        events.clear();
        network->SetFault(expected.Cause);
        EXPECT_NEAR(SecondsUntilDone(Show(expected.Placement)), expected.Seconds, 0.05);
        EXPECT_THAT(events, ElementsAre("start", expected.Result));
    }
}

TEST_F(RewardedAds, FailedLoadsAreRetriedEverLaterUntilOneSucceeds)
{
    StartAds();
    std::vector<double> gaps;
    // Pairwise needs two failures before it gives a gap: failures at 0, 2, 6 and 14 seconds give
    // 2, 4 and 8. Other units are left out, since their failures would fall between these.
    api->AdLoadFailed()
        .Where([](const MaxSdkAdFailEvent& ad) { return ad.AdUnit == "town-radio"; })
        .Select([] { return Scheduler::Now().TotalSeconds(); })
        .Pairwise()
        .Subscribe([&gaps](Change<double> time) { gaps.push_back(time.Current - time.Previous); })
        .AddTo(lifetime);
    network->SetFault(Fault::NoFill);
    Advance(15);
    EXPECT_THAT(gaps, ElementsAre(DoubleNear(2, 0.2), DoubleNear(4, 0.2), DoubleNear(8, 0.2)));

    network->SetFault(Fault::None);
    // The next gap would be 16 seconds, which puts the retry at about 30 from the first failure.
    // The 15 seconds already gone and these 16 reach just past it.
    Advance(16);
    EXPECT_TRUE(IsReady());
    network->SetFault(Fault::NoFill);
    Advance(2.5);
    // The success has set the wait back to 2 seconds. Only the last gap counts here, as the one
    // before it spans the time in which the ad was loaded.
    EXPECT_NEAR(gaps.back(), 2, 0.2);
}

// The network's own screen shows what it holds, and chooses how it fails, so that a tester can play each.
TEST_F(RewardedAds, TheMediationDebuggerListsTheUnitsAndChoosesTheFault)
{
    StartAds();
    api->ShowMediationDebugger();
    Step();
    EXPECT_THAT(TextOf("RadioDebugger"), testing::HasSubstr("town-radio (RewardedVideo): an ad is waiting"));
    EXPECT_THAT(TextOf("txt_Fault"), testing::StartsWith("Every ad loads"));

    Tap("btn_NoFill");
    Step();
    EXPECT_EQ(network->CurrentFault(), Fault::NoFill);
    // Choosing the fault also takes away the ad that was waiting, not just those still to load.
    EXPECT_FALSE(IsReady());
    EXPECT_THAT(TextOf("RadioDebugger"), testing::HasSubstr("town-radio (RewardedVideo): no ad loaded"));
    const auto shown = Show();
    SecondsUntilDone(shown);
    EXPECT_EQ(shown.Result(), ShowResult::NoAdsAvailable);

    Tap("btn_Fill");
    Advance(5);
    EXPECT_TRUE(IsReady());
    api->ShowMediationDebugger();
    Step();
    EXPECT_EQ(probe.FindAll("RadioDebugger").size(), 1U) << "a second call shows the same screen";
    Tap("RadioDebugger/btn_Close");
    Step();
    EXPECT_FALSE(IsShown("RadioDebugger"));
}

TEST_F(RewardedAds, AfterARebootTheFirstRequestLoadsItsAd)
{
    StartAds();
    StartAds();
    // Unlike after the first start, half a second leaves no ad ready, so the request below has to
    // bring about the load itself.
    EXPECT_FALSE(IsReady());
    const auto shown = Show();
    SecondsUntilDone(shown);
    EXPECT_EQ(shown.Result(), ShowResult::Finished);
}

TEST_F(RewardedAds, StubsAnswerAtOnceBetweenTheUsualEvents)
{
    StartAds();
    // No provider serves this type, yet the request still publishes a start and an end, which are
    // the first two events expected below.
    EXPECT_TRUE(ads->ShowAdAsync({}, AdType::OfferWall).IsDone());
    ads->UseAdStubs(ShowResult::Finished, true);
    EXPECT_TRUE(IsReady("anywhere"));
    EXPECT_TRUE(Show("anywhere").IsDone());
    EXPECT_THAT(events, ElementsAre("start", "NoProvider", "start", "Finished"));
}

TEST(AdsUtilities, DescribesHowAnAdEnded)
{
    const auto data = std::make_shared<AdRequestData>();
    AdFinishEvent ad{AdType::RewardedVideo, ShowResult::NoAdsAvailable, {"", data}};
    EXPECT_EQ(AdsUtilities::GetFinishReason(ad), "Success");
    EXPECT_EQ(AdsUtilities::GetAdWatchFinishedType(ad), "RewardedVideo");
    // The event shares this object, so the change shows in it. Without metadata the text is the
    // bare type; with it come the value and, for NoAdsAvailable alone of the two results tried,
    // the closing words.
    data->MetaData = "3";
    EXPECT_EQ(AdsUtilities::GetAdWatchFinishedType(ad), "RewardedVideo:3, No Ads Were Available");
    ad.ShowResult = ShowResult::Skipped;
    EXPECT_EQ(AdsUtilities::GetFinishReason(ad), "PlatformFailure");
    EXPECT_EQ(AdsUtilities::GetAdWatchFinishedType(ad), "RewardedVideo:3");
    EXPECT_THROW(AdsUtilities::GetAdWatchFinishedType({}), std::invalid_argument);
}

} // namespace
} // namespace Tovrik
