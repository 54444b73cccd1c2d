/*
 * Plays the tutorials in a booted game and checks that they survive restarts, set their flags,
 * keep other windows shut while they need to, and hold back the idle hints. Most tests bring the
 * model to a rank, stock or list of finished tutorials, restart so that the game starts from that
 * state, and then act as the player. PlayWithRestarts does this by looking at what is on screen
 * and making one fitting move at a time, with a restart at each new line. The script runner is
 * tested apart from the game's own tutorials, on small charts written in the test.
 */
#include "engine/dialogue/Flowchart.h"
#include "events/ILteStateService.h"
#include "guidance/tutorials/FTUEController.h"
#include "model/events/LteCommands.h"
#include "model/progression/RankModel.h"
#include "model/progression/StatisticModel.h"
#include "runtime/MessageBroker.h"
#include "support/GameFixture.h"
#include "ui/navigation/INavigationService.h"

namespace Tovrik {
namespace {

using ::testing::HasSubstr;

// Tutorials are on by default here. A test that wants them off clears playsTutorials before Boot.
class Tutorials : public GameFixture {
protected:
    Tutorials() { playsTutorials = true; }

    void ReadLine()
    {
        // The tap waits for the next-mark, so that it answers a line that is ready to be left.
        WaitUntil([&] { return IsShown("img_Next"); });
        Tap("sayDialog/btn_Continue");
    }

    /// Does as Oda says until the tutorial is completed, but quits and comes back at each line she has not
    /// said before.
    void PlayWithRestarts(const std::string& tutorial)
    {
        // Each pass makes at most one move, chosen from what is on show. The assertion leaves only
        // this helper when it fails, and the calling test goes on to its next statement.
        for (int move = 0; !Model().CompletedTutorials.Contains(tutorial); ++move) {
            // A restart puts the next plane off, and the air drops' tutorial waits half a minute for it.
            ASSERT_LT(move, 150) << tutorial << " is stuck:\n" << probe->Tree();
            Advance(0.7);
            const auto navigation = Resolve<INavigationService>();
            // The insert succeeds just once for each text. The first hearing restarts the game;
            // when the same line comes back, the insert fails and the branches below answer it.
            if (IsShown("txt_Line") && linesHeard.insert(TextOf("txt_Line")).second) {
                Restart();
                if (afterRestart)
                    afterRestart();
            } else if (IsShown("MissionClaimConfirmation/btn_Claim"))
                Tap("MissionClaimConfirmation/btn_Claim");
            else if (IsShown("btn_ClaimAndRankUp"))
                Tap("btn_ClaimAndRankUp");
            else if (IsShown("RankUpConfirmationModal/btn_Confirm"))
                Tap("RankUpConfirmationModal/btn_Confirm");
            else if (IsShown("go_TapContinueText"))
                Tap("RankUpModal/btn_Close");
            else if (IsShown("RankUpModal"))
                Advance(1);
            else if (IsShown("ClaimGachaView/btn_Confirm"))
                Tap("ClaimGachaView/btn_Confirm");
            else if (IsShown("skipRewardsButton"))
                Tap("skipRewardsButton");
            else if (IsShown("claimRewardsButton"))
                Tap("claimRewardsButton");
            else if (IsShown("OpenGachaModal"))
                Advance(0.5);
            else if (IsShown("ResearcherDetailsModal/btn_Confirm") &&
                     Model().Flags.ValueOr("FTUE_TrackedMacTuberAction") == 0)
                Tap("ResearcherDetailsModal/btn_Confirm");
            else if (navigation->ModalOpen())
                navigation->CloseModal();
            else if (IsShown("btn_Plane"))
                Tap("btn_Plane");
            else if (IsShown("sayDialog/btn_Continue"))
                Tap("sayDialog/btn_Continue");
            else if (IsShown("trans_Frame"))
                probe->TapAt(probe->Find("trans_Frame")->Position());
            else
                navigation->CloseWindow();
        }
    }

