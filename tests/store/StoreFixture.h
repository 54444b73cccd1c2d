#pragma once

#include "model/BalanceModel.h"
#include "model/store/StoreCommands.h"
#include "model/store/StoreItemData.h"
#include "store/catalogue/IStoreItemService.h"
#include "support/GameFixture.h"
#include "ui/navigation/INavigationService.h"

namespace Tovrik {

/// A new player's game with its catalogue ready. Items go by their short ids.
class StoreFixture : public GameFixture {
protected:
    void SetUp() override
    {
        Boot();
        WaitUntil([] { return !Resolve<IStoreItemService>()->Catalog().empty(); });
    }

    static std::string IdOf(const std::string& item) { return StoreItemData::GetPrefix() + item; }
    static CatalogStoreItemPtr Item(const std::string& item)
    {
        return Resolve<IStoreItemService>()->GetCatalogStoreItem(IdOf(item));
    }
    static ResourceOnHandQuantity& OnHand(const std::string& resource)
    {
        return *Model().Resources->ById(resource);
    }
    static bool AnyModal() { return Resolve<INavigationService>()->ModalOpen(); }

    void OpenStore(TargetHeaders section)
    {
        Send(ShowStoreCommand{section});
        Advance(2.5);
    }

    /// Taps, and lets whatever opens or closes settle.
    void Press(const std::string& target)
    {
        Tap(target);
        Advance(0.6);
    }

    void PressBack()
    {
        Resolve<INavigationService>()->CloseModal();
        Advance(0.6);
    }

    /// Navigation refuses every modal from here on, as it does during a tutorial.
    static void RefuseModals(bool refuse = true)
    {
        Resolve<INavigationService>()->SetTrackingEnabled(refuse);
    }
};

} // namespace Tovrik
