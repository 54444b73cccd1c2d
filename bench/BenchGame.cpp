/*
 * Starts the game inside the bench process, drives it frame by frame until it can be played, and
 * uses that to turn a player's folder into a late game. A BenchGame makes the game first and then
 * a probe on its engine, while the caller supplies the function that lets one frame pass, so the
 * same waiting code serves stepped and windowed runs. Services come from the current scene's
 * container, so code asks for them after WaitUntilPlayable has returned. PrepareLateGame runs the
 * game twice on one folder, the second run starting from what the first left there.
 */
#include "bench/BenchGame.h"

#include "core/ReplayBroker.h"
#include "data/loading/SceneRootLoading.h"
#include "data/save/ISaveService.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/economy/EconomyEvents.h"
#include "model/economy/GeneratorModel.h"
#include "model/economy/IndustryModel.h"
#include "model/economy/ResourceModel.h"
#include "model/guidance/GuidanceEvents.h"
#include "model/progression/RankModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/rewards/RewardCommands.h"
#include "runtime/MessageBroker.h"

#include <QtGui/QGuiApplication>
#include <QtQuick/QQuickWindow>

#include <fmt/chrono.h>

#include <ctime>

namespace Tovrik::Bench {
namespace {

// Counted in frames, not read from a clock: StepUntil multiplies it by 50, so a wait gives up
// after about 120 * 50 = 6000 frames.
constexpr double PATIENCE_SECONDS = 120;
/// Enough of each generator to unlock the next one in its industry, as a late player has.
constexpr double OWNED_GENERATORS = 100000;

// Only a stepped run changes the engine's own choices: no window, a fixed seed, and a clock that
// begins at the present UTC time in whole seconds.
LaunchOptions Launch(const BenchGame::Options& options)
{
    LaunchOptions launch;
    launch.Engine.DataDirectory = options.DataDirectory;
    launch.Engine.Width = WIDTH;
    launch.Engine.Height = HEIGHT;
    if (options.Stepped) {
        launch.Engine.Headless = true;
        launch.Engine.Seed = 1;
        // Today, so that the runs on the real clock that follow find a short time away.
        launch.Engine.SteppedFrom =
            DateTime::Parse(fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(std::time(nullptr))));
    }
    return launch;
}

// Tests `done` before each frame, so no frame runs when the condition already holds. `what` opens
// the message of the exception that ends a wait without success.
void StepUntil(const std::function<bool()>& done, const std::function<void()>& frame, const char* what)
{
    const double patience = PATIENCE_SECONDS;
    for (int frames = 0; !done(); ++frames) {
        if (frames > patience * 50)
            throw std::runtime_error(fmt::format("{} after {} s of frames", what, patience));
        frame();
    }
}

} // namespace

BenchGame::BenchGame(const Options& options)
{
    game.emplace(Launch(options));
    probe.emplace(game->Engine());
    probe->WaitsForRequests = options.Stepped;
    // Every frame, since a reboot makes the broker forget.
    bypass = Application::Updated().Subscribe([] { ReplayBroker::Default()->Publish(BypassFTUEEvent{}); });
}

BenchGame::~BenchGame()
{
    // The subscription goes first, so that no update publishes through it while the game is taken
    // down; the probe goes before the game whose engine it was made from.
    bypass.Dispose();
    probe.reset();
    game.reset();
}

// Searches Qt's list of top-level windows and takes the first Qt Quick one. On the offscreen
// platform a window can exist, but it counts as none.
QQuickWindow* BenchGame::Window() const
{
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(window);
            quick && QGuiApplication::platformName() != "offscreen")
            return quick;
    return nullptr;
}

bool BenchGame::IsPlayable()
{
    const std::string scene = SceneRootLoading::GAME_SCENE_PATH;
    // The order matters: the save service is resolved only once the game scene is the sole one
    // loaded and has roots.
    return Scenes::Loaded() == std::vector{scene} && !Scenes::Roots(scene).empty() &&
           !Get<ISaveService>()->IsRebooting();
}

void BenchGame::WaitUntilPlayable(const std::function<void()>& frame)
{
    const auto asksConsent = [this] { return !probe->FindAll("PrivacyPolicyModal").empty(); };
    // The consent modal can appear before the game is playable and hold it up, so either one ends
    // this first wait.
    StepUntil([&] { return IsPlayable() || asksConsent(); }, frame, "the game has not loaded");
    if (asksConsent()) {
        for (int i = 0; i < 50; ++i)
            frame();
        probe->Wheel("scroll_PrivacyPolicy", -30);
        for (int i = 0; i < 50; ++i)
            frame();
        probe->Tap("btn_Accept");
    }
    // After consent the loading may still have to finish; without the modal this returns at once.
    StepUntil(IsPlayable, frame, "the game has not loaded");
}

void BenchGame::Quit(const std::function<void()>& frame)
{
    Application::Quit();
    // The request alone does not end the game, so frames go on until the engine reports that it
    // has quit.
    StepUntil(Application::HasQuit, frame, "the game has not quit");
}

void PrepareLateGame(const std::filesystem::path& dataDirectory)
{
    // The last rank first: its unlocks, and the industries that they open, come with the next start.
    {
        BenchGame run({.DataDirectory = dataDirectory, .Stepped = true});
        const auto frame = [&] { run.Finger().Step(); };
        run.WaitUntilPlayable(frame);
        const auto& ranks = *BenchGame::Get<RankCollection>();
        // Compares by the Rank field, not by position in the collection, which must not be empty.
        const auto last = std::ranges::max_element(ranks, {}, &RankModel::Rank);
        BenchGame::Get<GameModel>()->Rank.Set(*last);

        GrantAndCelebrateRewardsCommand grant;
        for (const auto& researcher : *BenchGame::Get<BalanceModel>()->Researchers)
            grant.Rewards.push_back(
                {RewardModel(RewardType::Researcher, researcher->Id, 1), RewardOrigin::Support});
        grant.CelebrationWhiteList = {RewardType::None};
        BenchGame::Get<IGrantAndCelebrateRewardsHandler>()->Handle(grant);
        run.Finger().Step(50);
        run.Quit(frame);
    }
    {
        BenchGame run({.DataDirectory = dataDirectory, .Stepped = true});
        const auto frame = [&] { run.Finger().Step(); };
        run.WaitUntilPlayable(frame);
        GameModel& game = *BenchGame::Get<GameModel>();
        // As the player buys each industry.
        for (const auto& industry : *game.Industries)
            if (industry->UnlockedState.Value() != UnlockState::Unlocked) {
                // Set before the event is published, so that a listener finds the industry already
                // unlocked.
                industry->UnlockedState.Set(UnlockState::Unlocked);
                MessageBroker::Default()->Publish(IndustryUnlockedEvent{industry});
            }
        for (const auto& generator : *game.GeneratorCollection)
            game.Resources->ById(generator->ResourceType->Id)->Set(OWNED_GENERATORS);
        // Game time for the generators to start in before they are counted. The count is only
        // reported; idle generators do not make the preparation fail.
        run.Finger().Advance(TimeSpan::FromSeconds(10));
        int running = 0;
        int total = 0;
        for (const auto& generator : *game.GeneratorCollection) {
            ++total;
            running += generator->CurrentState.Value() == GeneratorState::Running ? 1 : 0;
        }
        fmt::print(
            stderr, "tovrik-bench: the late game has {} of {} generators running, rank {}, {} researchers\n",
            running, total, game.Rank.Value()->Rank, BenchGame::Get<BalanceModel>()->Researchers->Count());
        run.Quit(frame);
    }
}

} // namespace Tovrik::Bench
