/*
 * Follows a player from the town into a timed event and back: what crosses over, what each game
 * keeps, how the event ends and how its rewards are claimed once. SwitchTo changes the game by
 * command, while other tests go through the event button and its windows. Tests about the end set
 * the starting clock just before or after it, which must happen before the game boots. Some run a
 * backend of their own, to stop it in the middle or to let two players meet on one leaderboard.
 */
#include "core/IDateTimeService.h"
#include "engine/widgets/Button.h"
#include "events/ILteStateService.h"
#include "events/leaderboard/ILeaderboardService.h"
#include "model/UniverseModel.h"
#include "model/events/LiveEvents.h"
#include "model/events/LteCommands.h"
#include "model/progression/RankModel.h"
#include "runtime/MessageBroker.h"
#include "support/BackendFixture.h"
#include "support/GameFixture.h"

namespace Tovrik {
namespace {

constexpr const char* POLAR = "evt_2026_01_01";
const DateTime POLAR_END = DateTime::FromDate(2026, 1, 5, 20);

struct Voyage : GameFixture {
    /// Rank 5 opens the hub and rank 6 the events.
    void BootAtRank(int rank)
    {
        Boot();
        Model().Rank.Set(Resolve<RankCollection>()->Get(rank));
        // The rank is set while the game is running; the restart gives the test a game that starts
        // with that rank.
        Restart();
        Advance(0.5);
    }

    static std::shared_ptr<LteModel> Monitored()
    {
        return Resolve<ILteStateService>()->MonitoredLte().Value();
    }
    static ResourceOnHandQuantity& OnHand(const std::string& id) { return *Model().Resources->ById(id); }

    void SwitchTo(const std::shared_ptr<LteModel>& lte)
    {
        // The command goes past the event button and its lock, so it works after a plain Boot as
        // well.
        Send(SetLteCommand{lte, true, true});
        WaitForSwitchTo(lte->Id);
    }

    void WaitForSwitchTo(const std::string& id)
    {
        // The id is awaited first, so that the wait for the game is about the new one and not the
        // one being left.
        WaitUntil([&] { return UniverseModel::Instance()->ActiveGameModel->LteId == id; });
        WaitForGame();
        Advance(0.2);
    }

    LeaderboardPositionData AskForPosition()
    {
        std::optional<LeaderboardPositionData> answer;
        const auto service = Resolve<ILeaderboardService>();
        // Subscribes before it asks, so that an answer given at once is not missed. The handler
        // writes to a local variable; the subscription is declared after it and so is destroyed
        // before it.
        const Subscription listening = service->PositionDataReceived().Subscribe(
            [&](const LeaderboardPositionData& data) { answer = data; });
        service->GetPosition(POLAR);
        WaitUntil([&] { return answer.has_value(); });
        return *answer;
    }

