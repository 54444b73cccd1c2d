/*
 * Runs the debug cheats in a booted game, by key, by name and through the panel with its
 * sub-screens, including cheats that reboot the game or make it quit. The Hacks fixture sets an
 * override for the player and restarts, because the cheats exist only after that; the tests then
 * read the model, the clock or the stored preferences. A reboot replaces running services, so a
 * test waits for the game and resolves what it needs again. Pasted saves, leaderboard fields and
 * the frame counter are checked by plain tests that need no game.
 */
#include "core/IDateTimeService.h"
#include "core/TimerService.h"
#include "data/config/AbTestingService.h"
#include "debug/Cheats.h"
#include "debug/views/CheatKeys.h"
#include "debug/views/HacksPresenter.h"
#include "debug/views/HacksSubScreens.h"
#include "engine/Encoding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "events/ILteStateService.h"
#include "events/leaderboard/DevLeaderboardService.h"
#include "events/leaderboard/PlayFabLeaderboardService.h"
#include "model/BalanceModel.h"
#include "model/UniverseModel.h"
#include "model/events/LteCommands.h"
#include "model/events/LteModel.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "model/progression/RankModel.h"
#include "model/rewards/GachaModels.h"
#include "rewards/capsules/GachaService.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <chrono>

namespace Tovrik {
namespace {

struct Hacks : GameFixture {
    // Two starts are needed: the override is stored under the id of the player, which the first
    // start provides, and it is picked up by the restart. A single Boot leaves the game without
    // cheats, as the next test shows.
    void BootWithHacks()
    {
        Boot();
        Operator().SetReadOnlyData(PlayerId(), "hacks", "true");
        Restart();
        Advance(0.5);
    }

    // Finds a cheat by its exact name and throws if there is none, because InvokeCheat ignores an
    // unknown cheat and the test would go on as if it had run. It returns together with the call,
    // since a cheat that reboots can change the list this loop is walking.
    static void Invoke(std::string_view name)
    {
        for (const CheatMethod& cheat : Cheats::AvailableCheatMethods())
            if (cheat.Name == name)
                return Cheats::InvokeCheat(cheat);
        throw std::runtime_error("No cheat " + std::string(name));
    }

    // Seconds by which the game's clock is ahead of the real one. The two clocks are read one
    // after the other, so tests compare the result with a tolerance.
    static double ClockAhead()
    {
        return (Resolve<IDateTimeService>()->UtcNow() - Clock::UtcNow()).TotalSeconds();
    }

    // Looks the resource up on each call. A reference kept over a reboot could belong to a model
    // that is no longer in use.
    static ResourceOnHandQuantity& OnHand(const std::string& id) { return *Model().Resources->ById(id); }
    static ResourceOnHandQuantity& Science()
    {
        return OnHand(Resolve<BalanceModel>()->MiscBalance.SoftCurrencyId);
    }

