#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Label.h"
#include "guidance/TutorialHost.h"
#include "runtime/ReactiveProperty.h"

#include <cstdint>

namespace Tovrik {

class FlowCommand;
class GameModel;
class INavigationService;
class TutorialStartController;

/// A game flag to write.
struct FlagKeyValueItem {
    static FlagKeyValueItem FromValue(const Tovrik::Value& value);

    std::string Key;
    std::uint8_t Value = 1;
};

/// Owns the tutorials of the town and of the voyages. Those whose start conditions are met wait in its queue,
/// and it starts one at a time, lowest name first, whenever the screen is free.
class FTUEController final : public TutorialHost {
public:
    using Tutorial = Handle<TutorialStartController>;

    static constexpr const char* TAG = "FTUEController";

    /// Empty for a player who bypasses the tutorials.
    static Handle<FTUEController> Find();

    void OnGameStarted();

    /// A tutorial that resumed from a checkpoint does not count.
    const ReactiveProperty<Tutorial>& RunningTutorial() const { return runningTutorial; }
    bool TutorialIsRunning() const;
    std::string RunningTutorialName() const override;

    bool CanStartTutorial(const TutorialStartController& tutorial) const;
    bool CanResumeTutorial() const;
    Observable<Unit> WaitForCanResume(const Tutorial& tutorial) const;

    void EnqueueTutorial(const Tutorial& tutorial);
    /// A tutorial taken out of the queue counts as completed.
    void TryDequeueTutorial(const Tutorial& tutorial);
    void CompleteTutorial(const Tutorial& tutorial);

    /// The back key: it passes over the recorded command if that is a plain `Say`.
    void AdvanceTutorial();
    void SetCurrentTutorialStep(std::string step, FlowCommand* command);
    bool CheckTutorialComplete(const std::string& name) const;

    void DeactivateDialogs();
    void ClearAllArrows();
    void SetAllFTUEFlags();
    void CompleteAllTutorials();

    Setting<bool> DebugMode{this, "debugMode"};

private:
    void Start() override;
    void Update() override;

    void PrepareLteWelcome();
    void PrepareTimeHackInventory();
    Tutorial OnlyTutorialEndingWith(const std::string& suffix) const;
    void Skip(const Tutorial& tutorial);
    void StartNextTutorial();
    void ShowDebugOverlay();

    Ref<SceneObject> evergreenTutorialSet{this, "evergreenTutorialSet"};
    Ref<SceneObject> lteTutorialSet{this, "lteTutorialSet"};
    Setting<std::vector<FlagKeyValueItem>> FTUEBypassFlagKeysAndValues{this, "bypassFlags"};
    Ref<SceneObject> TutorialAnimator{this, "tutorialAnimator"};
    Ref<Label> Txt_TTOM{this, "txt_TTOM"};
    Ref<Label> txt_Debug{this, "txt_Debug"};
    Injected<GameModel> gameModel{this};
    Injected<INavigationService> navigationService{this};

    std::vector<Tutorial> tutorials;
    /// Sorted by name. The running tutorial keeps its place until it ends.
    std::vector<Tutorial> queuedTutorials;
    ReactiveProperty<Tutorial> runningTutorial;
    std::string currentTutorialStep;
    /// It belongs to one of the tutorials, which last as long as the controller.
    FlowCommand* currentTutorialCommand = nullptr;
    bool bypassFtueInBuilds = false;
};

} // namespace Tovrik
