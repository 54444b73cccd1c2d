#pragma once

#include "core/ICommandHandler.h"
#include "model/store/StoreCommands.h"
#include "runtime/Container.h"
#include "runtime/Subscription.h"

namespace Tovrik {

class BalanceModel;
class GameModel;
class IconService;
class INavigationService;
class IPlatformStore;
class IStoreOfferService;
class StoreView;

/// Opens the store at a section, or scrolls the open one there. A running tutorial overrules the section;
/// otherwise an offer in its last chance is shown on top.
class ShowStoreCommandHandler final : public ICommandHandler<ShowStoreCommand> {
public:
    explicit ShowStoreCommandHandler(Container& container) : container(container) {}

    void Handle(const ShowStoreCommand& cmd) override;

private:
    void Wire(StoreView& view, TargetHeaders target) const;

    Container& container;
};

/// Celebrates on the open store window: a swirl for a time warp, flying coins for a currency.
class CelebrateStorePurchaseCommandHandler final : public ICommandHandler<CelebrateStorePurchaseCommand> {
public:
    /// Seconds, for the confirmation to get out of the way.
    static constexpr float DELAY = 1;

    CelebrateStorePurchaseCommandHandler(std::shared_ptr<BalanceModel> balance,
                                         std::shared_ptr<IconService> icons)
        : balance(std::move(balance)), icons(std::move(icons))
    {}

    void Handle(const CelebrateStorePurchaseCommand& cmd) override;

private:
    std::shared_ptr<BalanceModel> balance;
    std::shared_ptr<IconService> icons;
};

/// Points a player who lacks gold to the store, and offers one who lacks science the difference for gold.
/// The help belongs to its modals, so it goes on when the handler or its sender is gone.
class ShowInsufficientCurrencyCommandHandler final : public ICommandHandler<ShowInsufficientCurrencyCommand> {
public:
    static constexpr const char* CUSTOM_SOFT_CURRENCY_PACK_ID_FORMAT = "insufficient_science_{0}";
    /// Seconds.
    static constexpr float POST_PURCHASE_CLOSE_DELAY = 1.25f;

    explicit ShowInsufficientCurrencyCommandHandler(Container& container) : container(container) {}

    void Handle(const ShowInsufficientCurrencyCommand& cmd) override;

private:
    Container& container;
};

class ShowInfoAndPurchaseGachaCommandHandler final : public ICommandHandler<ShowInfoAndPurchaseGachaCommand> {
public:
    explicit ShowInfoAndPurchaseGachaCommandHandler(Container& container) : container(container) {}

    void Handle(const ShowInfoAndPurchaseGachaCommand& cmd) override;

private:
    Container& container;
};

/// Shows the first offer in its last chance, or else the first that has not been announced.
class ShowSpecialOfferCommandHandler final : public ICommandHandler<ShowSpecialOfferCommand> {
public:
    ShowSpecialOfferCommandHandler(std::shared_ptr<GameModel> gameModel,
                                   std::shared_ptr<IStoreOfferService> offers,
                                   std::shared_ptr<INavigationService> navigation)
        : gameModel(std::move(gameModel)), offers(std::move(offers)), navigation(std::move(navigation))
    {}

    void Handle(const ShowSpecialOfferCommand& cmd) override;
    void Dispose() { waiting.Dispose(); }

private:
    void Check();

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<IStoreOfferService> offers;
    std::shared_ptr<INavigationService> navigation;
    Lifetime waiting;
};

/// Buys a bundle for real money. One that is priced in the game's currencies is sold as a capsule.
class PurchaseBundleCommandHandler final : public ICommandHandler<PurchaseBundleCommand> {
public:
    PurchaseBundleCommandHandler(
        std::shared_ptr<IPlatformStore> platformStore, std::shared_ptr<BalanceModel> balance,
        std::shared_ptr<ICommandHandler<ShowInfoAndPurchaseGachaCommand>> capsuleHandler,
        std::shared_ptr<IconService> icons)
        : platformStore(std::move(platformStore)), balance(std::move(balance)),
          capsuleHandler(std::move(capsuleHandler)), icons(std::move(icons))
    {}

    void Handle(const PurchaseBundleCommand& cmd) override;
    void Dispose() { lifetime.Dispose(); }

private:
    std::shared_ptr<IPlatformStore> platformStore;
    std::shared_ptr<BalanceModel> balance;
    std::shared_ptr<ICommandHandler<ShowInfoAndPurchaseGachaCommand>> capsuleHandler;
    std::shared_ptr<IconService> icons;
    bool isPurchaseInProgress = false;
    Lifetime lifetime;
};

} // namespace Tovrik
