#pragma once

#include "model/store/OfferModel.h"
#include "runtime/ReactiveCollection.h"

#include <memory>
#include <string>

namespace Tovrik {

struct CatalogStoreItem;

using OfferList = ReactiveCollection<std::shared_ptr<OfferModel>>;

/// The bundles that are on offer for a limited time; at most one of each `EOfferType`.
class IStoreOfferService {
public:
    virtual ~IStoreOfferService() = default;

    /// Those in their last chance too.
    virtual const OfferList& CurrentOffers() const = 0;
    /// Rank-up offers whose time has run out. They wait until the player buys or declines them.
    virtual const OfferList& LastChanceItems() const = 0;
    virtual const ReactiveProperty<bool>& RealMoneyStoreInitialized() const = 0;

    virtual void MissOutOnLastChance(std::shared_ptr<OfferModel> offer) = 0;
    /// The offer with the least time left, or null. With `lastChanceOnly`, only rank-up offers count, and
    /// one in its last chance comes first.
    virtual std::shared_ptr<OfferModel> TryGetNextLimitedOfferToEnd(bool lastChanceOnly = false) const = 0;
    /// Makes the offer live, in place of the current one of its type.
    virtual void ActivateOffer(std::shared_ptr<OfferModel> offer) = 0;
    /// The catalogue item, which knows its price; null when there is none.
    virtual std::shared_ptr<CatalogStoreItem> GetRealMoneyDataById(const std::string& productId) const = 0;

    /// `now` is when the game was loaded. Offers start once the catalogue is ready.
    virtual void Init(DateTime now) = 0;
};

} // namespace Tovrik
