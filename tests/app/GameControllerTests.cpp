/*
 * Boots the complete game and checks when play is saved, when a save reaches the cloud, and that
 * quits, sleeps, signals and reboots lose nothing. Time is driven by hand: the tests skip seconds
 * or frames and then compare counters, the save version or the player's cloud data with what they
 * read before. Tests of a hanging cloud put a silent network in place, change the turnips after a
 * save has begun, kill the game and boot it again to see what was kept. The silent network lives
 * in an inner block where a second boot follows, so that it is gone by then.
 */
#include "core/ReplayBroker.h"
#include "economy/views/TradeGalleryView.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "support/FakeHttp.h"
#include "support/GameFixture.h"
#include "ui/navigation/INavigationService.h"
#include "ui/navigation/SmallModals.h"

#include <csignal>

namespace Tovrik {
namespace {

/// The whole game, in which the ferry brings one crew each second.
class RunningGame : public GameFixture {
protected:
    void SetUp() override { Boot(); }

    static double Crew() { return Model().Resources->ById("comrade")->Value(); }
    static ResourceOnHandQuantity& Turnips() { return *Model().Resources->ById("turnip"); }
    static auto CloudSave() { return Operator().UserData(PlayerId(), "gameModel"); }
    // Waits for a running save to end first, since it could replace the cloud copy just after it
    // was read.
    auto CloudSaveOnceStored()
    {
        WaitUntil([] { return !Resolve<ISaveService>()->IsSaving(); });
        return CloudSave();
    }

    void Skip(double seconds) { probe->Advance(TimeSpan::FromSeconds(seconds), TimeSpan::FromSeconds(1)); }
    void Touch() { probe->TapAt({0, 666}); }
    void Escape()
    {
        probe->PressKeys({KeyCode::Escape});
        Advance(0.6);
    }
};

TEST_F(RunningGame, SavesEachMinuteAndReachesTheCloudOnlyAfterATouch)
{
    const auto before = CloudSaveOnceStored();
    const std::uint32_t version = Model().SaveVersion;
    Skip(600);
    // One save a minute: 600 seconds make 10 versions.
    EXPECT_EQ(Model().SaveVersion - version, 10u);
    EXPECT_EQ(CloudSaveOnceStored(), before);

    Touch();
    Skip(60);
    const auto first = CloudSaveOnceStored();
    EXPECT_NE(first, before);

    Touch();
    Skip(60);
    // The touch alone is not enough: 60 seconds after the first upload the cloud copy is
    // unchanged, and 120 seconds later it has moved on.
    EXPECT_EQ(CloudSaveOnceStored(), first) << "too soon after the last";
    Skip(120);
    EXPECT_NE(CloudSaveOnceStored(), first);
}

TEST_F(RunningGame, CreditsEachCompletionOnceAfterFiveReboots)
{
    for (int reboot = 0; reboot < 5; ++reboot) {
        Send(RebootCommand{});
        WaitForGame();
    }
    const double before = Crew();
    Skip(20);
    // One crew a second gives exactly 20. Anything left running by one of the five earlier games
    // would credit more.
    EXPECT_EQ(Crew() - before, 20);
}

TEST_F(RunningGame, PaysForTheTimeAwayHoweverItWasSpent)
{
    // The slack covers the seconds that loading takes.
    double before = Crew();
    Restart(TimeSpan::FromHours(8));
    EXPECT_NEAR(Crew() - before, 8 * 3600, 5) << "closed";

    before = Crew();
    // This sleep is credited in the running game, so half a second is enough. The hour below ends
    // in a reboot and must wait for the game.
    game->Engine().Sleep(TimeSpan::FromMinutes(10));
    Advance(0.5);
    EXPECT_NEAR(Crew() - before, 600, 2) << "a short sleep";

    before = Crew();
    game->Engine().Sleep(TimeSpan::FromHours(1));
    WaitForGame();
    EXPECT_NEAR(Crew() - before, 3600, 5) << "a long sleep, which reboots";
}

TEST_F(RunningGame, AQuitWaitsForTheCloudSave)
{
    const auto before = CloudSave();
    Application::Quit();
    WaitUntil(Application::HasQuit);
    EXPECT_NE(CloudSave(), before);
}

TEST_F(RunningGame, AQuitKeepsWhatWasPlayedWhileACloudSaveHangs)
{
    {
        FakeHttp silentNetwork;
        probe->WaitsForRequests = false;
        Resolve<ISaveService>()->Save();
        Advance(1);
        // Set after the save began, so the hanging save cannot be what brings 4321 back.
        Turnips().Set(4321);
        Application::Quit();
        Advance(9);
        EXPECT_FALSE(Application::HasQuit());
        EXPECT_TRUE(IsShown("LoadingModal"));
        // The quit gives up on the cloud between 9 and 10.1 seconds after it was asked for.
        Advance(1.1);
        EXPECT_TRUE(Application::HasQuit());
        Kill();
    }
    Boot();
    EXPECT_EQ(Turnips().Value(), 4321);
}

// A game sent to the background may be killed there without another word.
TEST_F(RunningGame, GoingToTheBackgroundKeepsWhatWasPlayedWhileACloudSaveHangs)
{
    {
        FakeHttp silentNetwork;
        probe->WaitsForRequests = false;
        Resolve<ISaveService>()->Save();
        Advance(1);
        Turnips().Set(4321);
        game->Engine().Sleep(TimeSpan::FromSeconds(5));
        // No frame runs between the sleep and the kill, so going to the background must itself
        // have written the turnips.
        Kill();
    }
    Boot();
    EXPECT_EQ(Turnips().Value(), 4321);
}

// A tutorial that keeps the player in the store must not hide the wait of a quit.
TEST_F(RunningGame, AQuitShowsItsSaveWhileATutorialAllowsOnlyTheStore)
{
    FakeHttp silentNetwork;
    probe->WaitsForRequests = false;
    const auto navigation = Resolve<INavigationService>();
    navigation->EnableAndAddToTracking(Template::Require("Prefabs/Store/Store"));
    EXPECT_FALSE(navigation->CreateModal("Prefabs/Modals/PopupModal")) << "the tutorial's limit holds";
    Application::Quit();
    Advance(1);
    EXPECT_TRUE(IsShown("LoadingModal"));
    // With the second above this makes 10.1, past the limit of a quit's wait.
    Advance(9.1);
    EXPECT_TRUE(Application::HasQuit());
    Kill();
}

// The system ends the game as a logout does, whatever the game is doing: nobody waits for the cloud, and the
// play is kept.
TEST_F(RunningGame, AShutdownSignalSavesOnceAndQuitsWhileASaveOrARebootRuns)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        for (const bool reboots : {false, true}) {
            SCOPED_TRACE(std::to_string(signal) + (reboots ? ", a reboot" : ", a save"));
            {
                FakeHttp silentNetwork;
                probe->WaitsForRequests = false;
                Resolve<ISaveService>()->Save();
                Advance(1);
                // The reboot waits for the cloud's answer.
                if (reboots)
                    Send(RebootCommand{});
                Step();
                Turnips().Set(4321);
                std::raise(signal);
                Step();
                EXPECT_TRUE(Application::HasQuit());
                Kill();
            }
            Boot();
            EXPECT_EQ(Turnips().Value(), 4321);
            // Clears the value, so that the next of the six rounds cannot pass on what this one
            // left.
            Turnips().Set(0);
        }
    }
}

