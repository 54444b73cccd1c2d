#pragma once

#include "platform/store/IPlatformStore.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

class Label;

/// Stands in for a platform's billing. Prices are the catalogue's cents, shown as dollars, and nothing is
/// ever charged: when the player agrees, the backend puts the item into their inventory.
class PretendBilling final : public IPlatformStoreExtension {
public:
    PretendBilling(std::shared_ptr<IPlayFabWrapper> playFab, std::shared_ptr<INavigationService> navigation);

    int EnabledForPlatform(PlatformType) const override { return 0; }
    Tovrik::CurrencyType CurrencyType() const override { return CurrencyType::Real; }
    Observable<Unit> OnLogin(IPlatformStore&, const LoginResult&) override
    {
        return Observable<Unit>::Return({});
    }
    Observable<Unit> ProcessCatalog(const CatalogStoreItems& catalogStore) override;
    void Purchase(const CatalogStoreItemPtr& item, const std::string& currencyCode) override;

    void Dispose() { lifetime.Dispose(); }

private:
    void OnAnswer(const CatalogStoreItemPtr& item, bool agreed);

    std::shared_ptr<IPlayFabWrapper> playFab;
    std::shared_ptr<INavigationService> navigation;
    Lifetime lifetime;
};

/// The stand-in's buy-or-cancel sheet. It answers once; every way out but the buy button is a no.
class BillingSheet final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Store/BillingSheet";

    void Wire(const CatalogStoreItem& item, Callback<void(bool agreed)> answer);
    void CloseModal() override;

private:
    void Answer(bool agreed);

    Ref<Label> txt_Item{this, "txt_Item"};
    Ref<Label> txt_Price{this, "txt_Price"};
    Ref<Button> btn_Buy{this, "btn_Buy"};
    Ref<Button> btn_Cancel{this, "btn_Cancel"};
    Callback<void(bool)> onAnswer;
};

} // namespace Tovrik
