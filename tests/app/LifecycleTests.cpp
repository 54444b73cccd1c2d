/*
 * Checks what survives when a game is rebooted, reset, restored from another account or started
 * anew. Most tests begin with a saved game of 4321 gold, a figure that tells it from a new game,
 * and send a lifecycle command through the running game. They then wait for the loading screen and
 * the next game, or for the quit, and look at the gold, the local preferences and the player's
 * data at the backend. Anything resolved before a reboot belongs to the old game, so the tests
 * resolve it again afterwards.
 */
#include "app/GameRoot.h"
#include "core/NumberFormat.h"
#include "economy/views/GeneratorParticlePresenter.h"
#include "events/leaderboard/PlayFabLeaderboardService.h"
#include "events/specops/SpecOpsService.h"
#include "model/UniverseModel.h"
#include "model/events/LteCommands.h"
#include "model/events/LteModel.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "model/store/StoreItemData.h"
#include "platform/account/GooglePlayIdentitySource.h"
#include "platform/assets/IAssetBundleService.h"
#include "platform/backend/IPlayFabWrapper.h"
#include "platform/store/IPlatformStore.h"
#include "rewards/grant/ConsumeInventoryCommand.h"
#include "runtime/MessageBroker.h"
#include "standins/signin/RecoveryCodeSignIn.h"
#include "store/offers/StoreOfferService.h"
#include "support/GameFixture.h"
#include "ui/localization/LocalizationService.h"
#include "ui/navigation/INavigationService.h"

namespace Tovrik {
namespace {

using namespace ::testing;
using namespace PreferenceKeys;
using ResetFlags = HardResetCommand::ResetFlags;

class Lifecycle : public GameFixture {
protected:
    void SetUp() override
    {
        Boot();
        // Read before the gold is changed: the reset tests compare with it to recognise a new
        // game.
        startingGold = Gold().Value();
        Gold().Set(4321);
        Save();
    }

    static ResourceOnHandQuantity& Gold() { return *Model().Resources->ById("gold"); }
    static IdentitySourcePtr Identity()
    {
        return Resolve<IPlatformAccount>()->GetExtension<GooglePlayIdentitySource>();
    }

    /// Puts a pile of 100 gold in the player's inventory at the backend, and reads that inventory back.
    std::shared_ptr<GetUserInventoryResult> GrantAGoldPile()
    {
        Operator().GrantItem(PlayerId(), StoreItemData::GetPrefix() + "gold_pile", 1);
        // Stays null until the backend answers. The answer is copied because the callback gets it
        // by reference.
        std::shared_ptr<GetUserInventoryResult> holdings;
        Resolve<IPlayFabWrapper>()->GetUserInventory([&](const GetUserInventoryResult& result) {
            holdings = std::make_shared<GetUserInventoryResult>(result);
        });
        WaitUntil([&] { return holdings != nullptr; });
        return holdings;
    }

    void Reboot(RebootFlags flags)
    {
        Send(RebootCommand{flags});
        // The old game is still up when the command returns, so waiting for the game at once could
        // be satisfied by the one about to go. The loading screen marks the change.
        WaitUntil([this] { return IsShown("Loading"); });
        WaitForGame();
    }

