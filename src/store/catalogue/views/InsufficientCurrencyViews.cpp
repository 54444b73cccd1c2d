/*
 * Modals for a player who is short of a currency, leading to the store or to the purchase of a
 * pack. Each WireData starts with Rewire, which replaces the button subscriptions and the close
 * callback, so one modal can be wired again and again.
 */
#include "store/catalogue/views/InsufficientCurrencyViews.h"

#include "core/NumberFormat.h"
#include "model/economy/ResourceModel.h"
#include "platform/store/CatalogStoreItem.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {

void InsufficientCurrencyModal::CloseModal()
{
    // The callback is emptied before it runs, so closing twice reports once.
    ModalBase::CloseModal();
    if (const Callback<void()> closed = std::exchange(onClosed, {}))
        closed();
}

void InsufficientCurrencyModal::Dismiss()
{
    // Cleared first, so that CloseModal finds no callback and the modal goes without reporting a
    // close.
    onClosed = {};
    CloseModal();
}

void InsufficientCurrencyModal::Rewire(Callback<void()> closed)
{
    wiring.Clear();
    btn_Close->Clicked().Subscribe([this] { CloseModal(); }).AddTo(wiring);
    // An earlier caller whose callback is still waiting is told that its modal is closed. The new
    // callback is already in place by then.
    if (const Callback<void()> earlier = std::exchange(onClosed, std::move(closed)))
        earlier();
}

void InsufficientGoldView::WireData(const std::string& goldName, Callback<void()> onStore,
                                    Callback<void()> onClose)
{
    Rewire(std::move(onClose));
    FillTemplateText(*txt_Header, goldName);
    FillTemplateText(*txt_Message, goldName);
    btn_Store->Clicked()
        .Subscribe([this, onStore] {
            btn_Store->SetInteractable(false);
            Dismiss();
            onStore();
        })
        .AddTo(wiring);
}

void InsufficientSoftCurrencyView::WireData(const std::string& softCurrencyName, std::shared_ptr<Sprite> icon,
                                            const CatalogStoreItem& pack, int needed,
                                            Callback<void()> onPurchase, Callback<void()> onClose)
{
    Rewire(std::move(onClose));
    txt_SoftCurrencyReward->SetText(NumberFormat::Convert(needed));
    img_SoftCurrencyIcon->SetSprite(std::move(icon));
    // A pack with platform metadata shows its localized price, any other the plain number in its
    // own currency.
    const std::string cost =
        pack.Metadata ? pack.LocalizedPrice() : NumberFormat::Convert(pack.PriceIn(pack.Currency()));
    currencyBtnView->WireData(pack.Currency(), cost, Translate("confirm"));
    FillTemplateText(*txt_SubHeader, softCurrencyName);
    FillTemplateText(*txt_Description, Resources::GetByCurrency(CurrencyCodes::GOLD)->Singular,
                     softCurrencyName);
    btn_Purchase->Clicked().Subscribe([onPurchase] { onPurchase(); }).AddTo(wiring);
}

void InsufficientSoftCurrencyView::DisableInteraction()
{
    // The close and back buttons are locked along with the purchase, so the player cannot leave by
    // them either.
    btn_Purchase->SetInteractable(false);
    btn_Close->SetInteractable(false);
    IgnoreBackButton = true;
}

} // namespace Tovrik
