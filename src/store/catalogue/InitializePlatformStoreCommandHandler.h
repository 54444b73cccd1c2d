#pragma once

#include "core/ICommandHandler.h"
#include "model/store/StoreCommands.h"
#include "platform/store/IPlatformStore.h"

namespace Tovrik {

/// Makes the catalogue and the store list out of the balance's items; nothing is fetched from the backend.
class InitializePlatformStoreCommandHandler final : public ICommandHandler<InitializePlatformStoreCommand> {
public:
    explicit InitializePlatformStoreCommandHandler(std::shared_ptr<IPlatformStore> platformStore)
        : platformStore(std::move(platformStore))
    {}

    void Handle(const InitializePlatformStoreCommand& cmd) override;

    static std::vector<CatalogItem> GenerateCatalog(const StoreItemDataCollection& items);
    /// Legacy items are not for sale.
    static std::vector<StoreItem> GenerateStore(const std::vector<CatalogItem>& catalog);

private:
    std::shared_ptr<IPlatformStore> platformStore;
};

} // namespace Tovrik
