#pragma once

#include "core/ICommandHandler.h"
#include "model/rewards/CardDropRates.h"
#include "model/store/StoreCommands.h"
#include "runtime/Subject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tovrik {

class Sprite;

/// What the claim card tells of a capsule.
struct ClaimGachaModel {
    ClaimGachaModel(std::string displayName, std::shared_ptr<Sprite> sprite,
                    const GachaResourceAndCardData& contents);

    std::string DisplayName;
    int ScienceMin = 0;
    int ScienceMax = 0;
    int TotalCards = 0;
    int TrophyMin = 0;
    int TrophyMax = 0;
    std::shared_ptr<Sprite> GachaSprite;
    CardDropRates DropRates;
};

class IClaimGachaViewModel {
public:
    explicit IClaimGachaViewModel(Tovrik::ClaimGachaModel model) : ClaimGachaModel(std::move(model)) {}
    virtual ~IClaimGachaViewModel() = default;

    /// The player has confirmed. Returns whether the card may close.
    virtual bool ClaimAndCheckClosed() = 0;

    const Tovrik::ClaimGachaModel ClaimGachaModel;
};

/// The claim card of the free capsule.
class ClaimFreeGachaViewModel final : public IClaimGachaViewModel {
public:
    ClaimFreeGachaViewModel(Tovrik::ClaimGachaModel model, Observable<bool> isClaimReady,
                            Observable<std::string> timerText, Callback<void()> onFreeGachaClaimed);

    bool ClaimAndCheckClosed() override;

    const Observable<bool> IsClaimReady;
    const Observable<std::string> TimerText;

private:
    Callback<void()> onFreeGachaClaimed;
};

/// The claim card of a capsule that is sold for gold or science. A player who is short of the price is
/// offered help; with science, the help can make up the difference and so complete the purchase.
class PurchaseGachaViewModel final : public IClaimGachaViewModel {
public:
    /// `purchaseItem` has the store controller buy the capsule.
    PurchaseGachaViewModel(Tovrik::ClaimGachaModel model, std::uint32_t price, std::string currency,
                           std::shared_ptr<ICommandHandler<ShowStoreCommand>> showStoreHandler,
                           std::shared_ptr<ICommandHandler<ShowInsufficientCurrencyCommand>> helpHandler,
                           bool insufficientCurrency, bool isSoftCurrency, Callback<void()> purchaseItem);

    bool ClaimAndCheckClosed() override;

    Observable<Unit> CurrencyPurchaseCancelled() const { return *cancelled; }
    Observable<Unit> Closed() const { return *closed; }

    const std::uint32_t Price;
    const std::string Currency;

private:
    std::shared_ptr<ICommandHandler<ShowStoreCommand>> showStoreHandler;
    std::shared_ptr<ICommandHandler<ShowInsufficientCurrencyCommand>> helpHandler;
    bool insufficientCurrency;
    bool isSoftCurrency;
    Callback<void()> purchaseItem;
    // Shared with the help's callbacks, which may outlive the card.
    std::shared_ptr<Subject<>> cancelled = std::make_shared<Subject<>>();
    std::shared_ptr<Subject<>> closed = std::make_shared<Subject<>>();
};

} // namespace Tovrik
