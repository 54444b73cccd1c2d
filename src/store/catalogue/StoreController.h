#pragma once

#include "core/ICommandHandler.h"
#include "engine/Handle.h"
#include "model/store/StoreCommands.h"
#include "runtime/ReactiveCollection.h"
#include "store/catalogue/StoreItemModel.h"

namespace Tovrik {

class INavigationService;
class IPlatformStore;
class IStoreItemService;
class ModalBase;
class ResourceOnHandQuantity;

/// The store screens' one entry for buying and for using a stored time warp. It asks for confirmation,
/// sends a player who is short to the help, and celebrates. It also keeps a busy modal up during every
/// purchase, from whichever screen, and reports the failures.
class StoreController {
public:
    StoreController(
        std::shared_ptr<INavigationService> navigation, std::shared_ptr<IStoreItemService> storeItems,
        std::shared_ptr<IPlatformStore> platformStore,
        std::shared_ptr<ICommandHandler<ShowInsufficientCurrencyCommand>> insufficientCurrencyHandler,
        std::shared_ptr<ICommandHandler<CelebrateStorePurchaseCommand>> celebrateHandler);

    /// One for each catalogue item ever seen.
    ReactiveCollection<StoreItemModelPtr> StoreItemModels;
    Observable<TargetHeaders> OnJumpToSection() const { return jumpToSection; }

    void PurchaseItem(const std::shared_ptr<CatalogStoreItem>& item, const std::string& currencyCode,
                      const std::string& description = {});
    void ConsumeItem(const std::shared_ptr<ResourceOnHandQuantity>& timeHacks, const std::string& itemId,
                     const std::string& itemDescription, const std::string& confirmationDescription);
    void JumpToHeaderSection(TargetHeaders section);

    void Dispose();

private:
    void OnStoreUpdated(const std::vector<std::shared_ptr<CatalogStoreItem>>& catalog);
    void OnConsumeTimeHack(ResourceOnHandQuantity& timeHacks, const std::string& itemId);
    void OpenLoadingModal();
    void CloseLoadingModal();
    void ShowFailure(const std::string& message);

    std::shared_ptr<INavigationService> navigation;
    std::shared_ptr<IStoreItemService> storeItems;
    std::shared_ptr<ICommandHandler<ShowInsufficientCurrencyCommand>> insufficientCurrencyHandler;
    std::shared_ptr<ICommandHandler<CelebrateStorePurchaseCommand>> celebrateHandler;
    Subject<TargetHeaders> jumpToSection;
    Handle<ModalBase> loadingModal;
    Lifetime lifetime;
};

} // namespace Tovrik
