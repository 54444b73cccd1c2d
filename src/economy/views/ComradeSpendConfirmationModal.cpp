/*
 * Fills the confirmation from the generator and the quantity, then offers two ways out: spend, or
 * decline by either of two buttons. Both pass the caller's callback to `CloseWith`. The separate
 * `onClose` action waits for the closing animation to finish.
 */
#include "economy/views/ComradeSpendConfirmationModal.h"

#include "core/NumberFormat.h"
#include "model/economy/GeneratorModel.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"

namespace Tovrik {
namespace {

// Serves both as the icon id and as the id that picks the crew entry out of the generator's costs.
constexpr const char* CREW_ID = "comrade";
constexpr const char* SPEND_LOC_TOKEN = "comradespendmodal.content.txt_spend";
constexpr const char* COST_LABEL_LOC_TOKEN = "comradespendmodal.content.costlabel";
constexpr const char* HEADER_TITLE_LOC_TOKEN = "comradespendmodal.content.header.title";
constexpr const char* HEADER_SUB_TITLE_LOC_TOKEN = "comradespendmodal.content.header.subtitle";
constexpr const char* MESSAGE_LOC_TOKEN = "comradespendmodal.content.message";

} // namespace

void ComradeSpendConfirmationModal::Setup(const ComradeSpendConfirmationModalData& data,
                                          std::function<void()> onClosed)
{
    onClose = std::move(onClosed);
    const GeneratorModel& generator = *data.GeneratorModel;
    txt_Header->SetText(Translate(HEADER_TITLE_LOC_TOKEN));
    txt_SubHeader->SetText(Translate(HEADER_SUB_TITLE_LOC_TOKEN));
    txt_Message->SetText(
        TranslateFormat(MESSAGE_LOC_TOKEN, Translate(Format("resource.{0}.plural", generator.Id))));
    txt_Spend->SetText(Translate(SPEND_LOC_TOKEN));
    txt_ComradesCostLabel->SetText(Translate(COST_LABEL_LOC_TOKEN));
    img_GeneratorIcon->SetSprite(iconService->GetIcon(generator.ResourceType));
    img_ComradesCostIcon->SetSprite(iconService->GetIcon(CREW_ID));
    for (const CostModel& cost : generator.Cost) {
        // Costs in other resources are skipped. A discounted cost of 50 for a quantity of 10 is
        // shown as 500.
        if (cost.Resource->Id == CREW_ID)
            txt_ComradesCostValue->SetText(
                NumberFormat::Convert(cost.DiscountedCost() * data.QtyToBuy, 9999));
    }

    btn_Spend->Clicked()
        .Subscribe([this, spend = data.OnSpendClicked] { CloseWith(spend); })
        .AddTo(Lifetime());
    btn_Close->Clicked()
        .Merge(btn_Cancel->Clicked())
        .Subscribe([this, decline = data.OnCloseClicked] { CloseWith(decline); })
        .AddTo(Lifetime());
}

void ComradeSpendConfirmationModal::OnOutroFinished()
{
    ModalBase::OnOutroFinished();
    // Emptied before the call, so the action runs at most once for each `Setup`; an empty one is
    // skipped.
    if (const auto action = std::exchange(onClose, {}))
        action();
}

} // namespace Tovrik
