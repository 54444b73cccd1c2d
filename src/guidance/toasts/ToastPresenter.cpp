#include "guidance/toasts/ToastPresenter.h"

#include "engine/Clock.h"
#include "engine/Tween.h"
#include "events/leaderboard/ILeaderboardService.h"
#include "model/BalanceModel.h"
#include "model/data/LocalSaveHealth.h"
#include "model/economy/EconomyEvents.h"
#include "model/events/LiveEvents.h"
#include "model/events/LteModel.h"
#include "model/progression/ProgressionEvents.h"
#include "runtime/MessageBroker.h"
#include "runtime/Scheduler.h"
#include "ui/audio/AudioController.h"
#include "ui/navigation/INavigationService.h"
#include "ui/theme/IconService.h"

namespace Tovrik {

void ToastPresenter::Start()
{
    // What the start of a game unlocks all over again is no news.
    Scheduler::AfterFrames(1, [this] {
        onScreenPos = toastTransform->AnchoredPosition();
        offScreenPos = {onScreenPos.X - toastTransform->Width(), onScreenPos.Y};
        Listen();
        if (!balanceModel->IsEvergreen)
            WatchLeaderboard();
    }).AddTo(Lifetime());
}

void ToastPresenter::Listen()
{
    btn_ForceClose->Clicked()
        .Where([this] { return elapsed.has_value(); })
        .Subscribe([this] { elapsed = std::max(*elapsed, SlideOutStart()); })
        .AddTo(Lifetime());

    const SimpleToastModel::Sound missionSound = audioController->GetClip(missionToastAudioClip);
    const SimpleToastModel::Sound sound = audioController->GetClip(generatorToastAudioClip);
    MessageBroker& broker = *MessageBroker::Default();
    broker.Receive<MissionUnlockedEvent>()
        .Subscribe([this, missionSound](const MissionUnlockedEvent& event) {
            toastQueue.push_back(
                SimpleToastModel::ForMission(*event.Mission, *balanceModel, *iconService, missionSound));
        })
        .AddTo(Lifetime());
    broker.Receive<GeneratorUnlockEvent>()
        .Subscribe([this, sound](const GeneratorUnlockEvent& event) {
            if (event.FirstTime)
                toastQueue.push_back(SimpleToastModel::ForGenerator(*event.Generator, *iconService, sound));
        })
        .AddTo(Lifetime());
    broker.Receive<PrestigeEvent>().Subscribe([this] { toastQueue.clear(); }).AddTo(Lifetime());
    saveHealth->Problem
        .Select([](const std::optional<StorageProblem>& problem) { return problem.has_value(); })
        .DistinctUntilChanged()
        .Skip(1)
        .Where([](bool failing) { return !failing; })
        .Subscribe([this, sound] {
            toastQueue.push_back(SimpleToastModel::ForSavesStoredAgain(*iconService, sound));
        })
        .AddTo(Lifetime());
    broker.Receive<AirDropEvent>()
        .Subscribe([this, sound](const AirDropEvent& event) {
            if (event.Status == AirDropEvent::EStatus::Completed)
                toastQueue.push_back(SimpleToastModel::ForAirDrop(event, *balanceModel, *iconService, sound));
        })
        .AddTo(Lifetime());
}

void ToastPresenter::WatchLeaderboard()
{
    leaderboardService->ScoreSubmitted().Subscribe([this] { OnScoreSubmitted(); }).AddTo(Lifetime());
    leaderboardService->PositionDataReceived()
        .Subscribe([this](const LeaderboardPositionData& position) { OnPositionDataReceived(position); })
        .AddTo(Lifetime());
    leaderboardService->GetPosition(activeLteModel->Id);
}

void ToastPresenter::OnScoreSubmitted()
{
    positionRequest =
        Scheduler::After(TimeSpan::FromSeconds(POSITION_REQUEST_DELAY_SECONDS),
                         Lifetime().Guard([this] { leaderboardService->GetPosition(activeLteModel->Id); }));
}

void ToastPresenter::OnPositionDataReceived(const LeaderboardPositionData& position)
{
    positionRequest.Dispose();
    const LeaderboardBracketsCollection& brackets = activeLteModel->LeaderboardBrackets;
    if (brackets.empty() || position.Position > position.NumParticipants)
        return;

    // The first placement of a scene is only the mark to beat.
    const BracketPlacementData placement = brackets.GetPlacementData(position);
    const int best = bestLeaderboardBracketAchieved.value_or(placement.BracketIndex);
    if (placement.BracketIndex < best)
        toastQueue.push_back(SimpleToastModel::ForBracket(placement, *iconService,
                                                          audioController->GetClip(generatorToastAudioClip)));
    bestLeaderboardBracketAchieved = std::min(best, placement.BracketIndex);
}

void ToastPresenter::Update()
{
    if (elapsed) {
        *elapsed += Clock::DeltaSeconds();
        Pose(*elapsed);
        if (*elapsed >= SlideOutStart() + toastMoveTime) {
            elapsed.reset();
            toastTransform->SetActive(false);
        }
    } else if (!toastQueue.empty() && !navService->ModalOpen() && !navService->WindowOpen()) {
        const SimpleToastModel toast = std::move(toastQueue.front());
        toastQueue.pop_front();
        WireSimpleToast(toast);
        elapsed = 0;
        Pose(0);
        toastTransform->SetActive(true);
    }
}

void ToastPresenter::WireSimpleToast(const SimpleToastModel& toast)
{
    if (toast.TabColor)
        img_ToastTab->SetColor(toast.TabColor->MainColor);
    img_ToastIcon->SetSprite(toast.Icon);
    txt_ToastTitle->SetColor(toast.TitleColor);
    txt_ToastTitle->SetText(toast.Title);
    txt_ToastDescription->SetText(toast.Description);
    audioController->PlaySfxOneShot(toast.SoundEffect);
}

void ToastPresenter::Pose(float seconds)
{
    const auto slid = [&](float start) {
        const float share = toastMoveTime > 0 ? (seconds - start) / toastMoveTime : seconds >= start ? 1 : 0;
        return EaseValue(Ease::OutQuad, std::clamp(share, 0.0f, 1.0f));
    };
    // It leaves only part of the way, and fades as it goes.
    const Vector2 exit{offScreenPos.X / 2, offScreenPos.Y};
    const float left = slid(SlideOutStart());
    toastTransform->SetAnchoredPosition(
        Lerp(Lerp(offScreenPos, onScreenPos, slid(LEAD_IN_SECONDS)), exit, left));
    toastTransform->SetGroupAlpha(1 - left * left);
}

} // namespace Tovrik