    // The rank has to be one that the collection holds, since the search result is used directly.
    // The restart that lets tutorials start from the new rank is left to the caller.
    static void SetRank(int rank)
    {
        Model().Rank.Set(*std::ranges::find(*Resolve<RankCollection>(), rank, &RankModel::Rank));
    }

    // Kept for the whole test, across several calls of PlayWithRestarts, so a line already heard
    // in one tutorial causes no restart in the next.
    std::set<std::string> linesHeard;
    /// What the player does after each start, before the tutorial can go on.
    std::function<void()> afterRestart;
};

TEST_F(Tutorials, TheOpeningSurvivesARestartAtEveryLine)
{
    Boot();
    PlayWithRestarts("R1-2_Missions");
    Model().Resources->ById("farmer")->Set(3);
    PlayWithRestarts("R1-3_FirstClaim");
    // Ten gardeners show their science badge at the first rank, and Oda explains it there, not a rank later.
    Model().Resources->ById("farmer")->Set(10);
    PlayWithRestarts("R2-2_FirstScience");
    // The rank must still be 1 here, which shows that the science tutorial ran before the rank-up.
    // The trades tutorial must not have followed it yet.
    EXPECT_EQ(Model().Rank.Value()->Rank, 1);
    EXPECT_FALSE(Model().CompletedTutorials.Contains("R2-3_Trades"));
    // Sets the count of claimed missions directly, so that the rank-up tutorial can go on without
    // five claims being played.
    Model().Stats->At("CurrentRank.Missions.Claimed")->Set(5);
    PlayWithRestarts("R1-4_RankUp");
    EXPECT_EQ(Model().Rank.Value()->Rank, 2);
    EXPECT_EQ(Model().Flags.ValueOr("FTUE_ShowMissions"), 1);
}

TEST_F(Tutorials, TheArrowOfTheFirstClaimHidesNothingOfTheRaisedIndustryPanel)
{
    Boot();
    PlayWithRestarts("R1-2_Missions");
    Model().Resources->ById("farmer")->Set(3);
    WaitFor("TutorialArrow");
    Advance(1);
    // The arrow's own picture, which bobs, under the point that it turns about.
    const auto picture = probe->Find("TutorialArrow")->Children().at(0)->Children().at(0);
    const Rect header = probe->Find("MainScreen/header")->WorldRect();
    // The arrow moves, so one frame would prove little. Over 40 frames the lower edge of its
    // picture must stay at or above the header's lower edge.
    for (int frame = 0; frame < 40; ++frame, Step())
        ASSERT_GE(picture->WorldRect().Bottom(), header.Bottom())
            << "the industry panel rises to the foot of the header, with the totals on its tabs";
}

TEST_F(Tutorials, TheLaterOnesSurviveARestartAtEveryLine)
{
    Boot();
    SetRank(3);
    Model().Resources->ById("farmer")->Set(10);
    Model().Resources->ById("turnip")->Set(500);
    // Rank and stocks are set on a running game; the restart makes the tutorials choose from them
    // as they would at a real start.
    Restart();
    std::vector<std::string> checkpoints;
    // Declared after the list that the subscriber writes to, so it is destroyed before it.
    Lifetime listening;
    MessageBroker::Default()
        ->Receive<TutorialEvent>()
        .Where(
            [](const TutorialEvent& event) { return event.Status == TutorialEvent::EventStatus::Checkpoint; })
        .Subscribe([&](const TutorialEvent& event) { checkpoints.push_back(event.Description); })
        .AddTo(listening);
    // The free capsule is claimed, as a player would, and its cards open the collection's tutorial.
    for (const char* tutorial :
         {"R2-2_FirstScience", "R2-3_Trades", "R3-2_StoreAndFreeGatcha", "R3-3_IntroToCardCollection"})
        PlayWithRestarts(tutorial);
    EXPECT_EQ(Model().Flags.ValueOr("FTUE_GachaClaimed"), 1);
    EXPECT_EQ(Model().Flags.ValueOr("FTUE_TrackedMacTuberAction"), 1);

    SetRank(5);
    // The inventory tutorial needs a time warp in stock to teach with.
    Model().Resources->ById("timehack_1")->Set(1);
    Restart();
    for (const char* tutorial :
         {"R4-1_SpecialOfferAndAirdropUnlock", "R5-3_IntroToTimeHack", "R5-4_TimeHackInventory"})
        PlayWithRestarts(tutorial);
    for (const char* flag : {"FTUE_ShowMissions", "FTUE_ShowBottomBar", "FTUE_TVButtonsActive",
                             "FTUE_StoreOpened", "R5-3_IntroToTimeHack", "FTUE_TimeHackInventorySeen"})
        EXPECT_EQ(Model().Flags.ValueOr(flag), 1) << flag;
    EXPECT_FALSE(Resolve<INavigationService>()->IsTracking());
    // The player levels the card up and leaves the offer alone. Each is reported once, however often the game
    // restarted.
    for (const char* choice : {"R3-3_3:UpgradedMacTuber", "R4-1_1:IgnoredSpecialOffer"})
        EXPECT_EQ(std::ranges::count(checkpoints, choice), 1) << choice;
    // The helper confirms the card's modal first and may close it by CloseModal later, after the
    // choice is recorded. That later close must not be reported as a dismissal.
    EXPECT_EQ(std::ranges::count(checkpoints, "R3-3_3:DismissedMacTuberUpgrade"), 0);
}

TEST_F(Tutorials, TheOperationsSurviveARestartAtEveryLine)
{
    Boot();
    SetRank(7);
    // Marks the earlier tutorials as done and sets the flags they would have left, so that the
    // operations tutorial is the one to start after the restart.
    for (const char* taught :
         {"R1-1_RunAndBuy", "R1-2_Missions", "R1-3_FirstClaim", "R1-4_RankUp", "R2-1_FreshStart",
          "R2-2_FirstScience", "R2-3_Trades", "R3-2_StoreAndFreeGatcha", "R3-3_IntroToCardCollection",
          "R4-1_SpecialOfferAndAirdropUnlock", "R5-3_IntroToTimeHack", "R5-4_TimeHackInventory"})
        Model().CompletedTutorials.Add(taught);
    for (const char* flag :
         {"FTUE_ShowMissions", "FTUE_ShowBottomBar", "FTUE_TVButtonsActive", "FTUE_StoreOpened"})
        Model().Flags.Set(flag, 1);
    Restart();
    PlayWithRestarts("R7-1_Operations");
    // The set starts empty for each test, so it holds just the lines of this tutorial: three
    // different ones, however often each was repeated after a restart.
    EXPECT_EQ(linesHeard.size(), 3u);
    Resolve<INavigationService>()->CloseWindow();
    Tap("btn_SpecOps");
    WaitFor("SpecOpsWindow");
}

// The store's free time warp lives only as long as its tutorial: the tutorial waits for the tap however long
// it takes, and lets the player go, to be offered the gift at the next start, when the warp never shows.
TEST_F(Tutorials, TheFreeTimeWarpWaitsForItsTapAndComesBackIfItNeverShowed)
{
    Boot();
    SetRank(5);
    for (const char* taught :
         {"R1-1_RunAndBuy", "R1-2_Missions", "R1-3_FirstClaim", "R1-4_RankUp", "R2-1_FreshStart",
          "R2-2_FirstScience", "R2-3_Trades", "R3-2_StoreAndFreeGatcha", "R3-3_IntroToCardCollection",
          "R4-1_SpecialOfferAndAirdropUnlock"})
        Model().CompletedTutorials.Add(taught);
    for (const char* flag :
         {"FTUE_ShowMissions", "FTUE_ShowBottomBar", "FTUE_TVButtonsActive", "FTUE_StoreOpened"})
        Model().Flags.Set(flag, 1);
    const auto navigation = Resolve<INavigationService>();
    // Asks for the name and not just whether a tutorial runs, so that another tutorial cannot pass
    // for this one.
    const auto running = [] {
        return FTUEController::Find()->RunningTutorialName() == "R5-3_IntroToTimeHack";
    };
    // Restarts and goes as far as the first line in the store. The referral prompt is dismissed on
    // the first of the two starts only, as the second call passes false.
    const auto openStore = [&](bool weekBegins) {
        Restart();
        if (weekBegins)
            DismissReferralPrompt();
        WaitUntil(running);
        WaitFor("btn_Store");
        Advance(0.5);
        Tap("btn_Store");
        WaitUntil([&] { return IsShown("img_Next"); });
    };

    openStore(true);
    // Hides the warp before the line is read, so the tutorial finds nothing to point at when it
    // looks for the button.
    probe->Find("Store/tutorialTimeHack")->SetActive(false);
    ReadLine();
    Advance(12);
    EXPECT_FALSE(FTUEController::Find()->TutorialIsRunning());
    EXPECT_FALSE(Model().CompletedTutorials.Contains("R5-3_IntroToTimeHack"));
    // The key must be missing altogether, which is stricter than a value of 0: the gift counts as
    // not yet given, and the next start can offer it.
    EXPECT_FALSE(Model().Flags.ContainsKey("R5-3_IntroToTimeHack"));
    EXPECT_FALSE(navigation->IsTracking());
    EXPECT_FALSE(IsShown("txt_Line"));
    navigation->CloseWindow();
    EXPECT_EQ(navigation->CurrentWindowName().Value(), "");
    // Problems are allowed here as long as they speak of the missing button. An empty list passes
    // as well.
    for (const std::string& problem : TakeProblems())
        EXPECT_THAT(problem, HasSubstr("Free Time Warp Button"));

    openStore(false);
    ReadLine();
    // Five minutes is far beyond the 12 seconds after which the tutorial had given up above, so a
    // time limit that also ran with the warp on show would end it here.
    Advance(5 * 60);
    ASSERT_TRUE(running());
    Tap("tutorialTimeHack/btn_Buy");
    WaitFor("TimeHackRewardModal");
    EXPECT_TRUE(Model().CompletedTutorials.Contains("R5-3_IntroToTimeHack"));
    EXPECT_EQ(Model().Flags.ValueOr("R5-3_IntroToTimeHack"), 1);
    EXPECT_FALSE(navigation->IsTracking());
}

// While Oda's line lets the taps through to the plane, the bottom bar opens no window under it, and once the
// plane is caught the windows open again.
TEST_F(Tutorials, TheLineOfThePlaneLetsOnlyThePlaneThrough)
{
    Boot();
    SetRank(4);
    for (const char* taught :
         {"R1-1_RunAndBuy", "R1-2_Missions", "R1-3_FirstClaim", "R1-4_RankUp", "R2-1_FreshStart",
          "R2-2_FirstScience", "R2-3_Trades", "R3-2_StoreAndFreeGatcha", "R3-3_IntroToCardCollection"})
        Model().CompletedTutorials.Add(taught);
    for (const char* flag :
         {"FTUE_ShowMissions", "FTUE_ShowBottomBar", "FTUE_TVButtonsActive", "FTUE_StoreOpened"})
        Model().Flags.Set(flag, 1);
    Restart();
    const auto navigation = Resolve<INavigationService>();
    // The starter offer comes first at this rank.
    WaitUntil([&] {
        if (navigation->ModalOpen())
            navigation->CloseModal();
        return FTUEController::Find()->RunningTutorialName() == "R4-1_SpecialOfferAndAirdropUnlock";
    });
    WaitFor("btn_Plane");
    for (const char* button : {"btn_Researchers", "btn_Trades", "btn_Store"}) {
        SCOPED_TRACE(button);
        Tap(button);
        Advance(0.5);
        // An empty name means that no window is open. Both this and the modal check are needed,
        // since a button could open either.
        EXPECT_EQ(navigation->CurrentWindowName().Value(), "");
        EXPECT_FALSE(navigation->ModalOpen());
    }
    TakeProblems();
    Tap("btn_Plane");
    Advance(0.6);
    EXPECT_EQ(navigation->CurrentWindowName().Value(), "");
    ReadLine();
    EXPECT_FALSE(navigation->IsTracking());
    // No button is tapped after the line is read, so the store has to open as part of the
    // tutorial.
    WaitFor("Store");
}

// Every start is in the town, so the player sails again each time.
TEST_F(Tutorials, TheVoyageOnesSurviveARestartAtEveryLine)
{
    Boot();
    // PlayWithRestarts calls this after each of its restarts, and the test calls it once by hand,
    // because Boot also leaves the player in the town.
    afterRestart = [this] {
        Send(SetLteCommand{Resolve<ILteStateService>()->MonitoredLte().Value(), true, true});
        WaitForGame();
    };
    afterRestart();
    PlayWithRestarts("R1-1_LTE_Welcome");
    Model().Resources->ById("timehack_1")->Set(1);
    PlayWithRestarts("R1-2_LTE_TimeHackInventory");
    for (const char* flag : {"FTUE_ShowMissions", "FTUE_StoreOpened", "FTUE_LearnedLte", "FTUE_WelcomedLte",
                             "FTUE_TimeHackInventorySeen"})
        EXPECT_EQ(Model().Flags.ValueOr(flag), 1) << flag;
    EXPECT_EQ(Model().BalanceType, BalanceType::Lte);

    // The town knows the store's shelf of warps from then on.
    Restart();
    EXPECT_EQ(Model().BalanceType, BalanceType::Evergreen);
    EXPECT_EQ(Model().Flags.ValueOr("FTUE_TimeHackInventorySeen"), 1);
    EXPECT_TRUE(Model().CompletedTutorials.Contains("R5-4_TimeHackInventory"));
}

TEST_F(Tutorials, ScriptsBranchWaitAndNameTheirFaults)
{
    playsTutorials = false;
    Boot();
    std::string heard;
    const auto load = [&](const char* text) {
        auto chart = SceneObject::Create("Chart")->Add<Flowchart>();
        // Argument 0 is the method's name, so the text to note is argument 1.
        chart->AddMethod("Note",
                         [&](const ScriptStatement& line, FlowCommand&) { heard += line.Arguments.at(1); });
        chart->Load(DialogueScript::Parse(text, "test"), [](const ScriptStatement&) { return nullptr; });
        return chart;
    };
    const auto chart =
        load("Block A Message=Go\nIf X\nIf Y\nCall Note 1\nEnd\nCall Note 2\nElse\nCall Note 3\nEnd\n"
             "Set X\nWait Seconds=1\nJump B\nBlock B\nCall Note \"# 4\" # a comment");
    chart->SendMessage("Go");
    EXPECT_EQ(heard, "3");
    Advance(1.1);
    // After the wait the jump to B has added "# 4", since a quoted # is text and an unquoted one
    // starts a comment. On this second run X is set and Y is not, so the inner If is skipped and 2
    // is noted.
    chart->ExecuteBlock("A", 0);
    // Switched off during the second wait, the chart must not go on to B. Otherwise another "# 4"
    // would follow the 2.
    chart->SetActive(false);
    Advance(2);
    EXPECT_EQ(heard, "3# 42");

    // In order: an If without End, an unknown statement, a misspelt argument, a jump to a block
    // that does not exist, a call to a method that was not added, and an unclosed quote. Each must
    // throw while loading, before any block is run.
    for (const char* faulty : {"Block A\nIf X", "Block A\nShout", "Block A\nWait Second=1", "Block A\nJump B",
                               "Block A\nCall Nobody", "Block A\nCall Note \"open"})
        EXPECT_THROW(load(faulty), ScriptError) << faulty;
}

TEST_F(Tutorials, ACheckpointThatNoLongerFitsStartsTheTutorialOver)
{
    Boot();
    // The checkpoint names a tutorial, a block and a place in it. The place 999 lies beyond the
    // script, so the tutorial must begin again at its first line and not be skipped.
    Model().TutorialCheckpoint = "R1-1_RunAndBuy,Main,999";
    Restart();
    WaitFor("\"So you are the new*\"");
    EXPECT_EQ(FTUEController::Find()->RunningTutorialName(), "R1-1_RunAndBuy");
}

TEST_F(Tutorials, HintsWaitForTheEndOfTheTutorialThatStarted)
{
    playsTutorials = false;
    Boot();
    using enum TutorialEvent::EventStatus;
    const auto publish = [](TutorialEvent::EventStatus status, const char* id) {
        MessageBroker::Default()->Publish(TutorialEvent{.Status = status, .TutorialId = id});
    };
    // Its own end is a completion, or a stop that leaves it unfinished.
    for (const TutorialEvent::EventStatus end : {Complete, Disabled}) {
        Restart();
        Model().Resources->ById("turnip")->Set(20);
        publish(Start, "A");
        // Tutorial B ends in both ways while A is still going on. Neither may release the hints,
        // since they wait for the one that started.
        publish(Complete, "B");
        publish(Disabled, "B");
        // Five seconds is longer than the 3.1 that bring the arrow up below, so its absence here
        // comes from the tutorial and not from too short a wait.
        Advance(5);
        EXPECT_FALSE(IsShown("img_IdleHintArrow"));
        publish(end, "A");
        Advance(3.1);
        EXPECT_TRUE(IsShown("img_IdleHintArrow"));
    }
}

// Two arrows at once would leave the player guessing.
TEST_F(Tutorials, HintsAlsoWaitForATutorialThatGoesOnAfterARestart)
{
    Boot();
    // Starts partway through, so the tutorial goes on from a checkpoint and not from its
    // beginning. The hints must wait for it all the same.
    Model().TutorialCheckpoint = "R1-1_RunAndBuy,Main,12";
    Restart();
    WaitFor("\"Ten turnips and one*\"");
    // With no turnips left the low-goods arrow would have a reason to show too, so both arrows are
    // seen to wait.
    Model().Resources->ById("turnip")->Set(0);
    Advance(5);
    EXPECT_FALSE(IsShown("img_IdleHintArrow"));
    EXPECT_FALSE(IsShown("resourceArrow"));

    Model().Resources->ById("farmer")->Set(2);
    ReadLine();
    ASSERT_TRUE(Model().CompletedTutorials.Contains("R1-1_RunAndBuy"));
    // The missions come next.
    ReadLine();
    ReadLine();
    ASSERT_TRUE(Model().CompletedTutorials.Contains("R1-2_Missions"));
    // Turnips are still at 0, so the low-goods arrow appears as soon as the tutorials are done,
    // and the idle hint has to wait for it in turn. Raising them to 20 removes that reason.
    EXPECT_TRUE(IsShown("resourceArrow"));
    Advance(3.1);
    EXPECT_FALSE(IsShown("img_IdleHintArrow")) << "it waits while the low-goods arrow shows";
    Model().Resources->ById("turnip")->Set(20);
    Advance(3.1);
    EXPECT_TRUE(IsShown("img_IdleHintArrow"));
}

TEST_F(Tutorials, TheFirstVoyageIsExplainedOnce)
{
    Boot();
    Send(SetLteCommand{Resolve<ILteStateService>()->MonitoredLte().Value(), true, true});
    WaitForGame();
    // The welcome has four lines in all. The two steps after them let the tutorial finish and set
    // its flags.
    for (int line = 0; line < 4; ++line)
        ReadLine();
    Step(2);
    for (const char* flag : {"FTUE_ShowMissions", "FTUE_StoreOpened", "FTUE_LearnedLte", "FTUE_WelcomedLte"})
        EXPECT_EQ(Model().Flags.ValueOr(flag), 1) << flag;
    // No command sends the player sailing after this restart, so the check is that the start
    // itself brings up no tutorial.
    Restart();
    Advance(1);
    EXPECT_FALSE(FTUEController::Find()->TutorialIsRunning());
}

} // namespace
} // namespace Tovrik
