#pragma once

#include "app/Game.h"
#include "backend/Operator.h"
#include "core/ReplayBroker.h"
#include "core/logging/QelLogger.h"
#include "data/PreferenceKeys.h"
#include "data/loading/SceneRootLoading.h"
#include "data/save/ISaveService.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/EngineLog.h"
#include "engine/Folders.h"
#include "engine/Preferences.h"
#include "engine/Probe.h"
#include "engine/TemporaryFolder.h"
#include "model/GameModel.h"
#include "model/guidance/GuidanceEvents.h"
#include "platform/account/IPlatformAccount.h"
#include "ui/localization/LocalizationService.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Tovrik {

/// The whole game in this process, as a player gets it: the real content, the composition root and the
/// embedded backend, on a stepped clock and without a display. Nothing runs until `Boot` or `Launch`.
///
/// An engine warning, a logged error or a missing string fails the test unless `TakeProblems` collects it.
/// A reboot or a restart makes new services, so keep nothing from `Resolve` or `Model` across one.
class GameFixture : public ::testing::Test {
protected:
    /// Starts the game and stops at the first frame of the loading scene.
    void Launch()
    {
        EngineLog::Messages()
            .Where([](const EngineLogMessage& message) { return message.Kind != EngineLogKind::Info; })
            .Subscribe([this](const EngineLogMessage& message) {
                problems.push_back(message.Text + " (" + message.Origin + ")");
            })
            .AddTo(listening);
        QelLogger::LogPublished()
            .Where([](const LogEntry& entry) { return entry.LogLevel >= LogLevel::Error; })
            .Subscribe([this](const LogEntry& entry) { problems.push_back(entry.ToString()); })
            .AddTo(listening);
        LocalizationService::Instance()
            ->MissingTokens()
            .Subscribe([this](const std::string& token) { problems.push_back("No string [" + token + "]"); })
            .AddTo(listening);
        Device::RedirectUrls([this](const std::string& url) { openedUrls.push_back(url); });

        probe.emplace(game.emplace(options).Engine());
        probe->WaitsForRequests = true;
        if (!playsTutorials)
            // Every frame, since a reboot makes the broker forget.
            Application::Updated()
                .Subscribe([] { ReplayBroker::Default()->Publish(BypassFTUEEvent{}); })
                .AddTo(listening);
        if (hasConsented)
            Preferences::SetString(PreferenceKeys::PRIVACY_POLICY_ACCEPTED, "accepted");
    }

    /// Starts the game and lets it load.
    void Boot()
    {
        Launch();
        WaitForGame();
    }

    /// Until the game scene stands alone, which is also how to sit out a reboot.
    void WaitForGame()
    {
        WaitUntil([] {
            const bool isAlone =
                Scenes::Loaded() == std::vector<std::string>{SceneRootLoading::GAME_SCENE_PATH};
            return isAlone && !Scenes::Roots(SceneRootLoading::GAME_SCENE_PATH).empty() &&
                   !Resolve<ISaveService>()->IsRebooting();
        });
    }

    /// Ends the game without a chance to save, as a crash would. `away` passes before the next launch.
    void Kill(TimeSpan away = {})
    {
        if (game)
            options.Engine.SteppedFrom = Clock::UtcNow() + away;
        probe.reset();
        game.reset();
        listening.Clear();
    }

    /// Ends the game as a player would.
    void Quit(TimeSpan away = {})
    {
        Application::Quit();
        WaitUntil(Application::HasQuit);
        Kill(away);
    }

    void Restart(TimeSpan away = {})
    {
        Quit(away);
        Boot();
    }

    template <class T>
    static std::shared_ptr<T> Resolve()
    {
        return Scenes::CurrentContainer().Resolve<T>();
    }

    template <class Command>
    static void Send(const Command& command)
    {
        Resolve<ICommandHandler<Command>>()->Handle(command);
    }

    static GameModel& Model() { return *Resolve<GameModel>(); }
    static std::string PlayerId() { return Resolve<IPlatformAccount>()->LastLoginResult()->PlayFabId; }
    static Backend::Operator Operator() { return Backend::Operator(Folders::Data()); }

    /// Saves, and waits for the stores.
    void Save(SaveLocation location = SaveLocation::All)
    {
        const auto isIdle = [] { return !Resolve<ISaveService>()->IsSaving(); };
        WaitUntil(isIdle);
        Resolve<ISaveService>()->Save({}, location);
        WaitUntil(isIdle);
    }

    // Targets are as `Probe` describes them; `probe` has the rest.
    void Step(int frames = 1) { probe->Step(frames); }
    void Advance(double seconds) { probe->Advance(TimeSpan::FromSeconds(seconds)); }
    void Tap(std::string_view target) { probe->Tap(target); }
    bool IsShown(std::string_view target) const { return !probe->FindAll(target).empty(); }
    /// As the player reads it: without the joiners that keep a word whole.
    std::string TextOf(std::string_view target) const
    {
        std::string text = fmt::format("{}", fmt::join(probe->Texts(*probe->Find(target)), " "));
        for (std::size_t joiner; (joiner = text.find("\u2060")) != text.npos;)
            text.erase(joiner, std::string_view("\u2060").size());
        return text;
    }

    /// Throws after a minute and a half of game time.
    void WaitUntil(const std::function<bool()>& condition)
    {
        for (int frame = 0; !condition(); ++frame) {
            if (frame == PATIENCE_FRAMES)
                throw std::runtime_error("Waited in vain. The screen shows:\n" + probe->Tree());
            Step();
        }
    }

    /// Until the target is on screen and any intro has played.
    void WaitFor(std::string_view target)
    {
        WaitUntil([&] { return IsShown(target); });
        Advance(0.5);
    }

    /// From the balance's rank on, a start asks once a week for a friend to be invited.
    void DismissReferralPrompt()
    {
        WaitFor("ReferralModal");
        Tap("ReferralModal/btn_Close");
        WaitUntil([this] { return !IsShown("ReferralModal") && !IsShown("TintModal"); });
    }

    std::vector<std::string> TakeProblems() { return std::exchange(problems, {}); }

    void TearDown() override
    {
        Kill();
        Device::RedirectUrls({});
        Folders::UseDataDir({});
        for (const std::string& problem : TakeProblems())
            ADD_FAILURE() << "The game says: " << problem;
    }

    TemporaryFolder folder;
    /// Read at each launch.
    LaunchOptions options{.Engine = {.DataDirectory = folder.Path(),
                                     .Headless = true,
                                     .SteppedFrom = DateTime::Parse("2026-01-05T12:00:00Z"),
                                     .Seed = 1,
                                     .Width = 750,
                                     .Height = 1334,
                                     .Language = SystemLanguage::English},
                          .BackendUrl = {}};
    bool hasConsented = true;
    bool playsTutorials = false;
    std::vector<std::string> openedUrls;
    std::optional<Game> game;
    std::optional<Probe> probe;

private:
    static constexpr int PATIENCE_FRAMES = 90 * 50;

    std::vector<std::string> problems;
    Lifetime listening;
};

} // namespace Tovrik