    /// Runs each cheat, as its button would, and sits out the reboots that some of them start.
    void RunEveryCheat(const std::string& except)
    {
        // The list is copied first, because a cheat that reboots has the registered one built anew
        // during the loop.
        std::vector<CheatMethod> cheats;
        for (const CheatMethod& cheat : Cheats::AvailableCheatMethods())
            cheats.push_back(cheat);
        // An exact count, so a cheat that is added or lost is noticed here;
        // KeysWorkExceptWhileThePanelIsOpen expects the same 74.
        ASSERT_EQ(cheats.size(), 74u);
        for (const CheatMethod& cheat : cheats) {
            if (cheat.Name == except)
                continue;
            SCOPED_TRACE(cheat.Name);
            // A button whose cheat is gone does nothing, so a reboot that lost the cheats would pass unseen.
            const auto& registered = Cheats::AvailableCheatMethods();
            ASSERT_TRUE(std::ranges::find(registered, cheat) != registered.end());
            // steady_clock measures real time, not the time that Advance moves, so this catches a
            // cheat that became slow.
            const auto start = std::chrono::steady_clock::now();
            Cheats::InvokeCheat(cheat);
            // The short advance lets a reboot that the cheat asked for get under way before
            // WaitForGame looks at the game.
            Advance(0.3);
            WaitForGame();
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        }
    }
};

TEST_F(Hacks, WithoutTheOverrideThereIsNoButtonAndNoKey)
{
    Boot();
    Advance(0.5);
    EXPECT_FALSE(IsShown("btn_Hacks"));
    EXPECT_EQ(Cheats::AvailableCheatMethods().Count(), 0);
    const double science = Science().Value();
    // Neither key may have an effect: the amount of science and the clock are compared with what
    // they were before.
    probe->PressKeys({KeyCode::Alpha4});
    probe->PressKeys({KeyCode::Alpha3});
    EXPECT_EQ(Science().Value(), science);
    EXPECT_NEAR(ClockAhead(), 0, 1);
}

TEST_F(Hacks, KeysWorkExceptWhileThePanelIsOpen)
{
    BootWithHacks();
    ASSERT_TRUE(IsShown("btn_Hacks"));
    EXPECT_EQ(Cheats::AvailableCheatMethods().Count(), 74);
    Science().Set(0);

    probe->PressKeys({KeyCode::Alpha5});
    EXPECT_EQ(Science().Value(), 100);
    // 5 added 100 and Shift with 4 takes 1 away, which leaves 99.
    probe->PressKeys({KeyCode::Shift, KeyCode::Alpha4});
    EXPECT_EQ(Science().Value(), 99);

    Tap("btn_Hacks");
    Advance(0.5);
    // Neither this key nor the 4 and 5 typed into the field may run a cheat while the panel is
    // open, so the amount stays at 99.
    probe->PressKeys({KeyCode::Alpha5});
    Tap("Hacks/txt_Quantity");
    probe->Type("45");
    EXPECT_EQ(Science().Value(), 99);

    // The back key closes the panel before it would offer to leave the game.
    probe->PressKeys({KeyCode::Escape});
    Advance(0.5);
    EXPECT_FALSE(IsShown("Hacks"));
    EXPECT_FALSE(IsShown("LeaveGameConfirmationModal"));
    probe->PressKeys({KeyCode::Alpha5});
    // The keys work again once the panel is closed: 99 and 100 make 199.
    EXPECT_EQ(Science().Value(), 199);

    // A fresh panel each time.
    Tap("btn_Hacks");
    Advance(0.5);
    Tap("btn_Close");
    Advance(0.5);
    Tap("btn_Hacks");
    Advance(0.5);
    EXPECT_TRUE(IsShown("Hacks/tgl_MiscCheatsList"));
}

TEST_F(Hacks, AResourceTakesOnlyAFiniteTypedAmount)
{
    BootWithHacks();
    const std::string primary = Resolve<BalanceModel>()->MiscBalance.PrimaryResourceId;
    OnHand(primary).Set(3);
    Tap("btn_Hacks");
    Advance(0.5);
    const Handle<SceneObject> field = probe->FindAll("Hacks/rows/txt_Quantity").at(0);
    const Handle<SceneObject> set = probe->FindAll("Hacks/rows/btn_Set").at(0);
    EXPECT_EQ(field->Require<TextField>()->Text(), "3");
    // Common number parsers accept "nan" and "inf", "1e999" is too large for a double, and "12abc"
    // has a tail. The last text is padded with spaces and uses an exponent, and it gives 2500.
    for (const char* text : {"nan", "inf", "-inf", "1e999", "12abc", "", " 2.5e3 "}) {
        SCOPED_TRACE(text);
        field->Require<TextField>()->SetText(text);
        set->Require<Button>()->Click();
    }
    EXPECT_EQ(OnHand(primary).Value(), 2500);
}

TEST_F(Hacks, ASkippedDaySurvivesARestartAndCanBeCleared)
{
    BootWithHacks();
    Invoke("Add Offline Day");
    // A day has 86,400 seconds. The hour added next brings the skip to 90,000, the number that is
    // also stored in the preferences.
    EXPECT_NEAR(ClockAhead(), 86'400, 1);
    Invoke("Add Online Hour");
    EXPECT_NEAR(ClockAhead(), 90'000, 1);
    EXPECT_EQ(Preferences::GetFloat(CheatKeys::TIME_SKIPPED_KEY), 90'000);

    Restart();
    EXPECT_NEAR(ClockAhead(), 90'000, 2);

    // Back a day from where the clock stands, whatever the skip.
    Invoke("Move Date back 1 day");
    // 90,000 less one day of 86,400 leaves 3,600.
    EXPECT_NEAR(ClockAhead(), 3'600, 2);

    Invoke("Clear TimeSkipped");
    // The game is waited for because this cheat may not be done when Invoke returns; the clock is
    // read only after that.
    WaitForGame();
    EXPECT_NEAR(ClockAhead(), 0, 2);
    EXPECT_EQ(Preferences::GetFloat(CheatKeys::TIME_SKIPPED_KEY), 0);
}

TEST_F(Hacks, AnOnlineDayIsOneSecondStepsAndStaysQuick)
{
    BootWithHacks();
    int seconds = 0;
    const Subscription counting =
        Resolve<TimerService>()->GetTimer(TimerService::Timer::Standard).Subscribe([&](TimeSpan step) {
            // Only steps of exactly one second are counted. A day skipped in larger steps would
            // move the clock just as far but leave the count below 86,400.
            if (step == TimeSpan::FromSeconds(1))
                ++seconds;
        });
    const auto start = std::chrono::steady_clock::now();
    Invoke("Add Online Day");
    Step();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(seconds, 86'400);
    EXPECT_NEAR(ClockAhead(), 86'400, 1);
    EXPECT_LT(took, std::chrono::seconds(30));
}

TEST_F(Hacks, SmallCheatsKeepToTheirBounds)
{
    BootWithHacks();
    Science().Set(0.5);
    Invoke("Remove Science 1");
    // Taking 1 from 0.5 would give -0.5; the amount stops at 0 instead.
    EXPECT_EQ(Science().Value(), 0);

    auto& keys = *Scenes::FindComponent<CheatKeys>();
    for (int i = 0; i < 100; ++i)
        Invoke("Increase Time Speed");
    // A hundred increases stop at 98. The label counts from one, so it shows this multiplier as
    // x99.
    EXPECT_EQ(keys.TimeSpeedMultiplier(), 98);
    EXPECT_TRUE(IsShown("\"Speed x99\""));
    Advance(2.5);
    EXPECT_FALSE(IsShown("\"Speed x99\""));
    for (int i = 0; i < 100; ++i)
        Invoke("Decrease Time Speed");
    EXPECT_EQ(keys.TimeSpeedMultiplier(), 0);

    const auto& ranks = *Resolve<RankCollection>();
    // Each end of the list is tried: a step down from the first rank and a step up from the last
    // one leave the rank as it is.
    Model().Rank.Set(ranks.At(0));
    Invoke("Rank Down");
    EXPECT_EQ(Model().Rank.Value(), ranks.At(0));
    Invoke("Rank Up");
    EXPECT_EQ(Model().Rank.Value(), ranks.At(1));
    Model().Rank.Set(ranks.At(ranks.Count() - 1));
    Invoke("Rank Up");
    EXPECT_EQ(Model().Rank.Value(), ranks.At(ranks.Count() - 1));
}

TEST_F(Hacks, OpeningACapsuleFromThePanelClosesIt)
{
    BootWithHacks();
    Tap("btn_Hacks");
    Advance(0.5);
    // The cheat is called by name while the panel is open, so the panel has to close by itself and
    // not because of a tap.
    Invoke("Open Random Gacha");
    Advance(0.5);
    EXPECT_FALSE(IsShown("Hacks"));
}

TEST_F(Hacks, ACopiedGameComesBackAfterAnImport)
{
    BootWithHacks();
    Science().Set(111);
    Tap("btn_Hacks");
    Advance(0.5);
    Tap("tgl_SaveLoad");
    Advance(0.5);
    Tap("btn_CopyToClipboard");
    EXPECT_EQ(TextOf("lbl_lastAction"), "Copied to clipboard.");
    const std::string copied = Device::ClipboardText();

    // A paste that lost its end is refused before anything is wiped.
    Device::SetClipboardText(copied.substr(0, copied.size() / 2));
    Tap("btn_PasteFromClipboard");
    EXPECT_EQ(TextOf("lbl_lastAction"), "Clipboard data is corrupt.");
    EXPECT_FALSE(probe->Find("btn_Import")->Require<Button>()->Interactable());

    Tap("btn_Close");
    // The amount is changed and saved after the copy was made, so the 111 at the end can come only
    // from the import and not from the game's own save.
    Science().Set(999);
    Save();
    Tap("btn_Hacks");
    Advance(0.5);
    Tap("tgl_SaveLoad");
    Advance(0.5);
    // Line breaks and spaces around the text, as a chat or mail program may add them, must not
    // spoil the paste.
    Device::SetClipboardText("\n  " + copied + "  \n");
    Tap("btn_PasteFromClipboard");
    EXPECT_EQ(TextOf("lbl_lastAction"), "Pasted from clipboard.");
    Tap("btn_Import");
    // The import ends with the application quitting, so the imported game is seen only after a new
    // start.
    WaitUntil(Application::HasQuit);
    Kill();
    Boot();
    EXPECT_EQ(Science().Value(), 111);
}

TEST(ClipboardSave, APasteIsCheckedWhole)
{
    const std::string shortBytes = Encoding::ToBase64("TVRK");
    // The length is passed explicitly because the literal contains zero bytes, at the first of
    // which a plain C string would end.
    const std::string otherTable = Encoding::ToBase64(std::string("\x08\0\0\0ABCD\0\0\0\0", 12));
    // This one carries the right four letters but rubbish behind them, so looking at the letters
    // alone is not enough to accept a paste.
    const std::string pretender = Encoding::ToBase64(std::string("\x08\0\0\0TVRK\x99\x99\x99\x99", 12));
    const struct {
        std::string Clipboard;
        const char* Status;
    } CASES[] = {
        {"", "No data found in clipboard."},
        {" \n\t", "No data found in clipboard."},
        {"not base64 at all!", "Clipboard data is corrupt."},
        {shortBytes, "Clipboard data is corrupt."},
        {otherTable, "Clipboard data is not a save game."},
        {pretender, "Clipboard data is corrupt."},
    };
    for (const auto& [clipboard, status] : CASES) {
        const ImportExportPresenter::Pasted pasted = ImportExportPresenter::CheckPaste(clipboard);
        EXPECT_EQ(pasted.Status, status) << clipboard;
        // A refused paste hands back no text, so there is nothing that could be imported by
        // mistake.
        EXPECT_FALSE(pasted.Text) << clipboard;
    }
}

TEST(FakeLeaderboard, FieldsTakeWholeNumbersAndAPlaceWithinTheField)
{
    // Zeros are raised instead of refused: the second row becomes place 1 of 1, with 1 as the
    // score at the next place. Spaces around a number are allowed, but an empty field, a fraction,
    // a negative place and place 11 of 10 are not.
    const struct {
        const char* Fields[4];
        std::optional<DevLeaderboardHacksPopup::Entry> Entry;
    } CASES[] = {
        {{"3", "10", "0", "7"}, DevLeaderboardHacksPopup::Entry{3, 10, 0, 7}},
        {{"0", "0", "0", "0"}, DevLeaderboardHacksPopup::Entry{1, 1, 0, 1}},
        {{" 2 ", "5", "40", "50"}, DevLeaderboardHacksPopup::Entry{2, 5, 40, 50}},
        {{"", "10", "0", "7"}, std::nullopt},
        {{"1.5", "10", "0", "7"}, std::nullopt},
        {{"11", "10", "0", "7"}, std::nullopt},
        {{"-2", "10", "0", "7"}, std::nullopt},
    };
    for (const auto& [fields, expected] : CASES) {
        std::string problem;
        const auto entry =
            DevLeaderboardHacksPopup::Parse(fields[0], fields[1], fields[2], fields[3], problem);
        // Checked with ASSERT, because the lines below read `expected` as soon as an entry exists.
        ASSERT_EQ(entry.has_value(), expected.has_value()) << fields[0] << " " << fields[1];
        if (entry) {
            EXPECT_EQ(entry->Position, expected->Position);
            EXPECT_EQ(entry->NumParticipants, expected->NumParticipants);
            EXPECT_EQ(entry->Score, expected->Score);
            EXPECT_EQ(entry->ScoreAtNextPosition, expected->ScoreAtNextPosition);
        } else {
            EXPECT_FALSE(problem.empty());
        }
    }
}

TEST_F(Hacks, EveryCheatRunsInTheHarbourAndOnAVoyage)
{
    BootWithHacks();
    // "Toggle LTE" is left out of this first run because it would move the game to the voyage
    // halfway through the list. The second run includes it, and the game has to end up in the
    // harbour again.
    RunEveryCheat("Toggle LTE");
    EXPECT_THAT(TakeProblems(), ::testing::IsEmpty());

    const auto lte = Resolve<ILteStateService>()->MonitoredLte().Value();
    ASSERT_TRUE(lte);
    Send(SetLteCommand{lte, true, true});
    // The id in the active model tells that the switch has happened; waiting for the game alone
    // could be satisfied by the one that is being left.
    WaitUntil([&] { return UniverseModel::Instance()->ActiveGameModel->LteId == lte->Id; });
    WaitForGame();
    Advance(0.5);
    // The event has a game model of its own, so the permission for cheats has to be present there
    // too.
    ASSERT_TRUE(Model().HacksEnabled);
    RunEveryCheat("");
    EXPECT_TRUE(UniverseModel::Instance()->ActiveLte->IsEvergreen);
}

} // namespace
} // namespace Tovrik

namespace Tovrik {
namespace {

/// The button of the open panel whose label begins with `name`, scrolled into view or not.
Handle<Button> PanelButton(const Probe& probe, std::string_view name)
{
    // Compares the beginning of the label only. Callers can add a line break to a name, so that it
    // fits a label whose whole first line is that name and not a longer name that starts the same
    // way.
    for (const Handle<Button>& button : probe.Find("Hacks")->GetAllInChildren<Button>())
        for (const Handle<Label>& label : button->Object().GetAllInChildren<Label>())
            if (label->PlainText().starts_with(name))
                return button;
    throw std::runtime_error("No button " + std::string(name));
}

TEST_F(Hacks, AResetOfTheSharedSaveAsksAboveThePanelAndKeepsTheGames)
{
    BootWithHacks();
    // Saves first, so that both preference keys exist and the checks at the end can tell which of
    // them the reset removed.
    Save();
    Tap("btn_Hacks");
    Advance(0.5);
    Tap("tgl_HardReset");
    // Nothing is chosen yet, so the button must not work until a part of the save has been picked.
    EXPECT_FALSE(probe->Find("btn_Go")->Require<Button>()->Interactable());
    Tap("tgl_Shared");
    Tap("btn_Go");
    WaitFor("QuestionModal");
    Tap("QuestionModal/btn_Yes");
    WaitUntil(Application::HasQuit);
    EXPECT_TRUE(Preferences::HasKey(PreferenceKeys::GAME_MODEL));
    EXPECT_FALSE(Preferences::HasKey(PreferenceKeys::SHARED_GAME_MODEL));
}

TEST_F(Hacks, ACheatThatRebootsFromThePanelTakesThePanelAlong)
{
    BootWithHacks();
    // "Toggle LTE" comes twice, once to leave for the voyage and once to return, which is why the
    // last check finds the evergreen game active.
    for (const char* name : {"Reboot\n", "Hard Reboot\n", "Toggle LTE\n", "Toggle LTE\n"}) {
        SCOPED_TRACE(name);
        Tap("btn_Hacks");
        Advance(0.5);
        Tap("tgl_MiscCheatsList");
        PanelButton(*probe, name)->Click();
        Advance(0.5);
        WaitForGame();
        Advance(1);
        EXPECT_FALSE(IsShown("Hacks"));
        // An open panel keeps cheat keys from working, so a panel that goes away with the reboot
        // must not leave them switched off.
        EXPECT_TRUE(Cheats::Enabled());
        // The welcome window does not have to appear after each of these reboots, but when it
        // does, it would cover the button needed in the next pass.
        if (IsShown("WelcomeBackModal/btn_Continue")) {
            Tap("WelcomeBackModal/btn_Continue");
            Advance(1);
        }
    }
    EXPECT_TRUE(UniverseModel::Instance()->ActiveLte->IsEvergreen);
}

TEST_F(Hacks, AFakeBoardAnswersForTheVoyageWhileTheRealOneIsStillHeld)
{
    BootWithHacks();
    const auto lte = Resolve<ILteStateService>()->MonitoredLte().Value();
    Send(SetLteCommand{lte, true, true});
    WaitUntil([&] { return UniverseModel::Instance()->ActiveGameModel->LteId == lte->Id; });
    WaitForGame();
    Advance(0.5);
    // Held on purpose before the fake board takes its place, to act like a part of the game that
    // resolved the service earlier.
    const auto real = Resolve<PlayFabLeaderboardService>();

    Tap("btn_Hacks");
    Advance(0.5);
    Tap("tgl_Leaderboard");
    probe->Find("txt_Position")->Require<TextField>()->SetText("3");
    probe->Find("txt_NumParticipants")->Require<TextField>()->SetText("40");
    probe->Find("txt_Score")->Require<TextField>()->SetText("0");
    probe->Find("txt_ScoreAtNextPosition")->Require<TextField>()->SetText("90");
    Tap("btn_Apply");
    EXPECT_EQ(TextOf("lbl_Status"), "Applied.");

    const auto board = Resolve<ILeaderboardService>();
    ASSERT_TRUE(std::dynamic_pointer_cast<DevLeaderboardService>(board));
    std::optional<LeaderboardPositionData> answer;
    const Subscription listening =
        board->PositionDataReceived().Subscribe([&](const LeaderboardPositionData& data) { answer = data; });
    board->GetPosition(lte->Id);
    // No time is advanced before this check: the fake board answers within the call to
    // GetPosition.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Position, 3);
    EXPECT_EQ(answer->NumParticipants, 40);

    // Whoever kept the real board may still call it, and the game plays on.
    real->GetPosition(lte->Id);
    real->SubmitScore(5);
    Model().Resources->ById("trophy")->Add(10);
    Advance(5);

    // Applying again fills the same board.
    probe->Find("txt_Position")->Require<TextField>()->SetText("50");
    Tap("btn_Apply");
    EXPECT_NE(TextOf("lbl_Status"), "Applied.");
    EXPECT_EQ(Resolve<ILeaderboardService>(), board);

    // A reboot disposes both and brings the real board back.
    Send(RebootCommand{});
    WaitForGame();
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayFabLeaderboardService>(Resolve<ILeaderboardService>()));
}

TEST_F(Hacks, AnAbTestGroupCanBeChosen)
{
    BootWithHacks();
    const auto testing = Resolve<AbTestingService>();
    const AbTestConfigJson* test = nullptr;
    // Looks for an active test with at least two groups, so that there can be a group the player
    // is not in. The pointer refers to the service's own table and is used only while that service
    // is held.
    for (const auto& [id, config] : testing->AbTestConfigs())
        if (config.IsActive && config.TestGroups.size() > 1)
            test = &config;
    ASSERT_TRUE(test);
    std::string other;
    for (const AbTestGroupJson& group : test->TestGroups)
        if (!testing->IsTestGroupMember(test->Id, group.GroupId, false))
            other = group.GroupId;

    Tap("btn_Hacks");
    Advance(0.5);
    Tap("tgl_AbTest");
    Advance(0.5);
    Tap("\"" + other + "\"");
    EXPECT_TRUE(testing->IsTestGroupMember(test->Id, other, false));
    // A second tap on the same group takes the choice back.
    Tap("\"" + other + "\"");
    EXPECT_FALSE(testing->IsTestGroupMember(test->Id, other, false));
}

TEST_F(Hacks, TheFreeCapsuleCycleMovesOnAndTheStockStays)
{
    BootWithHacks();
    auto& gacha = *Resolve<GachaService>();
    // Past the scripted capsules of a new player.
    while (gacha.FreeGacha.Value()->Type == GachaType::Scripted)
        Invoke("Free Capsule Index +1");
    const int stock = Model().AvailableFreeGachaCapsules.Value();
    const int length = static_cast<int>(Resolve<BalanceModel>()->GachaFreeCycle->Cycle.size());
    const int before = Model().Flags.ValueOr("gacha_free", 0);
    Invoke("Free Capsule Index +10");
    // Nine steps by hand, the tenth by taking the capsule; past the end the cycle starts again.
    const int moved = before + 9 > length ? 0 : before + 9;
    EXPECT_EQ(Model().Flags.ValueOr("gacha_free", 0), moved + 1 < length ? moved + 1 : 0);
    // The cheat takes a capsule on its last step, yet the number of capsules the player has must
    // be the same afterwards.
    EXPECT_EQ(Model().AvailableFreeGachaCapsules.Value(), stock);
}

TEST(FrameRate, TheCounterIsSmoothedAndChangesTwiceASecond)
{
    FPSDisplay display;
    int changes = 0;
    for (int frame = 0; frame < 100; ++frame)
        changes += display.Sample(0.02f);
    // 100 frames of 0.02 seconds make two seconds, and two changes a second make four.
    EXPECT_EQ(changes, 4);
    EXPECT_NEAR(display.Fps(), 50, 1);
    for (int frame = 0; frame < 10; ++frame)
        display.Sample(0.1f);
    // One second of frames at 10 a second pulls the number down from 50 but not all the way, which
    // shows the smoothing.
    EXPECT_GT(display.Fps(), 10);
    EXPECT_LT(display.Fps(), 50);
}

} // namespace
} // namespace Tovrik
