/*
 * Tests moving a game between devices with a recovery code. SetUp links a code to the first
 * device's game and leaves a second device running with a game of its own; a device here is a data
 * directory. Entering the code there raises a conflict, which btn_Yes settles by taking the code's
 * game and btn_No, once confirmed, by moving the code to the running game. Amounts of gold and
 * player ids tell which game is in play. Shared scenarios run both on an embedded backend and on
 * the backend program.
 */
#include "engine/widgets/TextField.h"
#include "events/ILteStateService.h"
#include "guidance/settings/OptionsModal.h"
#include "model/BalanceModel.h"
#include "model/UniverseModel.h"
#include "model/events/LteCommands.h"
#include "model/progression/RankModel.h"
#include "standins/signin/RecoveryCodeSignIn.h"
#include "support/BackendFixture.h"
#include "support/BackendProgram.h"
#include "support/GameFixture.h"

namespace Tovrik {
namespace {

/// Two devices on one backend. The first has linked a code and has 111 gold; the second, with 222, is
/// running.
struct Linking : GameFixture {
    void SetUp() override
    {
        // Asked for in SetUp, not in a constructor, so that a derived fixture's override is the
        // one that runs.
        options.BackendUrl = BackendUrl();
        BootWithGold(111);
        firstPlayer = PlayerId();
        OpenChooser();
        code = TextOf("txt_NewCode");
        Tap("btn_UseNew");
        WaitFor("go_LinkedText");
        Quit();

        options.Engine.DataDirectory = secondDevice.Path();
        BootWithGold(222);
    }

    virtual std::string BackendUrl() { return backend.Url(); }

    void BootWithGold(double gold)
    {
        Boot();
        // Adds the difference, so the balance ends at `gold` whatever the game starts with: from
        // 100, a wish for 111 adds 11.
        Model().Resources->ById("gold")->Add(gold - Gold());
    }
    void OpenRow()
    {
        Resolve<INavigationService>()->CreateModal<OptionsModal>();
        Advance(0.4);
        probe->Wheel("list_Settings", -30);
        Advance(0.6);
    }
    void OpenChooser()
    {
        OpenRow();
        Tap("btn_Link");
        WaitFor("RecoveryCodeModal");
    }
    void Enter(const std::string& text)
    {
        probe->Find("inp_Code")->Require<TextField>()->SetText(text);
        Tap("btn_UseEntered");
    }
    void MeetTheConflict()
    {
        OpenChooser();
        Enter(code);
        WaitFor("QuestionModal");
        // The conflict also logs an error, which is expected here.
        EXPECT_THAT(TakeProblems(), ::testing::ElementsAre(::testing::HasSubstr("threw error")));
    }
    void Answer(const char* button)
    {
        Tap(button);
        Advance(0.6);
    }
    /// The second device is on a voyage when it restores the first one's game.
    void RestoreDuringAVoyage()
    {
        Model().Rank.Set(Resolve<RankCollection>()->Get(6));
        Restart();
        Send(SetLteCommand{Resolve<ILteStateService>()->MonitoredLte().Value(), true, true});
        WaitUntil([] { return !UniverseModel::Instance()->ActiveBalance->IsEvergreen; });
        WaitForGame();

        MeetTheConflict();
        Answer("btn_Yes");
        WaitForGame();
        // The checks run once right after the restore and once after a restart, which shows that
        // the result was stored. Rank 1 belongs to the first game; the second had been set to 6.
        for (int start = 0; start < 2; ++start, Restart()) {
            EXPECT_EQ(PlayerId(), firstPlayer);
            EXPECT_TRUE(UniverseModel::Instance()->ActiveBalance->IsEvergreen);
            EXPECT_EQ(Gold(), 111);
            EXPECT_EQ(Model().Rank.Value()->Rank, 1);
            EXPECT_EQ(Resolve<RecoveryCodeSignIn>()->Identity(), RecoveryCode::Parse(code));
        }
    }
    /// The second device keeps its own game under the code; a third one then restores that game.
    void OverwriteAndRestoreOnAThirdDevice()
    {
        const std::string secondPlayer = PlayerId();
        MeetTheConflict();
        Answer("btn_No");
        // Closing the confirmation leads back to the question, so btn_No can be pressed again and
        // this time confirmed.
        Answer("ConfirmationPopupModal/btn_Close");
        Answer("btn_No");
        Answer("ConfirmationPopupModal/btn_Action");
        EXPECT_TRUE(IsShown("go_LinkedText"));
        EXPECT_FALSE(IsShown("LoadingModal"));
        Kill();

        const TemporaryFolder thirdDevice;
        options.Engine.DataDirectory = thirdDevice.Path();
        // Booted without a gift of gold: the 222 checked below has to come from the restored game.
        Boot();
        MeetTheConflict();
        Answer("btn_Yes");
        WaitForGame();
        EXPECT_EQ(PlayerId(), secondPlayer);
        EXPECT_EQ(Gold(), 222);

        OpenRow();
        // On a linked game the same button removes the link.
        Answer("btn_Link");
        EXPECT_FALSE(IsShown("go_LinkedText"));
        EXPECT_FALSE(Resolve<RecoveryCodeSignIn>()->IsAuthenticated());
        // The game must stop before thirdDevice, its data directory, is deleted at the end of this
        // function.
        Kill();
    }
    static double Gold() { return Model().Resources->ById("gold")->Value(); }

