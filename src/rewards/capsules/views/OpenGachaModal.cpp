/*
 * Runs a capsule opening as a chain of callbacks. PlayCapsuleAnimation resets the modal and drops
 * the capsule; after the landing, a tap or the skip button leads through OpenCapsule to
 * OnCapsuleOpened and the caller's handler. ShowSummary then takes the rewards, deals the cards,
 * counts their landings and offers the claim button. Claiming sends the cards off and closes the
 * modal, and the second handler follows its outro. rewardViews and cards grow together in slot
 * order, and capsuleClicks holds what a tap on the capsule currently means.
 */
#include "rewards/capsules/views/OpenGachaModal.h"

#include "core/logging/QelLogger.h"
#include "engine/widgets/ParticleSystem.h"
#include "model/GameModel.h"
#include "model/Translate.h"
#include "model/events/LiveEvents.h"
#include "rewards/researchers/ResearcherService.h"
#include "rewards/researchers/views/ResearcherDetailsModal.h"
#include "rewards/researchers/views/RewardCardView.h"
#include "runtime/MessageBroker.h"
#include "runtime/Rounding.h"
#include "runtime/Scheduler.h"
#include "ui/audio/AudioController.h"

#include <algorithm>

namespace Tovrik {
namespace {

/// The id comes from downloaded data and becomes part of a path.
bool IsPlainName(std::string_view id)
{
    // Dots and slashes fail, so an id such as "../x" is turned down. An empty id passes and is
    // left to the load check in CreateCapsule.
    return std::ranges::all_of(id, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

} // namespace

void OpenGachaModal::Start()
{
    if (gameModel->BalanceType == BalanceType::Lte)
        MessageBroker::Default()
            ->Receive<LteExpiredEvent>()
            .Subscribe([this] { SetActive(false); })
            .AddTo(Lifetime());
    claimRewardsButton->Clicked().Subscribe([this] { ClaimRewards(); }).AddTo(Lifetime());
    skipRewardsButton->Clicked().Subscribe([this] { OpenCapsule(true); }).AddTo(Lifetime());
}

void OpenGachaModal::PlayCapsuleAnimation(const std::string& gachaId, Callback<void(bool)> onOpened,
                                          bool initialDelay, bool inRewardTrack)
{
    onCapsuleOpenCompletedHandler = std::move(onOpened);
    Object().SetReceivesInput(true);
    claimRewardsButton->SetActive(false);
    capsuleClicks.Dispose();
    // The list must restart empty, because AddRewardView takes its size as the next free slot.
    for (const Handle<GachaRewardView>& view : std::exchange(rewardViews, {}))
        view->Object().Destroy();
    cards.clear();
    numRevealedRewards = 0;

    CreateCapsule(gachaId);
    capsuleAnimationView->PlayDropAnimation(CAPSULE_DROP_OFFSET_Y, initialDelay ? INITIAL_ANIM_DELAY_SEC : 0,
                                            [this, inRewardTrack] { OnCapsuleLanded(!inRewardTrack); });
    audio->PlaySfxOneShot(*capsuleDropSound);
}

void OpenGachaModal::CreateCapsule(const std::string& gachaId)
{
    std::string shownId = gachaId;
    // The name test comes first, so an unfit id does not reach Load. The id "gold" gives
    // "Gachas/goldGacha/goldGachaPrefab".
    if (!IsPlainName(shownId) || !Template::Load(Format(GACHA_TEMPLATE_PATH, shownId))) {
        QelLogger::GetLogger<OpenGachaModal>().Warning("There is no art for the capsule [{0}].", gachaId);
        shownId = DEFAULT_GACHA_ID;
    }
    capsuleContainer->DestroyChildren();
    capsuleAnimationView = Template::Require(Format(GACHA_TEMPLATE_PATH, shownId))
                               .Instantiate<CapsuleAnimationView>(capsuleContainer);
    txt_CapsuleName->SetText(Translate(Format("gacha.{0}.name", shownId)));

    const AnimatedColorPtr color = capsuleAnimationView->Style->GetColor();
    capsuleTint = color->Tint;
    electricBlastEffect->SetColorTheme(*color);
    electricVerticalEffect->SetColorTheme(*color);
    electricCrossEffect->SetColorTheme(*color);
    capsulePoofEffect->SetColor(capsuleTint);
    capsulePeelEffect->SetColor(capsuleTint);
    go_Stage->SetProperty("glow", color->Glow);
}

void OpenGachaModal::OnCapsuleLanded(bool canSkip)
{
    skipRewardsButton->SetActive(canSkip);
    // Subscribing here and not earlier means that a tap during the drop does not open the capsule.
    capsuleClicks = openCapsuleButton->Clicked().Subscribe([this] { OpenCapsule(false); });

    go_Stage->PlayAnimation("Landed");
    electricBlastEffect->Play();
    audio->PlaySfxOneShot(*electricBlastSound);
    capsulePoofEffect->Play();
    audio->PlaySfxOneShot(*capsulePoofSound);
}

void OpenGachaModal::OpenCapsule(bool skipped)
{
    skipRewardsButton->SetActive(false);
    go_Stage->PlayAnimation("Charging");
    capsuleAnimationView->PlayOpenAnimation([this, skipped] { OnCapsuleOpened(skipped); },
                                            {capsuleOpenSmokeEffect, capsulePeelEffect});
    capsuleAnimationView->PlayColorPulse(capsuleTint);
    // A skip leaves out the electric effects and stops taking input at once, but it still reaches
    // OnCapsuleOpened through the animation's callback.
    if (skipped) {
        capsuleClicks.Dispose();
        Object().SetReceivesInput(false);
        return;
    }

    // Takes the place of the opening tap: a further tap completes the animation instead of
    // starting it again.
    capsuleClicks = openCapsuleButton->Clicked().Subscribe([this] { capsuleAnimationView->Complete(); });
    const Vector2 middle = capsuleAnimationView->EffectsContainer->Position();
    electricCrossEffect->Object().SetPosition(middle);
    electricVerticalEffect->Object().SetPosition(middle);
    electricCrossEffect->Play();
    electricVerticalEffect->Play();
    electricBlastEffect->Play();
    audio->PlaySfxOneShot(*rattleSound);
    audio->PlaySfxOneShot(*electricBlastSound);
}

void OpenGachaModal::OnCapsuleOpened(bool skipped)
{
    audio->PlaySfxOneShot(*capsuleOpenBlastSound);
    go_Stage->PlayAnimation("Burst");
    for (const Handle<ParticleSystem>& particles : Object().GetAllInChildren<ParticleSystem>())
        if (!particles->IsPlaying())
            particles->Play();

    capsuleClicks.Dispose();
    Object().SetReceivesInput(false);
    // The handler is moved out before the call, so it runs once, and it may start another capsule
    // without the newly stored handler being wiped.
    if (const auto onOpened = std::exchange(onCapsuleOpenCompletedHandler, {}))
        onOpened(skipped);
}

void OpenGachaModal::ShowSummary(const std::vector<GachaRewardView::ViewData>& rewards,
                                 Callback<void()> onCompleted)
{
    const std::vector<Handle<SceneObject>> slots = cardDestinationsLayout->Children();
    // Checked before anything changes, so a throw leaves the modal as it was. With 12 slots and 10
    // cards present, 3 more are refused.
    if (rewardViews.size() + rewards.size() > slots.size())
        throw SceneError("There aren't enough destination Transforms for all rewards.");

    Object().SetReceivesInput(true);
    openCapsuleButton->SetActive(false);
    for (const GachaRewardView::ViewData& data : rewards)
        AddRewardView(data);
    // Slots past the last card are switched off: 5 cards leave slots 0 to 4 active.
    for (std::size_t index = 0; index < slots.size(); ++index)
        slots[index]->SetActive(index < rewardViews.size());

    onSummaryCompletedHandler = std::move(onCompleted);
    // The wait gives the layout a frame to arrange the slots just switched. DealCards sets a world
    // position on a child of a slot, and a slot that moved later would carry that starting point
    // along.
    Scheduler::AfterFrames(1, [this] { DealCards(); }).AddTo(Lifetime());
}

void OpenGachaModal::AddRewardView(const GachaRewardView::ViewData& data)
{
    RewardCardView& card = *data.RewardCardView;
    card.SetActive(true);
    if (card.IsShowingResearcher()) {
        ResearcherRewardCardView& face = card.ResearcherFace();
        // Cards spent since the capsule was opened are no longer there to show.
        const int held = face.Researcher()->Quantity.Value();
        // An override of 30 shows 20 if 20 are held now, and 30 if 45 are held. Saturate first
        // fits the double into the range of an int.
        face.SetState(ResearcherCardState::CollectedDetailed, true,
                      std::min(Saturate<int>(data.CurrentQuantityOverride), held));
        face.StopFireEffect();
        face.HideUnlockContainer();
    }

    // The current size serves as both the slot and the view's index, so the view is pushed after
    // both have been used.
    const Handle<SceneObject> slot = cardDestinationsLayout->Children().at(rewardViews.size());
    const Handle<GachaRewardView> view = gachaRewardViewRef->Instantiate<GachaRewardView>(slot);
    view->SetData(data, static_cast<int>(rewardViews.size()));
    view->RewardRevealed().Subscribe([this] { OnRewardRevealed(); }).AddTo(Lifetime());
    rewardViews.push_back(view);
    cards.push_back(card);
}

void OpenGachaModal::DealCards()
{
    rewardSummaryText->SetActive(true);
    for (std::size_t index = 0; index < rewardViews.size(); ++index) {
        rewardViews[index]->Object().SetPosition(rewardStartTransform->Position());
        // The zero destination is the slot's own origin. The delays run 0.2, 0.7, 1.2 s and so on,
        // so the cards land one after another.
        rewardViews[index]->PlayMovementAnim({}, 0.4f, 0.2f + 0.5f * static_cast<float>(index), 1);
    }
}

void OpenGachaModal::OnRewardRevealed()
{
    // Landings are counted and the reported index is not needed. With five cards, the first four
    // return here.
    if (++numRevealedRewards < rewardViews.size())
        return;
    claimRewardsButton->SetActive(true);
    // A player who has been tapping to hurry the cards should not open one by accident.
    cardTapDelay =
        Scheduler::After(TimeSpan::FromSeconds(DELAY_BEFORE_RESEARCHER_DETAILS), Lifetime().Guard([this] {
            for (const Handle<RewardCardView>& card : cards)
                card->SetResearcherRewardClicked(
                    Lifetime().Guard([this](const std::shared_ptr<ResearcherModel>& researcher) {
                        ShowResearcher(researcher);
                    }));
        }));
}

void OpenGachaModal::ShowResearcher(const std::shared_ptr<ResearcherModel>& researcher)
{
    // Happens before the modal is requested, so the flag is cleared even if the modal does not
    // open.
    researcherService->ClearResearcherNewFlag(*researcher);
    navigationService->CreateModal<ResearcherDetailsModal>().IfOpened([&](ResearcherDetailsModal& modal) {
        modal.WireData(researcher, ResearcherDetailsModalMode::InfoOnly);
    });
}

void OpenGachaModal::ClaimRewards()
{
    claimRewardsButton->SetActive(false);
    rewardSummaryText->SetActive(false);
    audio->PlaySfxOneShot(*outroWooshSound);
    // A delay still running would give the cards their tap handlers back after the loop below has
    // removed them.
    cardTapDelay.Dispose();
    for (const Handle<RewardCardView>& card : cards)
        card->SetResearcherRewardClicked({});

    Sequence last;
    for (std::size_t index = 0; index < rewardViews.size(); ++index)
        last =
            rewardViews[index]->PlayOutro(0.1f * static_cast<float>(index), offScreenTransform->Position());
    // The outros start 0.1 s apart and last equally long, so waiting for the final one covers the
    // rest. With five cards it starts at 0.4 s and ends at 0.5 s.
    last.OnComplete([this] { OnCardsGone(); });
}

void OpenGachaModal::OnCardsGone()
{
    // A value that is already there is left untouched.
    if (!gameModel->Flags.ContainsKey(GACHA_CLAIMED_FLAG))
        gameModel->Flags.Set(GACHA_CLAIMED_FLAG, 1);
    CloseModal();
}

void OpenGachaModal::OnOutroFinished()
{
    ModalBase::OnOutroFinished();
    if (const auto onCompleted = std::exchange(onSummaryCompletedHandler, {}))
        onCompleted();
}

} // namespace Tovrik
