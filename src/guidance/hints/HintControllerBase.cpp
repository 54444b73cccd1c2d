/*
 * Runs idle hints and settles which of them may be seen. A started controller ticks once per
 * interval, counts down while nothing pauses it, asks its subclass for a hint and shows the arrow.
 * It then reports to the shared service, which works out the highest priority on show and tells
 * every registered controller, so that lesser ones fade. Pauses only fade an arrow; ResetTimeout
 * and Stop withdraw it.
 */
#include "guidance/hints/HintControllerBase.h"

#include "engine/widgets/GraphicTweens.h"
#include "guidance/TutorialHost.h"
#include "model/GameModel.h"
#include "model/events/LiveEvents.h"
#include "model/guidance/GuidanceEvents.h"
#include "model/progression/RankModel.h"
#include "runtime/MessageBroker.h"
#include "runtime/Scheduler.h"
#include "ui/navigation/INavigationService.h"

namespace Tovrik {

void HintControllersService::RegisterHintController(HintControllerBase& controller)
{
    // The update that follows also tells the newcomer about a weightier hint already on show.
    registeredHintControllers.push_back(&controller);
    UpdatePriorities();
}

// Both Stop and the destructor come here, so a second call for the same controller must do no
// harm: nothing is left to erase and no update follows.
void HintControllersService::UnregisterHintController(HintControllerBase& controller)
{
    std::erase(registeredHintControllers, &controller);
    OnDeactivated(controller);
}

void HintControllersService::OnActivated(HintControllerBase& controller)
{
    activeHintControllers.push_back(&controller);
    UpdatePriorities();
}

void HintControllersService::OnDeactivated(HintControllerBase& controller)
{
    if (std::erase(activeHintControllers, &controller) > 0)
        UpdatePriorities();
}

void HintControllersService::Dispose()
{
    // With the active list empty, the Stop calls below set off no priority updates. The registered
    // list is moved out first because each Stop erases from the member, which would upset a loop
    // over it.
    activeHintControllers.clear();
    for (HintControllerBase* controller : std::exchange(registeredHintControllers, {}))
        controller->Stop();
}

void HintControllersService::SetLowGoods(bool low)
{
    if (std::exchange(lowGoods, low) != low)
        UpdatePriorities();
}

// With low goods and only a priority 0 hint active, highest is 0, the low-goods arrow shows,
// highest becomes 1 and that hint is paused. With a priority 1 hint active, 1 < 1 fails, so the
// low-goods arrow stays away and the hint remains.
void HintControllersService::UpdatePriorities()
{
    unsigned highest = 0;
    for (const HintControllerBase* controller : activeHintControllers)
        highest = std::max(highest, controller->Priority());
    lowGoodsArrowShown.Set(lowGoods && highest < LOW_GOODS_PRIORITY);
    if (lowGoodsArrowShown.Value())
        highest = LOW_GOODS_PRIORITY;
    for (HintControllerBase* controller : registeredHintControllers)
        controller->OnPriorityUpdated(highest);
}

HintControllerBase::HintControllerBase(std::shared_ptr<GameModel> gameModel,
                                       std::shared_ptr<INavigationService> navigationService,
                                       std::shared_ptr<HintControllersService> service)
    : gameModel(std::move(gameModel)), navigationService(std::move(navigationService)),
      hintControllersService(std::move(service))
{}

HintControllerBase::~HintControllerBase()
{
    // Stop cannot stand here: it calls StopAndClear, which is pure virtual once the derived part
    // is gone. Unregistering takes the pointer out of both lists before the service calls any
    // controller.
    hintControllersService->UnregisterHintController(*this);
}

void HintControllerBase::Start(Handle<Graphic> arrow)
{
    if (started)
        return;
    hintArrowImage = std::move(arrow);
    // Comes before the CanExecute check, so that the arrow is hidden even when this hint is not
    // going to run.
    HideArrow();
    if (!CanExecute())
        return;

    started = true;
    material = Material::Create(ARROW_SHADER);
    hintArrowImage->SetMaterial(material);
    // A tutorial may itself change the industry, and so start this hint over.
    const Handle<TutorialHost> host = Scenes::FindComponent<TutorialHost>();
    pausingTutorial = host ? host->RunningTutorialName() : "";
    pausedByTutorial = !pausingTutorial.empty();
    // Must precede registration, which calls OnPriorityUpdated at once and may set
    // pausedByPriority; a later reset would lose that.
    pausedByOpenWindow = pausedByAirDrop = pausedByPriority = isActive = false;
    hintControllersService->RegisterHintController(*this);
    PrepareToStart();
    ResetTimeout();
    Listen();
}

void HintControllerBase::Listen()
{
    const auto& broker = MessageBroker::Default();
    Scheduler::Interval(TimeSpan::FromSeconds(INTERVAL_TIME))
        .Subscribe([this] { OnUpdate(); })
        .AddTo(baseDisposables);
    broker->Receive<TutorialEvent>()
        .Subscribe([this](const TutorialEvent& event) { OnTutorialEvent(event); })
        .AddTo(baseDisposables);
    broker->Receive<TutorialResumedEvent>()
        .Subscribe([this](const TutorialResumedEvent& event) {
            OnTutorialEvent({.Status = TutorialEvent::EventStatus::Start, .TutorialId = event.TutorialId});
        })
        .AddTo(baseDisposables);
    navigationService->CurrentWindowName()
        .Subscribe([this](const std::string& name) { SetPaused(pausedByOpenWindow, !name.empty()); })
        .AddTo(baseDisposables);
    broker->Receive<AirDropEvent>()
        .Subscribe([this](const AirDropEvent& event) {
            SetPaused(pausedByAirDrop, event.Status == AirDropEvent::EStatus::Started);
        })
        .AddTo(baseDisposables);
    // Leaving the hint's ranks ends it: a hint with a top rank of 2 stops as the player reaches 3.
    gameModel->Rank.Changes()
        .Where([this] { return !CanExecute(); })
        .Subscribe([this] { Stop(); })
        .AddTo(baseDisposables);
}

void HintControllerBase::Stop()
{
    if (!std::exchange(started, false))
        return;
    HideArrow();
    hintControllersService->UnregisterHintController(*this);
    StopAndClear();
    baseDisposables.Clear();
}

// The interval is asked for anew each time, so one that depends on rank follows the current rank.
void HintControllerBase::ResetTimeout()
{
    HideArrow();
    if (std::exchange(isActive, false))
        hintControllersService->OnDeactivated(*this);
    timeout = HintInterval();
}

bool HintControllerBase::CanExecute() const
{
    return gameModel->BalanceType == BalanceType::Evergreen && CanExecuteInternal();
}

void HintControllerBase::Dispose()
{
    Stop();
    // Stop returns early when the controller is not started, yet a subclass may have gathered
    // subscriptions since the last stop. After a real stop this runs a second time, so
    // StopAndClear must bear repetition.
    StopAndClear();
    if (std::exchange(material, nullptr) && hintArrowImage)
        hintArrowImage->SetMaterial(nullptr);
}

int HintControllerBase::Rank() const
{
    return gameModel->Rank.Value()->Rank;
}

void HintControllerBase::OnUpdate()
{
    // The order matters: a paused tick returns before the decrement, so the count holds. From 3,
    // the ticks leave 2, 1 and 0, and the third goes on to show the hint. At 0 later ticks return
    // here until ResetTimeout.
    if (!hintArrowImage || IsPaused() || timeout <= 0 || --timeout > 0)
        return;
    const std::optional<Hint> hint = TryShowHint();
    if (!hint)
        return ResetTimeout();

    hintArrowImage->SetActive(true);
    Fade(1);
    material->SetVector(ARROW_SHADER_PROP, hint->Direction);
    hintArrowImage->Object().SetPosition(hint->Position);
    hintArrowImage->Object().SetRotation(hint->Rotation);
    // The flag is set before the service is told, since the service calls back into SetPaused,
    // which fades only an active arrow.
    if (!std::exchange(isActive, true))
        hintControllersService->OnActivated(*this);
}

// A tutorial that begins, or goes on after a restart, may complete others on the spot. Only its own end ends
// the pause, and so does its stop.
void HintControllerBase::OnTutorialEvent(const TutorialEvent& event)
{
    if (event.Status == TutorialEvent::EventStatus::Start) {
        // The latest start takes over the pause: if A starts, then B, the end of A no longer
        // matches and the hint waits for B.
        pausingTutorial = event.TutorialId;
        SetPaused(pausedByTutorial, true);
    } else if ((event.Status == TutorialEvent::EventStatus::Complete ||
                event.Status == TutorialEvent::EventStatus::Disabled) &&
               event.TutorialId == pausingTutorial) {
        SetPaused(pausedByTutorial, false);
    }
}

void HintControllerBase::OnPriorityUpdated(unsigned highestVisible)
{
    // Strictly greater, so hints of equal priority do not pause each other.
    SetPaused(pausedByPriority, highestVisible > Priority());
}

void HintControllerBase::SetPaused(bool& reason, bool paused)
{
    // The reason is one of the four pause flags and is stored before IsPaused reads them all.
    // Closing a window during a tutorial therefore leaves the arrow faded out.
    if (std::exchange(reason, paused) != paused && isActive)
        Fade(IsPaused() ? 0 : 1);
}

bool HintControllerBase::IsPaused() const
{
    return pausedByTutorial || pausedByOpenWindow || pausedByAirDrop || pausedByPriority;
}

void HintControllerBase::Fade(float alpha)
{
    fade.Kill();
    if (hintArrowImage)
        fade = TweenAlpha(hintArrowImage, alpha, ARROW_FADE_TIME);
}

void HintControllerBase::HideArrow()
{
    // A fade still running would raise the alpha again after it is set to 0.
    fade.Kill();
    if (!hintArrowImage)
        return;
    hintArrowImage->SetAlpha(0);
    hintArrowImage->SetActive(false);
}

} // namespace Tovrik
