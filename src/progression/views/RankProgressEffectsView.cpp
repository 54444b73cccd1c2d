/*
 * Plays the flame, smoke and button effects over a rank bar, started by the bar's rank-up signal
 * and ended by the next rank change. One shared sequence holds whatever is running: PlayReady and
 * Loop build it through StartFlame, and Stop kills it and puts the animated objects back at rest.
 * A second component swaps the captions under an event's bar whenever the rank is delivered.
 */
#include "progression/views/RankProgressEffectsView.h"

#include "engine/ObjectTweens.h"
#include "guidance/hints/HintControllers.h"
#include "model/GameModel.h"
#include "model/events/LteModel.h"
#include "model/progression/RankModel.h"

namespace Tovrik {

void RankProgressEffectsView::OnCreated()
{
    // The bar can raise this signal from its own Start, when the rank is already earned, so the
    // subscription is made on creation and not in Start.
    bar->RankUpAnimationStarted()
        .Subscribe([this](bool isEvergreen) { PlayReady(isEvergreen); })
        .AddTo(Lifetime());
    img_GreenCheck->SetActive(false);
    Stop();
}

void RankProgressEffectsView::Start()
{
    hintController->SetRankUpButton(bar->RankUpButtonView()->Button());
    hintController->RankUpHintTarget = trn_HintTarget;
    gameModel->Rank.Subscribe([this] { hintController->Start(img_HintArrow); }).AddTo(Lifetime());
}

void RankProgressEffectsView::PlayReady(bool isEvergreen)
{
    Stop();
    StartFlame();
    sequence.AppendCallback([this] {
        img_SmokeEffect->SetActive(true);
        img_SmokeEffect->Play();
    });
    if (isEvergreen) {
        SceneObject& button = bar->RankUpButtonView()->Object();
        button.SetScale(0);
        sequence.Append(TweenScale(button, 1, RANK_BUTTON_SCALE_ANIM_SEC).SetEase(Ease::OutElastic));
        sequence.OnComplete([this] { Loop(); });
    } else {
        sequence.AppendCallback([this] { img_GreenCheck->SetActive(true); });
        sequence.AppendInterval(HIDE_BUTTON_FIRE_DELAY_SEC);
    }
    // First() ends the subscription after one change; the next PlayReady makes a new one.
    nextRank = gameModel->Rank.Changes().First().Subscribe([this] { Stop(); });
}

// Each round queues the next on completion, 1.1 seconds of flame and 0.3 of pause, until Stop
// kills the sequence.
void RankProgressEffectsView::Loop()
{
    StartFlame();
    sequence.AppendInterval(LOOP_INTERVAL);
    sequence.OnComplete([this] { Loop(); });
}

// Replaces the sequence, so callers must add their own steps after this call.
void RankProgressEffectsView::StartFlame()
{
    img_RankUpBarEffect->SetDisplacement({});
    img_RankUpBarEffect->SetActive(true);
    sequence = Sequence(Lifetime());
    sequence.Append(TweenAnchoredX(img_RankUpBarEffect, BAR_IMAGE_END_POS, BAR_IMAGE_TWEEN_DURATION)
                        .SetEase(Ease::InExpo));
    sequence.AppendCallback([this] { img_RankUpBarEffect->SetActive(false); });
}

void RankProgressEffectsView::Stop()
{
    sequence.Kill();
    img_RankUpBarEffect->SetActive(false);
    img_SmokeEffect->SetActive(false);
    // A pop cut short would otherwise leave the button small or invisible.
    bar->RankUpButtonView()->Object().SetScale(1);
}

void RankProgressLayoutView::Start()
{
    if (gameModel->BalanceType == BalanceType::Evergreen)
        return;
    const auto arrange = [this](const std::shared_ptr<RankModel>& rank) {
        trn_MissionCountText->SetActive(!rank->IsMaxRank);
        go_LeaderPlacementText->SetActive(rank->IsMaxRank && lteModel->LeaderboardBrackets.IsActive);
    };
    gameModel->Rank.Subscribe(arrange).AddTo(Lifetime());
}

} // namespace Tovrik
