#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Screen.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "events/ILteStateService.h"
#include "guidance/news/NewsService.h"
#include "guidance/news/NewsViews.h"
#include "guidance/reminders/NotificationService.h"
#include "guidance/reminders/RateUsService.h"
#include "guidance/settings/OptionsModal.h"
#include "model/BalanceModel.h"
#include "model/UniverseModel.h"
#include "model/economy/ExperimentModel.h"
#include "model/events/LteCommands.h"
#include "model/events/LteModel.h"
#include "model/guidance/GuidanceEvents.h"
#include "model/progression/ProgressionEvents.h"
#include "model/progression/RankModel.h"
#include "model/progression/StatisticModel.h"
#include "model/progression/StatisticNames.h"
#include "progression/missions/ActiveMissionService.h"
#include "runtime/MessageBroker.h"
#include "standins/notifications/DesktopNotifications.h"
#include "store/offers/IStoreOfferService.h"
#include "support/GameFixture.h"

namespace Tovrik {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::Optional;

struct Options : GameFixture {
    void SetRank(int rank) { Model().Rank.Set(Resolve<RankCollection>()->Get(rank)); }
    void Open(const char* tab = nullptr)
    {
        Resolve<INavigationService>()->CreateModal<OptionsModal>();
        Advance(0.4);
        if (tab)
            Tap(tab);
    }
    /// Scrolls the settings down until the target is in view.
    void Reveal(const char* target)
    {
        for (int notch = 0; notch < 20 && !IsShown(target); ++notch) {
            probe->Wheel("list_Settings", -1);
            Advance(0.3);
        }
    }
    void Close()
    {
        Tap("OptionsModal/btn_Close");
        Advance(0.4);
    }
    void SetSail()
    {
        Send(SetLteCommand{Monitored(), true, true});
        WaitUntil([] { return !UniverseModel::Instance()->ActiveBalance->IsEvergreen; });
        WaitForGame();
    }
    static std::shared_ptr<LteModel> Monitored()
    {
        return Resolve<ILteStateService>()->MonitoredLte().Value();
    }
    static double Gold() { return Model().Resources->ById("gold")->Value(); }
};

TEST_F(Options, EverySettingTakesEffectAndSurvivesARestart)
{
    Boot();
    std::vector<std::string> mutes;
    const Subscription listening = MessageBroker::Default()->Receive<MuteEvent>().Subscribe(
        [&](const MuteEvent& event) { mutes.push_back(event.Key + (event.Muted ? " off" : " on")); });
    const char* const changes[] = {"row_Notifications/tgl_Off", "row_Quality/tgl_Off",
                                   "row_BatterySaver/tgl_On", "row_PhoneVibrate/tgl_On",
                                   "row_BuyOnePercent/tgl_On"};
    Open();
    EXPECT_EQ(Screen::FrameCap(), 60);
    for (const char* toggle : changes) {
        Reveal(toggle);
        EXPECT_FALSE(probe->Find(toggle)->Require<Toggle>()->IsOn()) << toggle;
        probe->Find(toggle)->Require<Toggle>()->SetIsOn(true);
    }
    probe->Drag("sld_MusicVolume", {-300, 0});
    probe->Find("sld_SfxVolume")->Require<Slider>()->SetValue(0.25f);
    EXPECT_EQ(Screen::FrameCap(), 30);
    EXPECT_EQ(Screen::RenderScale(), 0.5f);
    Close();
    EXPECT_THAT(mutes, ElementsAre("music off"));

    Restart();
    EXPECT_EQ(Screen::FrameCap(), 30);
    EXPECT_EQ(Screen::RenderScale(), 0.5f);
    EXPECT_EQ(Model().MusicVolume.Value(), 0);
    EXPECT_EQ(Model().SfxVolume.Value(), 0.25f);
    EXPECT_TRUE(Model().PhoneVibrate.Value() && Model().BuyOnePercent.Value());
    EXPECT_EQ(Model().Flags.ValueOr("notifications_muted"), 1);
    Open();
    for (const char* toggle : changes) {
        Reveal(toggle);
        EXPECT_TRUE(probe->Find(toggle)->Require<Toggle>()->IsOn()) << toggle;
    }
}

TEST_F(Options, TheTabsOpenAtRankFiveAndTheIdCanBeCopied)
{
    Boot();
    SetRank(4);
    Open();
    EXPECT_FALSE(IsShown("go_TabContainer"));
    EXPECT_FALSE(IsShown("btn_Options/connectRewardsContainer"));
    EXPECT_EQ(TextOf("txt_PlayFabId"), "Player ID: " + PlayerId());
    // The build carries the game's own version, which is not written twice.
    EXPECT_THAT(TextOf("txt_GameVersion"), MatchesRegex(Application::Version() + "-[0-9a-f]{8}"))
        << "the commit's first 8";
    Tap("txt_PlayFabId");
    EXPECT_EQ(Device::ClipboardText(), PlayerId());
    EXPECT_TRUE(IsShown("\"Copied to clipboard\""));

    SetRank(5);
    Advance(1.1);
    EXPECT_FALSE(IsShown("\"Copied to clipboard\""));
    EXPECT_TRUE(IsShown("go_TabContainer"));
    EXPECT_EQ(TextOf("btn_Options/connectRewardsContainer"), "120");
}

TEST_F(Options, APagePaysOnceWhicheverGameItWasVisitedIn)
{
    Boot();
    SetRank(6);
    Restart();
    SetSail();
    const double before = Gold();
    Open("tgl_Connect");
    Tap("btn_Reddit");
    Tap("btn_Reddit");
    EXPECT_EQ(Gold(), before);
    Advance(1);
    EXPECT_EQ(Gold(), before + 20);
    EXPECT_EQ(TextOf("btn_Options/connectRewardsContainer"), "100");

    Restart();
    Open("tgl_Connect");
    Tap("btn_Reddit");
    Advance(1);
    EXPECT_EQ(Gold(), before + 20);
    EXPECT_FALSE(IsShown("btn_Reddit/go_Reward"));
}

TEST_F(Options, TheInvitationOffersItsGoldUntilThePlayerHasInvitedSomeone)
{
    Boot();
    SetRank(5);
    Open("tgl_Connect");
    EXPECT_EQ(TextOf("btn_FriendReferral/txt_Description"), "Your first invitation earns 50 Gold.");
    EXPECT_TRUE(IsShown("btn_FriendReferral/go_Reward"));

    // The tab stays open under the invitation, and says no more of the gold once it has paid.
    const double before = Gold();
    Tap("btn_FriendReferral");
    Advance(0.5);
    Tap("btn_CopyInvitation");
    Advance(1);
    EXPECT_EQ(Gold(), before + 50);
    EXPECT_FALSE(IsShown("btn_FriendReferral/txt_Description"));
    EXPECT_FALSE(IsShown("btn_FriendReferral/go_Reward"));
    Close();

    Open("tgl_Connect");
    EXPECT_FALSE(IsShown("btn_FriendReferral/txt_Description"));
    EXPECT_TRUE(IsShown("btn_FriendReferral"));
}

TEST_F(Options, NewsStayUnreadUntilTheirTabIsShown)
{
    options.Engine.SteppedFrom = DateTime::FromDate(2026, 1, 13);
    Boot();
    SetRank(5);
    Open();
    Close();
    ASSERT_GT(Resolve<NewsService>()->NewsItems.size(), 1u);
    Resolve<NewsService>()->OnReceivedNews({{{"a", DateTime::FromDate(2026, 1, 2), "Older", "<img src=x>"},
                                             {"b", DateTime::FromDate(2026, 1, 9), "Newer", "Text"}}});
    EXPECT_EQ(Resolve<NewsService>()->GetNewNewsCount(), 2);
    Open("tgl_News");
    Step(2);
    EXPECT_EQ(TextOf("NewsItem[0]"), "1/9/2026 New Newer Text");
    EXPECT_EQ(TextOf("NewsItem[1]/txt_Body"), "<img src=x>");

    Restart();
    Resolve<NewsService>()->OnReceivedNews({{{"b", DateTime::FromDate(2026, 1, 9), "Read", ""},
                                             {"c", DateTime::FromDate(2026, 1, 14), "Fresh", ""}}});
    Resolve<INavigationService>()->CreateWindow(Template::Require(NewsView::TEMPLATE_PATH), false);
    WaitFor("NewsItem");
    EXPECT_TRUE(IsShown("NewsItem[0]/go_New"));
    EXPECT_FALSE(IsShown("NewsItem[1]/go_New"));
}

TEST_F(Options, TheTownAndAVoyageReadTheNewsApart)
{
    Boot();
    SetRank(6);
    const auto news = [this] {
        WaitUntil([] { return !Resolve<NewsService>()->NewsItems.empty(); });
        return Resolve<NewsService>();
    };
    Open("tgl_News");
    Step(2);
    Close();
    const int unreadInTown = news()->GetNewNewsCount();
    ASSERT_LT(unreadInTown, static_cast<int>(news()->NewsItems.size()));

    SetSail();
    EXPECT_EQ(news()->GetNewNewsCount(), static_cast<int>(news()->NewsItems.size()))
        << "what was read in the town is news aboard";
    Send(SetLteCommand{LteModel::Evergreen(), true, true});
    WaitUntil([] { return UniverseModel::Instance()->ActiveBalance->IsEvergreen; });
    WaitForGame();
    EXPECT_EQ(news()->GetNewNewsCount(), unreadInTown);
}

struct Reminders : Options {
    /// The minutes until each reminder that leaving now would bring, soonest first.
    static std::vector<long> Leave()
    {
        Resolve<NotificationService>()->OnPauseOrQuit(true);
        return Pending();
    }
    static std::vector<long> Pending()
    {
        std::vector<long> minutes;
        for (const auto& [id, reminder] : Resolve<DesktopNotifications>()->Pending())
            minutes.push_back(std::lround((reminder.Due - Clock::UtcNow()).TotalMinutes()));
        std::ranges::sort(minutes);
        return minutes;
    }
    static void CompleteAMission()
    {
        Resolve<ActiveMissionService>()->ActiveMissions[0]->State = AwardState::Unlocked;
    }
    static void SetEventMinutesLeft(int minutes)
    {
        Monitored()->TicksRemaining.Set(minutes * TICKS_PER_MINUTE);
    }
};

TEST_F(Reminders, FollowTheirFlagsAndAreCancelledOnReturn)
{
    Boot();
    for (const char* flag : {"FTUE_ShowMissions", "FTUE_StoreOpened", "LteEnabled"})
        Model().Flags.Set(flag, 0);
    CompleteAMission();
    Model().NextFreeGachaTimeRemaining.Set(3600);
    EXPECT_THAT(Leave(), IsEmpty());
    Model().Flags.Set("FTUE_ShowMissions", 1);
    Model().Flags.Set("FTUE_StoreOpened", 1);
    EXPECT_THAT(Leave(), ElementsAre(5, 60));

    Model().NextFreeGachaTimeRemaining.Set(0);
    Model().Flags.Set("LteEnabled", 1);
    SetEventMinutesLeft(12 * 60);
    EXPECT_THAT(Leave(), ElementsAre(0, 5, 720));
    SetEventMinutesLeft(11 * 60);
    EXPECT_THAT(Leave(), ElementsAre(5, 660));

    game->Engine().Sleep(TimeSpan::FromSeconds(10));
    EXPECT_THAT(Pending(), IsEmpty());
    Model().Flags.Set("notifications_muted", 1);
    EXPECT_THAT(Leave(), IsEmpty());
}

TEST_F(Reminders, TellOfTheRadioAndOfALastChance)
{
    Boot();
    Model().Flags.Set("FTUE_ShowBottomBar", 1);
    Model().Flags.Set("FTUE_StoreOpened", 1);
    Model().NextFreeGachaTimeRemaining.Set(0);
    EXPECT_THAT(Leave(), IsEmpty());

    const auto boost = Model().ExperimentCollection->TryGetValue("EX200");
    boost->TimeRemaining.Set(1800);
    boost->Active.Set(true);
    Resolve<IStoreOfferService>()->ActivateOffer(std::make_shared<OfferModel>(
        "com.nimbrel.tovrik.starter", Clock::UtcNow().AddMinutes(2), EOfferType::RankUp, 120, 1, true));
    EXPECT_THAT(Leave(), ElementsAre(5, 30));
}

TEST_F(Reminders, AVoyageKeepsThoseOfTheTownAndIsQuietAtItsEnd)
{
    Boot();
    SetRank(6);
    Restart();
    Model().Flags.Set("FTUE_ShowMissions", 1);
    Model().Flags.Set("FTUE_StoreOpened", 0);
    SetSail();
    EXPECT_THAT(Pending(), ElementsAre(480));

    CompleteAMission();
    SetEventMinutesLeft(10);
    EXPECT_THAT(Leave(), ElementsAre(480));
    SetEventMinutesLeft(11);
    EXPECT_THAT(Leave(), ElementsAre(5, 480));
}

TEST_F(Reminders, ReachTheDesktopOnlyWithoutTheFocus)
{
    Boot();
    Subject<bool> focus;
    std::vector<std::string> shown;
    DesktopNotifications desktop(focus,
                                 [&](const std::string&, const std::string& text) { shown.push_back(text); });
    desktop.Schedule({.Id = 1, .Delay = TimeSpan::FromSeconds(1), .Message = "in view"});
    desktop.Schedule({.Id = 2, .Delay = TimeSpan::FromSeconds(3), .Message = "away"});
    Advance(2.2);
    focus.OnNext(false);
    Advance(3);
    EXPECT_THAT(shown, ElementsAre("away"));
}

TEST_F(Reminders, AFolderInTheRecordsPlaceIsKeptAsideAndTheRemindersRecorded)
{
    Boot();
    const std::filesystem::path record = Folders::State() / "notifications.json";
    std::filesystem::remove_all(record);
    Files::Write(record / "mine.txt", "mine");
    Subject<bool> focus;
    DesktopNotifications desktop(focus, [](const std::string&, const std::string&) {});
    desktop.Schedule({.Id = 1, .Delay = TimeSpan::FromHours(1), .Message = "kept"});
    EXPECT_THAT(Files::Read(record), Optional(HasSubstr("kept")));
    EXPECT_EQ(Files::Read(record.string() + ".damaged-1/mine.txt"), "mine");
}

// The records are the game's own: where they cannot be kept, the reminders go on for as long as it runs.
TEST_F(Reminders, ThoseThatCannotBeRecordedAreStillShownAndFailNothing)
{
    Boot();
    std::filesystem::remove_all(Folders::StatePlace());
    Files::Write(Folders::StatePlace(), "mine");
    Subject<bool> focus;
    std::vector<std::string> shown;
    DesktopNotifications desktop(focus,
                                 [&](const std::string&, const std::string& text) { shown.push_back(text); });
    desktop.Schedule({.Id = 1, .Delay = TimeSpan::FromSeconds(1), .Message = "away"});
    desktop.Schedule({.Id = 2, .Delay = TimeSpan::FromHours(1), .Message = "later"});
    desktop.Cancel(2);
    focus.OnNext(false);
    Advance(2);
    EXPECT_THAT(shown, ElementsAre("away"));
    EXPECT_EQ(Files::Read(Folders::StatePlace()), "mine");
}

TEST_F(Options, AReviewIsRequestedTwiceAtQuietMoments)
{
    const auto wasAsked = [] { return std::filesystem::remove(Folders::State() / "review-request.txt"); };
    const auto claimUnderAModal = [&] {
        Open();
        MessageBroker::Default()->Publish(
            MissionClaimedEvent{Resolve<ActiveMissionService>()->ActiveMissions[0]});
        EXPECT_FALSE(wasAsked());
        while (Resolve<INavigationService>()->ModalOpen()) {
            Resolve<INavigationService>()->CloseModal();
            Advance(0.4);
        }
    };
    Boot();
    Open();
    const auto trigger =
        Model().Missions->TryGetValue(Resolve<BalanceModel>()->MiscBalance.RateUsTriggerMissionId);
    Resolve<ActiveMissionService>()->ApplyNewRank(Resolve<RankCollection>()->Get(trigger->Rank));
    EXPECT_FALSE(wasAsked());
    Close();
    EXPECT_TRUE(wasAsked());

    for (const auto& [days, asks] : {std::pair(3, false), {5, true}, {8, false}}) {
        Restart(TimeSpan::FromDays(days));
        Advance(1);
        claimUnderAModal();
        EXPECT_EQ(wasAsked(), asks) << days;
    }
}

} // namespace
} // namespace Tovrik
