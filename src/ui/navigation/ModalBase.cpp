/*
 * Carries a dialog from hidden to shown to destroyed, together with the navigation service. Init
 * registers it, and the service answers with OnModalRegistered at once or, for a queued modal,
 * later. CloseModal leads to OnOutroFinished, either through the outro's end or directly.
 */
#include "ui/navigation/ModalBase.h"

#include "core/logging/QelLogger.h"
#include "engine/EngineLog.h"
#include "engine/widgets/Button.h"
#include "model/analytics/AnalyticsEvents.h"
#include "runtime/MessageBroker.h"

#include <utility>

namespace Tovrik {
namespace {

constexpr std::string_view INTRO = "Intro";
constexpr std::string_view OUTRO = "Outro";

} // namespace

void ModalBase::OnCreated()
{
    SetActive(false);
}

void ModalBase::Init()
{
    navigationService->RegisterModal(this);
}

void ModalBase::OnModalRegistered()
{
    animationEnds = Object().AnimationFinished().Subscribe([this](const std::string& name) {
        if (name == INTRO)
            OnIntroFinished();
        else if (name == OUTRO && !std::exchange(finished, true))
            OnOutroFinished();
    });
    SetActive(true);
    // A modal that has begun to close must not play its intro over the outro.
    if (!outroStarted && Object().HasAnimation(INTRO))
        Object().PlayAnimation(INTRO);
}

void ModalBase::BeginClosing()
{
    if (std::exchange(closing, true))
        return;
    // A cover stops further taps without greying the buttons, and without letting them through to the game.
    const Handle<SceneObject> cover = SceneObject::Create("InputCover", Object());
    cover->Clicked().Subscribe().AddTo(Lifetime());
}

void ModalBase::CloseModal()
{
    // This tests outroStarted and not closing, because CloseWith sets closing before it gets here.
    if (std::exchange(outroStarted, true))
        return;
    BeginClosing();
    // A modal still hidden in the queue, or one without an outro, has no animation end to wait for
    // and finishes here.
    if (IsActiveAndEnabled() && Object().HasAnimation(OUTRO))
        Object().PlayAnimation(OUTRO);
    else if (!std::exchange(finished, true))
        OnOutroFinished();
}

void ModalBase::OnOutroFinished()
{
    closing = outroStarted = finished = true;
    Object().Destroy();
    navigationService->UnregisterModal(this);
}

void ModalBase::CloseOnClick(const Handle<Button>& button)
{
    button->Clicked().Subscribe([this] { CloseModal(); }).AddTo(Lifetime());
}

void ModalBase::CloseWith(std::function<void()> action)
{
    if (closing)
        return;
    // Marked as closing before the action runs, so that the service does not hand this modal out
    // again when the action asks for the same template.
    BeginClosing();
    const Handle<ModalBase> self = this;
    if (action)
        EngineLog::Guard("Answering a modal", action);
    // The action may have restarted the game.
    if (self)
        CloseModal();
}

void ModalBase::SendClickNavAction()
{
    SendNavActionEvent(NavResult::Clicked);
}

void ModalBase::SendCancelNavAction()
{
    SendNavActionEvent(NavResult::Cancelled);
}

void ModalBase::SendNavActionEvent(NavResult result)
{
    if (NavElementName->empty() || NavOrigin->empty()) {
        QelLogger::GetLogger(typeid(*this))
            .Error("Warning! {0} has uninitialized NavAction Properties!", Detail::ClassName(typeid(*this)));
        return;
    }
    MessageBroker::Default()->Publish(NavActionEvent{NavElementName, NavOrigin, result});
}

} // namespace Tovrik
