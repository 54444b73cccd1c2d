/*
 * Shows the current buy modifier and passes clicks to the service. The click handler sets no text
 * itself; the label changes when the service reports the new modifier.
 */
#include "economy/views/BuyModifierView.h"

#include "economy/BuyModifierService.h"
#include "model/Translate.h"
#include "runtime/Format.h"

namespace Tovrik {

std::string BuyModifierText(const BuyModifier& modifier)
{
    if (modifier.Hard)
        return Format("<size=-8>x</size>{0}", modifier.Qty);
    // A quantity here is a share: 0.1 reads "10%".
    return modifier.Qty == 1 ? Translate("tradeitem.max") : Format("{0}%", modifier.Qty * 100);
}

void BuyModifierView::Start()
{
    modifierService->CurrentModifier()
        .Subscribe([this](const std::optional<BuyModifier>& modifier) {
            // Without a modifier the label keeps its last text.
            if (modifier)
                txt_Value->SetText(BuyModifierText(*modifier));
        })
        .AddTo(Lifetime());
    btn_NextModifier->Clicked().Subscribe([this] { modifierService->NextModifier(); }).AddTo(Lifetime());
}

} // namespace Tovrik
