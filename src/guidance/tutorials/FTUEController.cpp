/*
 * Runs the tutorials of the current game one at a time. Start picks the evergreen or the limited
 * set and settles the special cases, and OnGameStarted initialises each tutorial. Tutorials then
 * wait in a queue sorted by name, from which Update begins the first as soon as none is running
 * and the screen allows it. A running tutorial stays in the queue until CompleteTutorial removes
 * it and clears the step and the arrows. When the bypass is on, Start records all of them as
 * complete and switches the controller off.
 */
#include "guidance/tutorials/FTUEController.h"

#include "core/ReplayBroker.h"
#include "data/loading/SceneRootLoading.h"
#include "data/save/SharedSaveFlags.h"
#include "engine/Collation.h"
#include "engine/dialogue/SayDialog.h"
#include "guidance/tutorials/TutorialStartController.h"
#include "guidance/tutorials/TutorialViews.h"
#include "model/GameModel.h"
#include "model/Translate.h"
#include "model/guidance/GuidanceEvents.h"
#include "runtime/Errors.h"
#include "runtime/Scheduler.h"
#include "ui/navigation/INavigationService.h"

namespace Tovrik {
namespace {

constexpr const char* LTE_WELCOME = "R1-1_LTE_Welcome";
constexpr const char* LTE_WELCOMED_FLAG = "FTUE_WelcomedLte";
constexpr const char* TIME_HACK_INVENTORY_SUFFIX = "_TimeHackInventory";

} // namespace

FlagKeyValueItem FlagKeyValueItem::FromValue(const Tovrik::Value& value)
{
    return {value["key"].As<std::string>(), value["value"].As<std::uint8_t>()};
}

Handle<FTUEController> FTUEController::Find()
{
    const Handle<SceneObject> object = Scenes::FindByTag(TAG);
    return object ? object->Get<FTUEController>() : nullptr;
}

void FTUEController::Start()
{
    Txt_TTOM->SetText(Translate("ftue.ttom.name"));
    const bool isEvergreen = gameModel->BalanceType == BalanceType::Evergreen;
    SceneObject& set = isEvergreen ? *evergreenTutorialSet : *lteTutorialSet;
    set.SetActive(true);
    // The list must be filled before the two Prepare calls, which search it by name.
    tutorials = set.GetAllInChildren<TutorialStartController>();
    if (!isEvergreen)
        PrepareLteWelcome();
    PrepareTimeHackInventory();

    ReplayBroker::Default()
        ->Receive<BypassFTUEEvent>()
        .Subscribe([this] { bypassFtueInBuilds = true; })
        .AddTo(Lifetime());
    // The bypass is decided here, once, so the flag has to be set by this point to skip the
    // tutorials. Switching the component off afterwards also makes OnGameStarted return without
    // initialising them.
    if (!bypassFtueInBuilds)
        return DeactivateDialogs();
    SetAllFTUEFlags();
    CompleteAllTutorials();
    SetActive(false);
    SetEnabled(false);
}

// There are three cases: a game that was already welcomed skips the tutorial, a player without the
// shared flag gets it with "FirstLte" set, and all others get it unchanged.
void FTUEController::PrepareLteWelcome()
{
    const Tutorial welcome = OnlyTutorialEndingWith(LTE_WELCOME);
    if (gameModel->Flags.ContainsKey(LTE_WELCOMED_FLAG))
        Skip(welcome);
    else if (!gameModel->Flags.ContainsKey(SharedSaveFlags::LTE_LEARNED))
        welcome->InitializeTestWithBoolKey("FirstLte");
}

void FTUEController::PrepareTimeHackInventory()
{
    const Tutorial inventory = OnlyTutorialEndingWith(TIME_HACK_INVENTORY_SUFFIX);
    if (gameModel->Flags.ContainsKey(SharedSaveFlags::TIME_HACK_INVENTORY_LEARNED))
        return Skip(inventory);
    navigationService->CurrentWindowName()
        .Subscribe([inventory](const std::string& window) {
            // The subscription lasts as long as the controller, and the tutorial may be gone
            // before that.
            if (inventory)
                inventory->SetBoolKeyInFlowchart("StoreIsOpen",
                                                 window == NavigationConstants::STORE_WINDOW_NAME);
        })
        .AddTo(Lifetime());
}

FTUEController::Tutorial FTUEController::OnlyTutorialEndingWith(const std::string& suffix) const
{
    const auto matches = [&](const Tutorial& tutorial) { return tutorial->Name().ends_with(suffix); };
    // None or two matches both throw, so the lookup below can't come up empty and the choice is
    // never ambiguous.
    if (std::ranges::count_if(tutorials, matches) != 1)
        throw SceneError("The tutorial set needs exactly one [" + suffix + "].");
    return *std::ranges::find_if(tutorials, matches);
}

// Records the completion as well as hiding the tutorial, so that it counts as done and not merely
// as absent.
void FTUEController::Skip(const Tutorial& tutorial)
{
    tutorial->RecordCompletion();
    tutorial->SetActive(false);
}

void FTUEController::OnGameStarted()
{
    if (!IsActiveAndEnabled())
        return;
    // One faulty script must not keep the others from opening the game's features.
    for (const Tutorial& tutorial : tutorials)
        Guarded([&] { tutorial->Init(); });
}

// Begins at most one tutorial per frame, and none while another is running.
void FTUEController::Update()
{
    if (!TutorialIsRunning())
        StartNextTutorial();
    txt_Debug->SetActive(DebugMode);
    if (DebugMode)
        ShowDebugOverlay();
}

void FTUEController::StartNextTutorial()
{
    // The hidden ones go first, so that nobody starts on the strength of their exception lists.
    std::erase_if(queuedTutorials, [](const Tutorial& tutorial) { return !tutorial->Object().IsActive(); });
    // Only the head is tested. If it can't start it holds back those behind it, even one whose own
    // exception list would let it start now.
    if (queuedTutorials.empty() || !CanStartTutorial(*queuedTutorials.front()))
        return;
    TutorialAnimator->SetProperty("timeOut", false);
    const Tutorial head = queuedTutorials.front();
    // Set before the tutorial begins, so that code run by its first steps already finds it as the
    // running one.
    runningTutorial.Set(head);
    head->BeginTutorial();
}

void FTUEController::ShowDebugOverlay()
{
    std::string waiting;
    // The running tutorial is still queued, so it has to be left out of the waiting ones.
    for (const Tutorial& tutorial : queuedTutorials)
        if (tutorial != runningTutorial.Value())
            waiting += tutorial->Name() + "\n";
    txt_Debug->SetText(
        Format("<color=#00FFFFFF>{0}</color>\n<color=#00FF00FF>{1}</color>\n<color=#FFFF00FF>{2}</color>",
               currentTutorialStep, RunningTutorialName(), waiting));
}

bool FTUEController::TutorialIsRunning() const
{
    return static_cast<bool>(runningTutorial.Value());
}

std::string FTUEController::RunningTutorialName() const
{
    return TutorialIsRunning() ? runningTutorial.Value()->Name() : "";
}

// Nothing starts while the loading scene is present. After that, one window or modal from the
// tutorial's exception list on top is enough; without one, no window and no modal may be open.
bool FTUEController::CanStartTutorial(const TutorialStartController& tutorial) const
{
    if (std::ranges::count(Scenes::Loaded(), SceneRootLoading::SCENE_PATH) > 0)
        return false;
    const auto isOnTop = [this](const std::string& name) {
        return navigationService->IsModalOrWindowActive(std::string_view(name), true);
    };
    return std::ranges::any_of(tutorial.Rules().FTUEModalExceptionList, isOnTop) ||
           (!navigationService->ModalOpen() && !navigationService->WindowOpen());
}

// Looser than the test for starting: an open window doesn't matter here, only a modal does.
bool FTUEController::CanResumeTutorial() const
{
    return !navigationService->ModalOpen();
}

// Waits for the start test and not for CanResumeTutorial, so a window outside the tutorial's
// exception list also keeps it waiting.
Observable<Unit> FTUEController::WaitForCanResume(const Tutorial& tutorial) const
{
    return Scheduler::WaitUntil([this, tutorial] { return CanStartTutorial(*tutorial); });
}

// Ignores a tutorial that is inactive or already queued, which includes the one now running.
void FTUEController::EnqueueTutorial(const Tutorial& tutorial)
{
    if (!tutorial->IsActiveAndEnabled() || std::ranges::count(queuedTutorials, tutorial) > 0)
        return;
    queuedTutorials.push_back(tutorial);
    // Names decide the order, not arrival: an "R1-1" tutorial that is queued after an "R3-3" one
    // still goes first. It can even move ahead of the running tutorial, which is why
    // CompleteTutorial removes by identity and not from the front.
    std::ranges::sort(queuedTutorials, SortsBeforeAsText,
                      [](const Tutorial& queued) { return queued->Name(); });
}

void FTUEController::TryDequeueTutorial(const Tutorial& tutorial)
{
    // Completion is recorded only if the tutorial was in the queue; for any other the call does
    // nothing.
    if (std::erase(queuedTutorials, tutorial) > 0)
        tutorial->RecordCompletion();
}

// Another tutorial that is running keeps its place as the running one, but the step and the arrows
// are cleared in either case. Completion is not recorded here.
void FTUEController::CompleteTutorial(const Tutorial& tutorial)
{
    std::erase(queuedTutorials, tutorial);
    if (runningTutorial.Value() == tutorial)
        runningTutorial.Set({});
    SetCurrentTutorialStep("", nullptr);
    ClearAllArrows();
}

void FTUEController::AdvanceTutorial()
{
    // The exact type is compared, so a command derived from Say is not advanced, nor is any other
    // kind. Between steps the pointer is null and the call does nothing.
    if (currentTutorialCommand && typeid(*currentTutorialCommand) == typeid(Say))
        currentTutorialCommand->Continue();
}

void FTUEController::SetCurrentTutorialStep(std::string step, FlowCommand* command)
{
    currentTutorialStep = std::move(step);
    currentTutorialCommand = command;
}

bool FTUEController::CheckTutorialComplete(const std::string& name) const
{
    return gameModel->CompletedTutorials.Contains(name);
}

void FTUEController::DeactivateDialogs()
{
    for (const Handle<SayDialog>& dialog : Object().GetAllInChildren<SayDialog>(false))
        dialog->Hide();
}

void FTUEController::ClearAllArrows()
{
    // Searches all scene roots, not just the controller's own children, so arrows placed on other
    // screens go too.
    for (const Handle<SceneObject>& root : Scenes::Roots())
        TutorialArrowPresenter::DestroyAllBelow(*root);
}

void FTUEController::SetAllFTUEFlags()
{
    for (const FlagKeyValueItem& flag : FTUEBypassFlagKeysAndValues)
        gameModel->Flags.Set(flag.Key, flag.Value);
}

// Covers only the set chosen in Start; the tutorials of the other set are left unrecorded.
void FTUEController::CompleteAllTutorials()
{
    for (const Tutorial& tutorial : tutorials)
        Skip(tutorial);
}

} // namespace Tovrik
