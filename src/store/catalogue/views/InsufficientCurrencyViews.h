#pragma once

#include "engine/widgets/Button.h"
#include "store/views/CurrencyViews.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

struct CatalogStoreItem;

/// A modal that offers help to a player who is short. Closing it without taking the help, by its button or
/// by the back key, is reported once.
class InsufficientCurrencyModal : public ModalBase {
public:
    void CloseModal() override;
    /// Closes it without reporting that the help was turned down.
    void Dismiss();

protected:
    /// A modal that is open is handed out again; whoever wired it before is then told that it was closed.
    void Rewire(Callback<void()> closed);

    Ref<Button> btn_Close{this, "btn_Close"};
    Tovrik::Lifetime wiring;

private:
    Callback<void()> onClosed;
};

/// Sends a player who lacks gold to the store.
class InsufficientGoldView final : public InsufficientCurrencyModal {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Store/InsufficientGoldModal";

    void WireData(const std::string& goldName, Callback<void()> onStore, Callback<void()> onClose);

private:
    Ref<Button> btn_Store{this, "btn_Store"};
    Ref<Label> txt_Header{this, "txt_Header"};
    Ref<Label> txt_Message{this, "txt_Message"};
};

/// Offers a player who lacks science just enough of it, for gold. It stays open after the purchase.
class InsufficientSoftCurrencyView final : public InsufficientCurrencyModal {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Store/InsufficientSoftCurrencyModal";

    void WireData(const std::string& softCurrencyName, std::shared_ptr<Sprite> icon,
                  const CatalogStoreItem& pack, int needed, Callback<void()> onPurchase,
                  Callback<void()> onClose);
    void DisableInteraction();

private:
    Ref<Button> btn_Purchase{this, "btn_Purchase"};
    Ref<CurrencyButtonView> currencyBtnView{this, "btn_Purchase"};
    Ref<Label> txt_SubHeader{this, "txt_Header"};
    Ref<Label> txt_Description{this, "txt_Description"};
    Ref<Label> txt_SoftCurrencyReward{this, "txt_SoftCurrencyReward"};
    Ref<Image> img_SoftCurrencyIcon{this, "go_Prize/img_Picture"};
};

} // namespace Tovrik