TEST_F(RunningGame, SavesNothingOnceAHardResetIsUnderWay)
{
    const std::uint32_t version = Model().SaveVersion;
    ReplayBroker::Default()->Publish(HardResetEvent{HardResetEvent::EType::Manual});
    // Goes past the minute at which a save would fall due; the sleep and the quit below are two
    // more occasions to save.
    Skip(61);
    game->Engine().Sleep(TimeSpan::FromSeconds(5));
    Application::Quit();
    Step();
    EXPECT_TRUE(Application::HasQuit());
    EXPECT_EQ(Model().SaveVersion, version);
}

TEST_F(RunningGame, RevokesTheOldInventoryAtTheFirstStart)
{
    WaitUntil([] { return Model().Flags.ValueOr("old.inventory.consumed") == 1; });
}

TEST_F(RunningGame, EscapeClosesTheModalThenTheWindowThenAsksToLeave)
{
    const auto navigation = Resolve<INavigationService>();
    // The window goes first and the modal on top, so that three Escapes peel off one layer each.
    navigation->CreateWindow(Template::Require(TradeGalleryView::TEMPLATE_PATH), false);
    Advance(0.6);
    navigation->CreateModal<TimeHackRewardModal>();
    Advance(0.6);

    Escape();
    EXPECT_FALSE(navigation->ModalOpen());
    EXPECT_TRUE(navigation->WindowOpen());
    Escape();
    EXPECT_TRUE(navigation->IsOnRoot().Value());
    Escape();
    Tap("LeaveGameConfirmationModal/btn_Leave");
    WaitUntil(Application::HasQuit);
}

} // namespace
} // namespace Tovrik
