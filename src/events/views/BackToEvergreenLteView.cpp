/*
 * Fills one modal in two manners, an optional offer with a running countdown or a forced return
 * without a way to decline, and on confirmation sends the command that switches to the evergreen
 * game and reboots.
 */
#include "events/views/BackToEvergreenLteView.h"

#include "events/LteTexts.h"

namespace Tovrik {

void BackToEvergreenLteView::Offer(INavigationService& navigation)
{
    navigation.CreateModal<BackToEvergreenLteView>().IfOpened([](BackToEvergreenLteView& modal) {
        // An event must be monitored when this opens, since it is dereferenced at once. One that
        // has already expired gets the forced form.
        const std::shared_ptr<LteModel> lte = modal.lteStateService->MonitoredLte().Value();
        modal.Wire(lte, lte->State.Value() == LteState::Expired);
    });
}

void BackToEvergreenLteView::WireForced(const std::shared_ptr<LteModel>& lte)
{
    // With no monitored event the game has not finished starting, and Confirm then switches
    // without saving.
    hasGameStarted = lteStateService->MonitoredLte().Value() != nullptr;
    Wire(lte, true);
}

void BackToEvergreenLteView::OnCreated()
{
    ModalBase::OnCreated();
    btn_Leave->Clicked().Subscribe([this] { Confirm(); }).AddTo(Lifetime());
    CloseOnClick(btn_Close);
}

void BackToEvergreenLteView::Wire(const std::shared_ptr<LteModel>& lte, bool forced)
{
    const std::string tokens = forced ? "backtoevergreen.forced." : "backtoevergreen.";
    txt_Title->SetText(TranslateFormat(tokens + "title", LteName(*lte)));
    txt_Description->SetText(TranslateFormat(tokens + "description", LteName(*lte)));
    go_TopBackgroundNoClose->SetActive(forced);
    btn_Close->SetActive(!forced);
    IgnoreBackButton = forced;

    // Wire can run again on an open modal, and a countdown left from the offer would overwrite the
    // forced subtitle.
    countdown.Dispose();
    if (forced)
        txt_SubTitle->SetText(Translate(tokens + "subtitle"));
    else
        countdown = CountdownOf(*lte)
                        .Select([tokens](const std::string& time) {
                            return TranslateFormat(tokens + "subtitle", time);
                        })
                        .BindTo(txt_SubTitle);
}

void BackToEvergreenLteView::Confirm()
{
    // A game that stopped half-way through its start has not restored all that a save would write.
    setLteHandler->Handle({.Lte = LteModel::Evergreen(), .Save = hasGameStarted, .Reboot = true});
}

} // namespace Tovrik
