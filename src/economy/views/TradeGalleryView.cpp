#include "economy/views/TradeGalleryView.h"

#include "economy/TradeViewModels.h"
#include "economy/views/BuyModifierView.h"
#include "economy/views/TradeItemView.h"
#include "ui/theme/IconService.h"

namespace Tovrik {

void TradeGalleryView::Start()
{
    img_PrimaryResource->SetSprite(viewModel->PrimaryResourceSprite);
    viewModel->WireData(
        [this]() -> TradeItemViewModel& {
            const auto card = go_TradeItemTemplate->Instantiate<TradeItemView>(trn_GridLayout);
            card->ParticleTarget = particleCanvasTarget;
            return *card->ViewModel;
        },
        txt_ComradePerSecond->Text());
    viewModel->ComradePerSecond.BindTo(txt_ComradePerSecond).AddTo(Lifetime());

    go_TimeHacks->SetAsLastSibling();
    img_TimeHackIcon->SetSprite(iconService->GetIcon(TIME_HACK_ICON));
    btn_TimeHackButton->Clicked().Subscribe([this] { viewModel->TimeHacksClicked(); }).AddTo(Lifetime());

    btn_TradeBuyMultiplier->Clicked()
        .Subscribe([this] { viewModel->BuyMultiplierClicked(); })
        .AddTo(Lifetime());
    viewModel->TradeBuyMultiplier()
        .Select([](bool maximum) { return BuyModifierText({.Qty = 1, .Hard = !maximum}); })
        .BindTo(txt_TradeBuyMultiplier)
        .AddTo(Lifetime());
}

} // namespace Tovrik