    std::vector<LteRewardsClaimedEvent> claims;
    // Listens from the construction of the fixture, before a game is booted. It must stay below
    // claims, which has to exist before the first event and to outlast the subscription.
    Subscription claimWatch = MessageBroker::Default()->Receive<LteRewardsClaimedEvent>().Subscribe(
        [this](const LteRewardsClaimedEvent& claim) { claims.push_back(claim); });
};

TEST_F(Voyage, GoldCrossesBothWaysAndEachGameKeepsTheRest)
{
    BootAtRank(6);
    OnHand("gold").Set(40);
    OnHand("turnip").Set(777);
    const double science = OnHand("scientist").Value();
    SwitchTo(Monitored());
    EXPECT_EQ(Model().LteId, POLAR);
    EXPECT_EQ(Model().Rank.Value()->Rank, 1);
    EXPECT_EQ(OnHand("gold").Value(), 40);

    OnHand("gold").Add(2);
    // A fraction, to tell two things apart: the leaderboard gets the whole number 12, while the
    // event game keeps 12.9 for the next visit.
    OnHand("trophy").Set(12.9);
    SwitchTo(LteModel::Evergreen());
    EXPECT_EQ(Model().Rank.Value()->Rank, 6);
    EXPECT_EQ(OnHand("gold").Value(), 42);
    EXPECT_EQ(OnHand("turnip").Value(), 777);
    EXPECT_EQ(OnHand("scientist").Value(), science);
    EXPECT_EQ(AskForPosition().Score, 12);

    SwitchTo(Monitored());
    EXPECT_EQ(OnHand("trophy").Value(), 12.9);
}

TEST_F(Voyage, ALongSleepEndsInTheHarbour)
{
    Boot();
    SwitchTo(Monitored());
    // An hour asleep is enough to end the visit, though the event itself is still running.
    game->Engine().Sleep(TimeSpan::FromHours(1));
    WaitForSwitchTo("evergreen");
    EXPECT_EQ(Model().BalanceType, BalanceType::Evergreen);
}

// Quit at sea and come back later: the town greets the player with what it made meanwhile, and the voyage
// waits, trophies and all, behind the event button.
TEST_F(Voyage, AGameQuitAtSeaStartsAgainInTheHarbourAndTheVoyageWaits)
{
    BootAtRank(6);
    SwitchTo(Monitored());
    OnHand("trophy").Set(30);
    Restart(TimeSpan::FromHours(2));
    EXPECT_EQ(Model().BalanceType, BalanceType::Evergreen);
    WaitFor("WelcomeBackModal");
    // The two hours away are credited to the town, although the player left from the event.
    EXPECT_THAT(TextOf("txt_OfflineTime"), ::testing::StartsWith("2h"));
    Tap("WelcomeBackModal/btn_Continue");

    SwitchTo(Monitored());
    EXPECT_EQ(Model().LteId, POLAR);
    EXPECT_EQ(OnHand("trophy").Value(), 30);
}

TEST_F(Voyage, RewardsArePaidOnceAndOnlyInTheHarbour)
{
    // Thirty seconds before the end. The sleep of forty seconds below carries the game past it
    // while the player is still in the event.
    options.Engine.SteppedFrom = POLAR_END.AddSeconds(-30);
    BootAtRank(6);
    SwitchTo(Monitored());
    Model().LteProgressCollection->UpdateProgress(POLAR, 5);
    // Enough trophies for first place, which the claim is checked for further down.
    OnHand("trophy").Set(1e6);
    game->Engine().Sleep(TimeSpan::FromSeconds(40));
    WaitFor("BackToEvergreenLteModal");
    // Seen from inside the event, the rewards show the placement but offer no claim; that takes
    // the return to the town.
    Send(ShowLteRewardsCommand{});
    Advance(0.5);
    EXPECT_TRUE(IsShown("txt_PlacementName"));
    EXPECT_FALSE(IsShown("btn_Claim"));

    Tap("btn_Leave");
    WaitForSwitchTo("evergreen");
    Advance(1);
    const double gold = OnHand("gold").Value();
    Tap("btn_Event");
    WaitFor("LteRewardsView/btn_Claim");
    // The button is fetched before the first tap so that the same one can be clicked again, even
    // if its view is already closing. The second click must not pay again.
    const Handle<SceneObject> claim = probe->Find("LteRewardsView/btn_Claim");
    Tap("LteRewardsView/btn_Claim");
    claim->Require<Button>()->Click();
    ASSERT_EQ(claims.size(), 1u);
    const std::vector<RewardModel>& paid = claims[0].RewardModels;
    ASSERT_EQ(paid.size(), 5u);
    EXPECT_THAT(paid[3].RewardId, ::testing::StartsWith("RS"));
    EXPECT_EQ(paid[4].RewardId, "supreme");
    EXPECT_EQ(claims[0].LeaderboardPositionData.Position, 1);
    const double goldAfter = OnHand("gold").Value();
    EXPECT_GE(goldAfter, gold + 10);

    // The claim has to survive the restart: the event button now leads to the hub and not to the
    // rewards, and the gold is unchanged.
    Restart();
    Advance(0.5);
    Tap("btn_Event");
    WaitFor("btn_ShowRewards");
    EXPECT_FALSE(IsShown("LteRewardsView"));
    EXPECT_EQ(OnHand("gold").Value(), goldAfter);
}

TEST_F(Voyage, AnEventThatEndsOnTheWayInSendsThePlayerBackWithoutSaving)
{
    BootAtRank(6);
    // Built by hand with an id of its own and sent without SwitchTo, as the entry ends in the
    // forced return.
    const auto over = std::make_shared<LteModel>(
        "evt_withdrawn", "polar", "polar", "", "", BalanceType::Lte, std::vector<RewardModel>(),
        std::vector<RewardModel>(), LeaderboardBracketsCollection(), DateTime(), DateTime::MaxValue(), "");
    Send(SetLteCommand{over, true, true});
    WaitFor("BackToEvergreenLteModal");
    EXPECT_EQ(TextOf("BackToEvergreenLteModal/txt_Header"), "The Long Ice is over");
    // Held across the switch, so that the save version of the abandoned game can still be read and
    // compared.
    const auto eventGame = Resolve<GameModel>();
    const auto saves = eventGame->SharedSaveVersion;
    // The modal cannot be dismissed with Escape; btn_Leave is still there to be tapped.
    probe->PressKeys({KeyCode::Escape});
    Advance(0.5);
    Tap("btn_Leave");
    WaitForSwitchTo("evergreen");
    EXPECT_EQ(eventGame->SharedSaveVersion, saves);
    EXPECT_EQ(Model().Rank.Value()->Rank, 6);
}

TEST_F(Voyage, TheButtonUnlocksWithTheRankAndItsBadgeIsSeenOnce)
{
    Boot();
    Advance(0.5);
    // At the starting rank the tap opens nothing, and the lock stays on the button.
    Tap("btn_Event");
    Advance(0.5);
    EXPECT_TRUE(IsShown("btn_Event/go_Lock"));
    EXPECT_FALSE(IsShown("btn_ShowRewards"));

    Model().Rank.Set(Resolve<RankCollection>()->Get(5));
    WaitFor("btn_Event/go_Badge");
    // Opening the hub counts as having seen the news. Rank 5 is not enough to sail, so the hub
    // names the rank needed and has no launch button; after a restart the timer has taken the
    // place of the badge.
    Tap("btn_Event");
    WaitFor("go_UnlockAt");
    EXPECT_FALSE(IsShown("btn_Launch"));
    Restart();
    WaitFor("btn_Event/go_Timer");
    EXPECT_FALSE(IsShown("btn_Event/go_Badge"));

    // Whoever only looked has nothing to claim, and the next event is news again.
    Restart(TimeSpan::FromDays(1));
    WaitFor("btn_Event/go_Badge");
    EXPECT_EQ(TextOf("btn_Event/go_Badge"), "Soon");
}

TEST_F(Voyage, TheHubStartsTheRecordOfAVoyageAndTheStripCountsItDownAboard)
{
    BootAtRank(6);
    DismissReferralPrompt();
    EXPECT_FALSE(IsShown("txt_LteTimer")) << "the town has no strip";
    ASSERT_FALSE(Model().LteProgressCollection->ContainsKey(POLAR));
    // Opening the hub is what creates the record for this event, at rank 1, without the player
    // going aboard.
    Tap("btn_Event");
    WaitFor("btn_ShowRewards");
    ASSERT_TRUE(Model().LteProgressCollection->ContainsKey(POLAR));
    EXPECT_EQ(Model().LteProgressCollection->Get(POLAR)->Rank, 1);
    EXPECT_THAT(TextOf("txt_TimeRemaining"), ::testing::StartsWith("Ends in "));

    SwitchTo(Monitored());
    // The extra half second keeps the single step below from pulling the display under 62 seconds.
    // After three more seconds a little less than 59.5 are left, shown as 59s.
    Monitored()->TicksRemaining.Set(62 * TICKS_PER_SECOND + TICKS_PER_SECOND / 2);
    Step();
    // The escape takes exactly four hex digits, so the 2 after it is the number of seconds.
    EXPECT_EQ(TextOf("txt_LteTimer"), "Voyage ends in 1m\u00A02s");
    Advance(3);
    EXPECT_EQ(TextOf("txt_LteTimer"), "Voyage ends in 59s");
    Tap("LteTimer/btn_Rewards");
    WaitFor("LteRewardsView");
    EXPECT_THAT(TextOf("LteRewardsView"), ::testing::StartsWith("The Long Ice Ends in 5"));
}

TEST_F(Voyage, AnEventThatEndsUnderTheHubOpensItsRewards)
{
    options.Engine.SteppedFrom = POLAR_END.AddSeconds(-30);
    BootAtRank(6);
    DismissReferralPrompt();
    Model().LteProgressCollection->UpdateProgress(POLAR, 20);
    Tap("btn_Event");
    WaitFor("btn_ShowRewards");
    // The event ends while the hub is open, and the rewards take its place without another tap.
    // The player is in the town, so they can be claimed there.
    game->Engine().Sleep(TimeSpan::FromSeconds(40));
    WaitFor("LteRewardsView/btn_Claim");
    EXPECT_FALSE(IsShown("btn_ShowRewards"));
    // With every milestone earned, the list opens on the brackets.
    EXPECT_EQ(TextOf("txt_LeftHeader"), "Place");
    // The button offers the list that is not on display, so just one of the two is shown.
    EXPECT_TRUE(IsShown("btn_Milestones"));
    EXPECT_FALSE(IsShown("btn_Leaderboard"));
}

TEST_F(Voyage, AnOpenOfferToLeaveBecomesTheForcedReturn)
{
    options.Engine.SteppedFrom = POLAR_END.AddSeconds(-30);
    BootAtRank(6);
    SwitchTo(Monitored());
    Tap("btn_Event");
    WaitFor("BackToEvergreenLteModal/btn_Close");
    // The offer could be closed as long as the event ran. After the end it must be the forced
    // return: no close button, no way out with Escape, and one btn_Leave, so no second modal lies
    // on top of the first.
    game->Engine().Sleep(TimeSpan::FromSeconds(40));
    Advance(1);
    probe->PressKeys({KeyCode::Escape});
    Advance(1);
    EXPECT_EQ(probe->FindAll("btn_Leave").size(), 1u);
    EXPECT_FALSE(IsShown("BackToEvergreenLteModal/btn_Close"));
    Tap("btn_Leave");
    WaitForSwitchTo("evergreen");
}

TEST_F(Voyage, AClaimWaitsOutAnOutageOfTheLeaderboard)
{
    options.Engine.SteppedFrom = POLAR_END.AddMinutes(5);
    // The backend starts from the same time as the game, so both agree that the event ended five
    // minutes ago.
    EmbeddedBackend backend(*options.Engine.SteppedFrom);
    options.BackendUrl = backend.Url();
    Boot();
    Model().LteProgressCollection->UpdateProgress(POLAR, 2);
    // The start may still be about to ask for an invitation; this player was asked today.
    Model().LastReferralOfferTime = Resolve<IDateTimeService>()->UtcNow();
    Model().Rank.Set(Resolve<RankCollection>()->Get(5));
    WaitFor("btn_Event/go_Badge");

    // Without the leaderboard there is no placement, so the view shows an error and holds the
    // claim back.
    backend.Stop();
    Tap("btn_Event");
    WaitFor("go_ErrorMessage");
    EXPECT_FALSE(IsShown("LteRewardsView/btn_Claim"));
    Tap("LteRewardsView/btn_Close");
    backend.Start();
    // After a minute and a second the game asks again. The outage has left problems behind, which
    // are taken here as expected.
    game->Engine().Sleep(TimeSpan::FromSeconds(61));
    Advance(1);
    EXPECT_FALSE(TakeProblems().empty());

    Tap("btn_Event");
    WaitFor("LteRewardsView/btn_Claim");
    Tap("LteRewardsView/btn_Claim");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].RewardModels.size(), 2u);
    // The backend is a local of this test and goes before the fixture does, so the game is stopped
    // while it still exists.
    Kill();
}

