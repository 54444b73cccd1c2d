/*
 * Fills the purchase modal from its view model and carries a purchase through to closing or to
 * another try. The handler prepares the view model, opens the modal and wires the two together.
 * From then on ShowPerks picks between the free price, the gold price and the countdown, except
 * while a purchase is running.
 */
#include "events/specops/views/SpecOpsPurchaseModal.h"

#include "core/extensions/Countdown.h"
#include "model/analytics/AnalyticsEvents.h"
#include "model/economy/ResourceModel.h"
#include "runtime/Combine.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"

namespace Tovrik {

void CreateSpecOpsPurchaseModalCommandHandler::Handle(const CreateSpecOpsPurchaseModalCommand& cmd)
{
    // Init has to come before the modal is wired, since WireData reads the header, the body and
    // the icon just once.
    viewModel->Init(cmd, icons->GetIcon(Resources::GetByCurrency(cmd.Currency)));
    navigation->CreateModal<SpecOpsPurchaseModal>().IfOpened(
        [this](SpecOpsPurchaseModal& modal) { modal.WireData(viewModel); });
}

void SpecOpsPurchaseModal::WireData(std::shared_ptr<SpecOpsPurchaseViewModel> model)
{
    // Drops the subscriptions of an earlier wiring, so that one tap is not handled twice.
    bindings.Clear();
    viewModel = std::move(model);
    txt_Header->SetText(viewModel->Header);
    txt_Body->SetText(viewModel->Body);
    img_Currency->SetSprite(viewModel->CurrencyIcon);
    SetOrigin(NavActionEvent::ORIGIN_PROMPT);
    NavElementName = viewModel->NavElementName;

    viewModel->Cost.Select([](int gold) { return std::to_string(gold); }).BindTo(txt_Cost).AddTo(bindings);
    viewModel->ForceClose.Where([](bool close) { return close; })
        .Subscribe([this] { CloseModal(); })
        .AddTo(bindings);
    // Either value is just a signal here, as ShowPerks reads both for itself.
    WhenAny(viewModel->SupremePassActive, viewModel->FreeRefreshAvailable)
        .Subscribe([this] { ShowPerks(); })
        .AddTo(bindings);
    btn_Purchase->Clicked().Subscribe([this] { OnPurchaseClicked(); }).AddTo(bindings);
    btn_Close->Clicked()
        .Subscribe([this] {
            SendCancelNavAction();
            CloseModal();
        })
        .AddTo(bindings);
}

// The price stands still on the way out, although the purchase changes it.
void SpecOpsPurchaseModal::CloseModal()
{
    bindings.Clear();
    ModalBase::CloseModal();
}

void SpecOpsPurchaseModal::ShowPerks()
{
    if (purchasing)
        return;
    const bool hasPass = viewModel->SupremePassActive.Value();
    const bool isFree = viewModel->FreeRefreshAvailable.Value();
    // With a pass and no free replacement at hand the countdown shows, if the view model wants it.
    // Once a free one is available, this turns false and the free price stands alone.
    const bool waitsForFree = viewModel->ShouldDisplayFreeRefreshTimer && hasPass && !isFree;
    btn_Pass->SetActive(!hasPass);
    go_FreePrice->SetActive(isFree);
    go_GoldPrice->SetActive(!isFree);
    txt_NextFree->SetActive(waitsForFree);
    // The old countdown ends before the early return, so it neither writes on to a hidden label
    // nor runs beside a new one.
    nextFreeTimer.Dispose();
    if (!waitsForFree)
        return;
    nextFreeTimer =
        viewModel->FreeRefreshTimeRemaining
            .Select([](double seconds) {
                return TranslateFormat("specopspurchasemodal.nextfreerefreshtimer", ToCountdown(seconds));
            })
            .BindTo(txt_NextFree);
}

// A free replacement uses up the free one, which must not turn the price to gold on the way out.
void SpecOpsPurchaseModal::OnPurchaseClicked()
{
    btn_Purchase->SetInteractable(false);
    purchasing = true;
    SendClickNavAction();
    // The second callback must reset the flag before it calls ShowPerks, which would otherwise
    // return at once. That call catches up on changes that were skipped during the purchase.
    viewModel->Purchase(Lifetime().Guard([this] { CloseModal(); }), Lifetime().Guard([this] {
        purchasing = false;
        btn_Purchase->SetInteractable(true);
        ShowPerks();
    }));
}

} // namespace Tovrik
