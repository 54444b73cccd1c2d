#include "economy/views/UnlockIndustryView.h"

#include "core/NumberFormat.h"
#include "economy/IndustryViewModel.h"
#include "engine/ObjectTweens.h"
#include "model/GameModel.h"
#include "model/economy/IndustryModel.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"
#include "ui/theme/ThemeService.h"

namespace Tovrik {

void UnlockIndustryView::OnCreated()
{
    btn_PurchaseIndustry->Clicked().Subscribe([this] { OnUnlockIndustry(); }).AddTo(Lifetime());
}

// A reboot during the slide must not leave the next game without input.
void UnlockIndustryView::OnDestroy()
{
    disposables.Dispose();
    if (sliding)
        Input::SetEnabled(true);
}

void UnlockIndustryView::ShowClosedDoors(std::shared_ptr<IndustryModel> industry)
{
    // A running slide buys the industry that the view model holds, so it ends before that changes.
    unlockSequence.Complete();
    viewModel->Wire(industry);
    disposables.Clear();
    Object().SetDisplacement({});

    const std::shared_ptr<ResourceModel> currency = Resources::Get(industry->UnlockCostResourceId);
    for (const Handle<Image>& icon : industryIcons)
        icon->SetSprite(iconService->GetIcon(currency));
    img_Scene->SetSprite(ThemeService::Instance().GetSprite(gameModel->BalanceType == BalanceType::Evergreen
                                                                ? INDUSTRY_SCENE_NAME_PREFIX + industry->Id
                                                                : INDUSTRY_SCENE_NAME_LTE));
    if (!industry->UnlockCostResourceId.empty())
        gameModel->Resources->At(currency)
            ->Subscribe([this](double onHand) { ShowProgress(onHand); })
            .AddTo(disposables);
    LocalizationService::Instance()
        ->LocalizationChangedSecond()
        .StartWith({})
        .Subscribe([this, industry, currency] {
            txt_TaskDescription->SetText(TranslateFormat(
                DESCRIPTION_TOKEN, CurrencyString(industry->UnlockCostResourceQty, false), currency->Plural));
            txt_IndustryName->SetText(Translate(industry->Id));
        })
        .AddTo(disposables);
    SetActive(true);
}

void UnlockIndustryView::ShowProgress(double onHand)
{
    const double price = viewModel->Industry()->UnlockCostResourceQty;
    const bool affordable = onHand >= price;
    btn_PurchaseIndustry->SetInteractable(affordable);
    txt_UnlockQty->SetText(Format(UNLOCK_QTY_FORMAT, CurrencyString(std::min(onHand, price), false),
                                  CurrencyString(price, false)));
    img_ProgressFill->SetFillAmount(affordable ? 1 : static_cast<float>(onHand / price));
}

void UnlockIndustryView::Hide()
{
    disposables.Clear();
    SetActive(false);
}

void UnlockIndustryView::OnUnlockIndustry()
{
    if (std::exchange(sliding, true))
        return;
    btn_PurchaseIndustry->SetInteractable(false);
    disposables.Clear();
    Input::SetEnabled(false);
    unlockSequence = TweenDisplacement(Object(), {UNLOCK_END_POS_X, 0}, UNLOCK_DURATION)
                         .SetEase(Ease::InOutQuad)
                         .OnComplete([this] {
                             sliding = false;
                             Hide();
                             Input::SetEnabled(true);
                             viewModel->OnUnlockIndustry();
                         });
}

} // namespace Tovrik
