/*
 * Fills the two modals and wires their buttons. The purchase modal copies its texts once from an
 * injected view model, while the expired modal is given its facts through WireData and keeps a
 * countdown running. Their subscriptions are tied to the modal's Lifetime.
 */
#include "events/track/views/RewardTrackModals.h"

#include "core/extensions/Countdown.h"
#include "events/track/PurchaseRewardTierViewModel.h"
#include "model/GameModel.h"
#include "model/events/SpecOpsCommands.h"
#include "model/events/SupremePass.h"
#include "runtime/Format.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {

void PurchaseRewardTierModal::OnCreated()
{
    btn_Purchase->Clicked().Subscribe([this] { PurchaseTier(); }).AddTo(Lifetime());
    CloseOnClick(btn_Close);
    viewModel->SeasonChanged().Subscribe([this] { CloseModal(); }).AddTo(Lifetime());
    ModalBase::OnCreated();
}

void PurchaseRewardTierModal::Start()
{
    SetIsMax(viewModel->NextTierIsMax);
    txt_NextTierInBody->SetText(viewModel->NextTier);
    txt_CurrentTierInBody->SetText(viewModel->CurrentTier);
    txt_Cost->SetText(viewModel->Cost);
    txt_Header->SetText(viewModel->TitleText);
    txt_SubHeader->SetText(viewModel->SubHeaderText);
    txt_Copy->SetText(viewModel->BodyText);
}

void PurchaseRewardTierModal::SetIsMax(bool isMax)
{
    // One of the two is active at a time, so the last tier shows its own marker instead of a
    // number.
    go_Max->SetActive(isMax);
    go_NextTierInBody->SetActive(!isMax);
}

void PurchaseRewardTierModal::PurchaseTier()
{
    // Disabled before the request, so that a second press can't buy again while the first is under
    // way. The first callback closes the modal, the second lets the player retry. Both are guarded
    // because a change of season may close the modal before an answer comes.
    btn_Purchase->SetInteractable(false);
    viewModel->PurchaseNextTier(Lifetime().Guard([this] { CloseModal(); }),
                                Lifetime().Guard([this] { btn_Purchase->SetInteractable(true); }));
}

void SpecOpsRewardTrackExpiredModal::WireData(bool wasPassActive, bool isFirstTime)
{
    go_SupremePassContainer->SetActive(wasPassActive);
    txt_Header->SetText(Translate(isFirstTime ? FIRST_TIME_HEADER_TOKEN : HEADER_TOKEN));
    txt_Body->SetText(Translate(isFirstTime ? FIRST_TIME_BODY_TOKEN : BODY_TOKEN));
}

void SpecOpsRewardTrackExpiredModal::Start()
{
    // The format is translated once and captured, so each change of the ticks only fills in the
    // countdown.
    gameModel->PlayerSeasonModel->TicksRemaining
        .Select([format = Translate(RESET_TIMER_TOKEN)](std::int64_t ticks) {
            return Format(format, ToCountdown(ticks));
        })
        .BindTo(txt_SubHeader)
        .AddTo(Lifetime());
    CloseOnClick(btn_Close);
    CloseOnClick(btn_Renew);
    btn_GoToRewards->Clicked().Subscribe([this] { ShowSpecOpsWindow(); }).AddTo(Lifetime());
}

void SpecOpsRewardTrackExpiredModal::ShowSpecOpsWindow()
{
    CloseWith([this] { showSpecOps->Handle({SpecOpsTarget::Rewards}); });
}

} // namespace Tovrik