    EmbeddedBackend backend{*options.Engine.SteppedFrom};
    TemporaryFolder secondDevice;
    std::string firstPlayer;
    std::string code;
};

TEST_F(Linking, RestoringDuringAVoyageContinuesTheOtherGame)
{
    RestoreDuringAVoyage();
}

TEST_F(Linking, OverwritingMovesTheCodeToThisGame)
{
    OverwriteAndRestoreOnAThirdDevice();
}

TEST_F(Linking, ACodeThatWasNotLinkedIsNotStored)
{
    OpenChooser();
    // One character short, the code is turned down as a mistake.
    Enter(code.substr(1));
    EXPECT_TRUE(IsShown("txt_Mistake"));
    Enter(code);
    // The question is left unanswered, so after the restart the code must not be linked.
    WaitFor("QuestionModal");
    Restart();
    EXPECT_FALSE(Resolve<RecoveryCodeSignIn>()->IsAuthenticated());
    EXPECT_EQ(Gold(), 222);

    OpenChooser();
    // With the backend gone, a new code cannot be linked, and the sign-in must not keep it either.
    backend.Stop();
    Tap("btn_UseNew");
    WaitFor("\"Not linked\"");
    EXPECT_FALSE(IsShown("LoadingModal"));
    EXPECT_FALSE(Resolve<RecoveryCodeSignIn>()->IsAuthenticated());
    TakeProblems();
}

TEST_F(Linking, ALinkThatIsNeverAnsweredClosesTheLoadingModal)
{
    OpenChooser();
    const Vector2 button = probe->Reach("btn_UseNew");
    probe->PointerDown(button);
    probe->PointerUp(button);
    ASSERT_EQ(Resolve<INavigationService>()->CurrentModalName().Value(), "LoadingModal");
    // With the account disposed of, the link gets no answer, and the loading modal must close all
    // the same.
    Resolve<IPlatformAccount>()->Dispose();
    Advance(0.6);
    EXPECT_FALSE(IsShown("LoadingModal"));
}

TEST_F(Linking, ADeletionRequestIsAMailWithThePlayersId)
{
    OpenRow();
    Answer("btn_DeleteData");
    Answer("PopupModal/btn_Close");
    EXPECT_TRUE(openedUrls.empty());
    Answer("btn_DeleteData");
    Answer("PopupModal/btn_Action");
    ASSERT_EQ(openedUrls.size(), 1u);
    EXPECT_THAT(openedUrls[0], ::testing::StartsWith("mailto:?subject=Data%20Deletion%20Request&body=Hello"));
    EXPECT_THAT(openedUrls[0], ::testing::EndsWith("%20" + PlayerId()));
    EXPECT_FALSE(Preferences::HasKey(PreferenceKeys::PRIVACY_POLICY_ACCEPTED));
}

/// The same two devices on the backend that players run, `tovrik-backend serve`, with its own clock.
struct LinkingOnTheBackendProgram : Linking {
    std::string BackendUrl() override
    {
        // Starts the program on a data directory of its own and reads from it the port it listens
        // on. SetUp calls this once; a second call would replace the running program.
        program.emplace(TOVRIK_BACKEND_PROGRAM,
                        fmt::format("serve --data-dir '{}'", backendData.Path().string()));
        return fmt::format("http://127.0.0.1:{}/", program->ReadPort());
    }
    void TearDown() override
    {
        Linking::TearDown();
        // The game is torn down while its backend still runs; only then is the program stopped,
        // and it must exit with 0.
        EXPECT_EQ(program->Stop(SIGTERM), 0);
    }

    TemporaryFolder backendData;
    std::optional<BackendProgram> program;
};

TEST_F(LinkingOnTheBackendProgram, TheSecondDeviceRestoresAndPlaysOnTheFirstOnesGame)
{
    MeetTheConflict();
    Answer("btn_Yes");
    WaitForGame();
    EXPECT_EQ(PlayerId(), firstPlayer);
    EXPECT_EQ(Gold(), 111);
    Model().Resources->ById("gold")->Add(1);
    Restart();
    EXPECT_EQ(PlayerId(), firstPlayer);
    EXPECT_EQ(Gold(), 112);
    Quit();

    // The first device finds the game as the second one left it.
    options.Engine.DataDirectory = folder.Path();
    // This device was left with 111 gold, so the 112 must have come through the backend.
    Boot();
    EXPECT_EQ(PlayerId(), firstPlayer);
    EXPECT_EQ(Gold(), 112);
}

TEST_F(LinkingOnTheBackendProgram, OverwritingMovesTheCodeToTheSecondDevicesGame)
{
    OverwriteAndRestoreOnAThirdDevice();
}

TEST_F(LinkingOnTheBackendProgram, RestoringDuringAVoyageContinuesTheOtherGame)
{
    RestoreDuringAVoyage();
}

} // namespace
} // namespace Tovrik
