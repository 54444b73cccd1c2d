/*
 * Starts the game and restarts it within one process. A reboot notes whether the session goes on,
 * makes a root only if none is standing, and loads the loading scene. The new root outlives scene
 * changes and sets up in a fixed order: container, bindings, engine signals, version, language,
 * then the modules' start. A standing root keeps its container through a reboot, so services are
 * built afresh only after TearDown has destroyed it.
 */
#include "app/GameRoot.h"

#include "app/ApplicationInit.h"
#include "app/Modules.h"
#include "core/NumberFormat.h"
#include "core/extensions/BuildArtifact.h"
#include "core/logging/QelLogger.h"
#include "data/PreferenceKeys.h"
#include "data/loading/SceneRootLoading.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "engine/Template.h"
#include "platform/backend/IPlayFabWrapper.h"
#include "runtime/Container.h"
#include "runtime/Scheduler.h"
#include "ui/localization/LocalizationService.h"

#include <ranges>

namespace Tovrik {
namespace {

// Stores the running version whenever it differs from the stored one. A second set-up in the same
// process therefore finds them equal and turns the flag back to false.
bool RecordGameVersion()
{
    const bool changed = Preferences::GetString(PreferenceKeys::GAME_VERSION) != Application::Version();
    if (changed)
        Preferences::SetString(PreferenceKeys::GAME_VERSION, Application::Version());
    return changed;
}

// Reads the flag that RecordGameVersion sets, so it must run after it.
void ApplyLanguage()
{
    LocalizationService& localization = *LocalizationService::Instance();
    if (GameRoot::GameVersionChanged())
        localization.OnGameVersionChanged();
    // The stored choice wins; the system's language is only the default where none is stored.
    const auto language = static_cast<SystemLanguage>(
        Preferences::GetInt(LANGUAGE_PREFERENCE, static_cast<int>(Application::Language())));
    localization.SetLanguage(language);
    NumberFormat::SetCultureForLanguage(static_cast<int>(language));
}

} // namespace

void GameRoot::Boot()
{
    Reboot(false);
}

void GameRoot::Reboot(bool continuesSession)
{
    // Written before the root is made, so that modules started during set-up already read this
    // reboot's value.
    GameRoot::continuesSession = continuesSession;
    if (!instance) {
        instance = Template::Require(TEMPLATE_PATH).Instantiate<GameRoot>();
        instance->Object().KeepAcrossScenes();
        instance->SetupContainers();
    }
    Scenes::Load(SceneRootLoading::SCENE_PATH);
}

void GameRoot::TearDown()
{
    // What is destroyed may open something else as it goes, such as a modal that was waiting its turn.
    const auto isLeft = [](const Handle<SceneObject>& root) { return root && !root->Get<GameRoot>(); };
    // Roots are listed afresh in each pass and destroyed last first. Three passes bound the work
    // even if each one opens something new.
    for (int pass = 0; pass < 3; ++pass)
        for (const auto roots = Scenes::Roots();
             const Handle<SceneObject>& root : roots | std::views::reverse)
            if (isLeft(root))
                root->DestroyNow();
    if (instance)
        instance->Object().DestroyNow();
}

void GameRoot::SetupContainers()
{
    const QelLogger& logger = QelLogger::GetLogger<GameRoot>();
    const auto build = BuildArtifact::Load();
    logger.Info("Running build [{0}] [{1}]", build ? build->Version : "", build ? build->Commit : "");

    logger.Debug("Setting up containers...");
    container = std::make_shared<Container>();
    Scenes::SetContainer(container.get());
    ApplicationInit::Initialize(*container);
    BindModules(*container);
    ForwardSignals();
    gameVersionChanged = RecordGameVersion();
    ApplyLanguage();
    StartModules(*container);
    logger.Debug("Container setup complete...");
}

void GameRoot::ForwardSignals()
{
    // The backend wrapper is resolved once, so it must be bound by now, and it updates ahead of
    // the container.
    Application::Updated()
        .Subscribe([this, playFab = container->Resolve<IPlayFabWrapper>()] {
            Guarded([&] { playFab->Update(); });
            container->Update();
        })
        .AddTo(Lifetime());
    Application::PauseChanged()
        .Subscribe([this](bool paused) { container->OnApplicationPause(paused); })
        .AddTo(Lifetime());
    Application::FocusChanged()
        .Subscribe([this](bool focused) { container->OnApplicationFocus(focused); })
        .AddTo(Lifetime());
    Application::Quitting().Subscribe([this] { container->OnApplicationQuit(); }).AddTo(Lifetime());
}

// A root without a container has nothing to dispose. Moving the container out below leaves the
// field null, so a repeated call returns here.
void GameRoot::OnDestroy()
{
    if (!container)
        return;
    container->Dispose();
    Scenes::SetContainer(nullptr);
    // The reboot that got here is one of its services, so they are freed only once the frame is over.
    Scheduler::AtEndOfFrame([spent = std::move(container)] {}).AddTo(ApplicationInit::ProcessLifetime());
}

} // namespace Tovrik
