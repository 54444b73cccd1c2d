#pragma once

#include "platform/store/IPlatformStore.h"

namespace Tovrik {

class GameModel;

/// What the extensions for the game's own currencies share: they need no preparation.
class VirtualCurrencyStore : public IPlatformStoreExtension {
public:
    Tovrik::CurrencyType CurrencyType() const override { return CurrencyType::Virtual; }
    Observable<Unit> OnLogin(IPlatformStore&, const LoginResult&) override
    {
        return Observable<Unit>::Return({});
    }
    Observable<Unit> ProcessCatalog(const CatalogStoreItems&) override;
};

/// Pays from the resources on hand, within the call.
class InternalVirtualCurrencyStore final : public VirtualCurrencyStore {
public:
    explicit InternalVirtualCurrencyStore(std::shared_ptr<GameModel> gameModel)
        : gameModel(std::move(gameModel))
    {}

    int EnabledForPlatform(PlatformType) const override { return 10; }
    void Purchase(const CatalogStoreItemPtr& item, const std::string& currencyCode) override;

private:
    std::shared_ptr<GameModel> gameModel;
};

/// Pays from the player's balance on the backend. It serves only where the internal store is not bound.
class PlayFabVirtualCurrency final : public VirtualCurrencyStore {
public:
    explicit PlayFabVirtualCurrency(std::shared_ptr<IPlayFabWrapper> playFab) : playFab(std::move(playFab)) {}

    int EnabledForPlatform(PlatformType) const override { return 0; }
    void Purchase(const CatalogStoreItemPtr& item, const std::string& currencyCode) override;
    void Dispose() { lifetime.Dispose(); }

private:
    std::shared_ptr<IPlayFabWrapper> playFab;
    Lifetime lifetime;
};

} // namespace Tovrik