    double startingGold = 0;
};

TEST_F(Lifecycle, ARebootFreesTheOldGameAndOnlyAHardOneSignsInAgain)
{
    for (const RebootFlags flags : {RebootFlags::None, RebootFlags::Hard}) {
        // Weak pointers, so that the test does not itself keep the old game alive. One that has
        // not expired after the reboot shows that something still holds the object.
        const std::weak_ptr saves = Resolve<ISaveService>();
        const std::weak_ptr model = Resolve<GameModel>();
        const std::weak_ptr bundles = Resolve<IAssetBundleService>();
        const std::weak_ptr store = Resolve<IPlatformStore>();
        const std::weak_ptr particles = Resolve<YieldParticlePool>();
        // Held strongly, unlike the others: while this pointer lives no new account can get the
        // same address, so the comparison below is reliable. A soft reboot must keep the object
        // and a hard one replace it.
        const auto account = Resolve<IPlatformAccount>();
        Reboot(flags);
        EXPECT_TRUE(saves.expired());
        EXPECT_TRUE(model.expired());
        EXPECT_TRUE(bundles.expired());
        EXPECT_TRUE(store.expired());
        EXPECT_TRUE(particles.expired());
        EXPECT_EQ(Resolve<IPlatformAccount>() == account, flags == RebootFlags::None);
        EXPECT_EQ(Gold().Value(), 4321);
    }
}

TEST_F(Lifecycle, AHardRebootLetsTheCloudSaveOnItsWayArrive)
{
    const auto cloudSave = [] { return Operator().UserData(PlayerId(), "gameModel"); };
    const auto before = cloudSave();
    Gold().Set(9876);
    Resolve<ISaveService>()->Save();
    // Without a save still running at this point the test would prove nothing about one on its
    // way.
    ASSERT_TRUE(Resolve<ISaveService>()->IsSaving());
    Reboot(RebootFlags::Hard);
    EXPECT_NE(cloudSave(), before);
    EXPECT_EQ(Gold().Value(), 9876);
}

TEST_F(Lifecycle, AnItemConsumedAsARebootBeginsIsPaidAndKeptOnce)
{
    for (const RebootFlags flags : {RebootFlags::None, RebootFlags::Hard}) {
        SCOPED_TRACE(flags == RebootFlags::Hard ? "hard" : "soft");
        // Read anew in each round, as the gold adds up: 4321 becomes 4421 after the soft reboot
        // and 4521 after the hard one.
        const double before = Gold().Value();
        const std::shared_ptr<GetUserInventoryResult> holdings = GrantAGoldPile();

        // The backend takes the item as the reboot begins; its answer is the only record of the pile.
        Send(ConsumePlayFabInventoryAndGrantRewardsCommand{.UseThisInventoryInsteadOfRetrievingFromPlayFab =
                                                               holdings});
        Reboot(flags);
        EXPECT_EQ(Gold().Value(), before + 100);

        // A kill gives the game no chance to save, so the pile must already be stored. The boot
        // would also show a second payment if the item were still waiting in the inventory.
        Kill();
        Boot();
        Advance(1);
        EXPECT_EQ(Gold().Value(), before + 100);
    }
}

TEST_F(Lifecycle, NothingIsTakenFromTheBackendOnceTheGameCanNoLongerSaveIt)
{
    for (const RebootFlags flags : {RebootFlags::None, RebootFlags::Hard}) {
        SCOPED_TRACE(flags == RebootFlags::Hard ? "hard" : "soft");
        const double before = Gold().Value();
        const std::shared_ptr<GetUserInventoryResult> holdings = GrantAGoldPile();

        // As a purchase completing in the last frame of the old game would ask.
        Send(RebootCommand{flags});
        // From here on the old game refuses to save, though it still takes commands. A pile
        // consumed now would be gone from the backend with no record of it in the game.
        WaitUntil([] { return Resolve<ISaveService>()->IsRebooting(); });
        Send(ConsumePlayFabInventoryAndGrantRewardsCommand{.UseThisInventoryInsteadOfRetrievingFromPlayFab =
                                                               holdings});
        WaitForGame();
        // The item waits in the inventory for the next start, which pays it once.
        for (int start = 0; start < 2; ++start) {
            Kill();
            Boot();
            Advance(1);
            // With 4321 before, both starts must show 4421: the first has paid the pile, and the
            // second must not pay it again.
            EXPECT_EQ(Gold().Value(), before + 100);
        }
    }
}

TEST_F(Lifecycle, ASaveAskedForWhileAGameStartsWaitsUntilItHasLoaded)
{
    // The local save is ahead of the cloud's, and a game that has not loaded it yet must not overwrite it.
    Gold().Set(5555);
    // Saved locally and not to the cloud, so that the two copies differ and loading the wrong one
    // shows in the gold.
    Save(SaveLocation::Local);
    const auto voyage = std::make_shared<LteModel>();
    voyage->Id = "evt_2026_01_05";
    // Asks at three points of the start, as what has been set up by then differs from frame to
    // frame.
    for (const int frame : {0, 5, 20}) {
        SCOPED_TRACE(Format("asked at frame {0} of the start", frame));
        Kill();
        Launch();
        Step(frame);
        ASSERT_TRUE(IsShown("Loading"));
        Send(SetLteCommand{voyage, true, false});
        Step(5);
        // Kills the game five frames after the request. Had the save run on the unloaded game, the
        // next boot would find its gold in place of 5555.
        Kill();
        Boot();
        EXPECT_EQ(Gold().Value(), 5555);
    }

    bool saved = false;
    Kill();
    Launch();
    Resolve<ISaveService>()->Save([&] { saved = true; }, SaveLocation::Local);
    // The request is neither refused nor run at once: its callback comes after the game has
    // loaded, and the gold must still be that of the local save.
    EXPECT_FALSE(saved);
    WaitForGame();
    WaitUntil([&] { return saved; });
    EXPECT_EQ(Gold().Value(), 5555);
}

TEST_F(Lifecycle, ServicesKnownByInterfaceAndClassAreOneObject)
{
    // Compares addresses. Two objects would each keep their own state, and a change made through
    // the class would not be seen through the interface.
    EXPECT_EQ(Resolve<IStoreOfferService>().get(), Resolve<StoreOfferService>().get());
    EXPECT_EQ(Resolve<ISpecOpsService>().get(), Resolve<SpecOpsService>().get());
    EXPECT_EQ(Resolve<ILeaderboardService>().get(), Resolve<PlayFabLeaderboardService>().get());
}

TEST_F(Lifecycle, OverlappingRebootsWaitForTheRunningSaveAndHappenOnce)
{
    std::vector<std::string> order;
    const auto listening = MessageBroker::Default()->Receive<RebootStartedEvent>().Subscribe(
        [&](const RebootStartedEvent& event) {
            order.push_back(event.Flags == RebootFlags::Hard ? "hard" : "soft");
        });
    Resolve<ISaveService>()->Save([&] { order.push_back("saved"); });
    Send(RebootCommand{RebootFlags::Hard});
    // The second request comes while the first still waits for the save. It must not start a
    // reboot of its own or soften the first, so one event arrives and it is the hard one.
    Reboot(RebootFlags::None);
    EXPECT_THAT(order, ElementsAre("saved", "hard"));
}

TEST_F(Lifecycle, AHardResetTakesOnlyWhatItIsToldTo)
{
    // Names one part of the data and one place: the evergreen game goes from the local
    // preferences, while the shared model and the cloud copy stay.
    Send(HardResetCommand{HardResetEvent::EType::Manual, ResetFlags::Evergreen, SaveLocation::Local, {}});
    WaitUntil(Application::HasQuit);
    EXPECT_FALSE(Preferences::HasKey(GAME_MODEL));
    EXPECT_TRUE(Preferences::HasKey(SHARED_GAME_MODEL));
    EXPECT_TRUE(Operator().UserData(PlayerId(), GAME_MODEL));
}

TEST_F(Lifecycle, AHardResetNeedsAYesAndThenLeavesANewGame)
{
    int cancelled = 0;
    const HardResetConfirmCommand ask{HardResetEvent::EType::Manual, ResetFlags::All, [&] { ++cancelled; }};
    // Switched on beforehand, so that the check after the refusal shows that the question left the
    // navigation tracking as it found it.
    Resolve<INavigationService>()->SetTrackingEnabled(true);
    Send(ask);
    WaitFor("QuestionModal");
    Tap("QuestionModal/btn_Close");
    Advance(1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(Resolve<INavigationService>()->IsTracking());
    EXPECT_TRUE(Preferences::HasKey(GAME_MODEL));

    Send(ask);
    WaitFor("QuestionModal");
    Tap("QuestionModal/btn_Yes");
    // Going to the background while the wipe is on its way must not write the game back.
    game->Engine().Sleep(TimeSpan::FromSeconds(1));
    WaitUntil(Application::HasQuit);
    Kill();
    Boot();
    EXPECT_EQ(Gold().Value(), startingGold);
}

TEST_F(Lifecycle, AnOperatorCanDemandAReset)
{
    Operator().SetReadOnlyData(PlayerId(), "hardReset", "True");
    Quit();
    // Launched without waiting for the game, because a popup takes its place and the game does not
    // come up until the reset is done.
    Launch();
    WaitFor("PopupModal");
    EXPECT_FALSE(IsShown("Game"));
    Tap("btn_Action");
    WaitUntil(Application::HasQuit);
    Kill();
    Boot();
    EXPECT_EQ(Gold().Value(), startingGold);
}

TEST_F(Lifecycle, AFailedRestoreLeavesTheGameAsItWas)
{
    // A newly generated code is linked to no account, so the restore has nothing to find and must
    // take the failure path.
    Resolve<RecoveryCodeSignIn>()->ChooseIdentity(RecoveryCode::Generate());
    bool failed = false;
    Send(RestoreAccountDataCommand{[] { ADD_FAILURE(); }, [&](const PlayFabError&) { failed = true; },
                                   Identity()});
    WaitUntil([&] { return failed; });
    EXPECT_TRUE(Preferences::HasKey(GAME_MODEL));
    // A restore that failed must not leave the save service in its rebooting state, in which the
    // game could no longer be saved.
    EXPECT_FALSE(Resolve<ISaveService>()->IsRebooting());
    // The failure was provoked, so the problems it reported are taken away here.
    TakeProblems();
}

TEST_F(Lifecycle, RestoringDuringAnEventBringsTheOtherAccountsGameAndNothingOverwritesIt)
{
    const RecoveryCode code = RecoveryCode::Generate();
    const std::string owner = PlayerId();
    Resolve<RecoveryCodeSignIn>()->ChooseIdentity(code);
    Resolve<IPlatformAccount>()->LinkAccountRecoveryOption(Identity(), false, {}, {});
    WaitUntil([] { return Identity()->IsLinked().Value(); });
    // A mark in the owner's game. Finding it at the end proves that this very game came back, and
    // not just one with the same gold.
    Model().Flags.Set("owner", 1);
    Quit();

    // Another device on the same backend, further along in saves and away on a voyage.
    for (const char* file : {"device-id", "preferences.sqlite"})
        std::filesystem::remove(Folders::Data() / file);
    // With the device id and the preferences gone, this boot signs in as a different player, which
    // the assertion on the player id confirms.
    Boot();
    // The other device plays in this folder, whose files look lost to the game: it says so, as it would here.
    for (const std::string& problem : TakeProblems())
        EXPECT_THAT(problem, HasSubstr("missing"));
    WaitFor("PopupModal");
    Tap("PopupModal/btn_Action");
    WaitUntil([this] { return !IsShown("PopupModal"); });
    ASSERT_NE(PlayerId(), owner);
    // Puts this device's save versions far ahead of the owner's. The restored game must win all
    // the same, although a plain comparison of versions would favour this one.
    Model().SaveVersion = Model().SharedSaveVersion = 1000;
    Save();
    auto voyage = std::make_shared<LteModel>();
    voyage->Id = "voyage";
    voyage->BalanceId = voyage->ThemeId = "polar";
    // Ends a day from now, so that the voyage is still running when the reboot looks for it.
    voyage->EndTime = Clock::UtcNow() + TimeSpan::FromSeconds(86400);
    UniverseModel::Instance()->ActiveLte = voyage;
    Reboot(RebootFlags::None);
    ASSERT_EQ(Model().BalanceType, BalanceType::Lte);

    Resolve<RecoveryCodeSignIn>()->ChooseIdentity(code);
    Send(RestoreAccountDataCommand{[] { Send(RebootCommand{RebootFlags::Hard}); }, {}, Identity()});
    // Asks for a save after each frame until the loading screen shows, the worst case for the
    // restored data. The old service is captured, since resolving it later could give the next
    // game's.
    probe->AfterFrame = [saves = Resolve<ISaveService>()] { saves->Save(); };
    WaitUntil([this] { return IsShown("Loading"); });
    // Ends the requests and lets go of the old save service, which the callback kept alive.
    probe->AfterFrame = {};
    WaitForGame();
    // Another full start: had one of those saves overwritten the restored game, it would show now
    // at the latest.
    Restart();

    EXPECT_EQ(PlayerId(), owner);
    EXPECT_EQ(Gold().Value(), 4321);
    EXPECT_EQ(Model().Flags.ValueOr("owner"), 1);
}

TEST_F(Lifecycle, OnlyTheFirstSetUpOfAnInstallOrAnUpdateFindsANewVersion)
{
    EXPECT_TRUE(GameRoot::GameVersionChanged());
    EXPECT_EQ(Preferences::GetString(GAME_VERSION), Application::Version());
    // The first boot has stored the current version, so the next set-up finds nothing new, even
    // within the same run.
    Reboot(RebootFlags::None);
    EXPECT_FALSE(GameRoot::GameVersionChanged());

    // Plays an update by storing another version than the application's. The restart must notice
    // it and store the current one, so that the restart after that finds no change.
    Preferences::SetString(GAME_VERSION, "0.9.0");
    Restart();
    EXPECT_TRUE(GameRoot::GameVersionChanged());
    EXPECT_EQ(Preferences::GetString(GAME_VERSION), Application::Version());
    Restart();
    EXPECT_FALSE(GameRoot::GameVersionChanged());
}

// Does not boot in its set-up, so that a test can change the options that the start reads.
class FreshInstall : public GameFixture {};

TEST_F(FreshInstall, SpeaksTheDevicesLanguageAndWritesNumbersAsItDoes)
{
    options.Engine.Language = SystemLanguage::German;
    Boot();
    EXPECT_EQ(LocalizationService::Instance()->CurrentLanguage(), SystemLanguage::German);
    EXPECT_EQ(NumberFormat::GetCultureInfo().Name, "de-DE");
}

} // namespace
} // namespace Tovrik