TEST_F(Voyage, TheRivalsStopWhenTheEventDoes)
{
    options.Engine.SteppedFrom = POLAR_END.AddMinutes(-5);
    Boot();
    SwitchTo(Monitored());
    OnHand("trophy").Set(1000);
    Advance(0.2);
    // A place in the middle has rivals close on both sides, so scores that kept rising after the
    // end would show as a worse place two days later.
    const int place = AskForPosition().Position;
    EXPECT_GT(place, 20);
    EXPECT_LT(place, 100);
    Restart(TimeSpan::FromDays(2));
    EXPECT_NEAR(AskForPosition().Position, place, 1);
}

TEST_F(Voyage, TheScheduleNeverRunsOut)
{
    // This is a Thursday, like 1 January 2026, when the event of the other tests begins.
    options.Engine.SteppedFrom = DateTime::FromDate(2061, 7, 28, 18);
    Boot();
    EXPECT_EQ(Monitored()->Id, "evt_2061_07_28");
    EXPECT_EQ(Monitored()->State.Value(), LteState::Active);
}

TEST_F(Voyage, TwoPlayersShareALeaderboardAndAScoreOutlastsAnOutage)
{
    EmbeddedBackend backend(*options.Engine.SteppedFrom);
    options.BackendUrl = backend.Url();
    const TemporaryFolder otherPlayer;
    // A data directory stands for one player. The game must be stopped before the directory is
    // changed and booted again to read it.
    const auto sail = [this](const std::filesystem::path& player) {
        Kill();
        options.Engine.DataDirectory = player;
        Boot();
        SwitchTo(Monitored());
    };

    sail(otherPlayer.Path());
    OnHand("trophy").Set(50'000);
    Advance(0.2);
    EXPECT_EQ(AskForPosition().Position, 1);
    Save();

    sail(folder.Path());
    backend.Stop();
    OnHand("trophy").Set(60'000);
    Advance(0.2);
    // Saved locally, as the backend is down. The score that could not be sent is kept in the
    // model, so that it outlasts the Kill below.
    Save(SaveLocation::Local);
    EXPECT_EQ(Model().FailedLeaderboardScore.Value().Score, 60'000);
    Kill();
    EXPECT_FALSE(TakeProblems().empty());
    backend.Start();
    // With the backend up again, this start delivers the kept score and clears it to 0. The 60,000
    // then beat the 50,000 of the other player, who drops to second place.
    sail(folder.Path());
    EXPECT_EQ(Model().FailedLeaderboardScore.Value().Score, 0);
    EXPECT_EQ(AskForPosition().Position, 1);

    sail(otherPlayer.Path());
    EXPECT_EQ(AskForPosition().Position, 2);
    // Stops the game before the backend and the other player's folder, both locals of this test,
    // are destroyed.
    Kill();
}

} // namespace
} // namespace Tovrik
