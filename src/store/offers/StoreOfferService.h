#pragma once

#include "platform/store/CatalogStoreItem.h"
#include "store/offers/IStoreOfferService.h"

#include <map>

namespace Tovrik {

class BalanceModel;
class GameModel;
class IAbTestingService;
class IPlatformStore;
class SegmentService;
class TimerService;

struct OfferPoolItem {
    /// The full store id.
    std::string ItemId;
    /// Hours.
    int Duration = 0;
    bool ShowTakeover = false;
};

/// Hands out the items of one pool in turn. The position is kept in `positions`, which the game saves.
class OfferPoolExtension {
public:
    OfferPoolExtension(std::vector<OfferPoolItem> items, const OfferPoolJsonData& pool,
                       std::vector<OfferPoolData>& positions);

    /// Null for an empty pool.
    const OfferPoolItem* GetNextOffer() const;
    /// The same item, which must exist; the position moves on.
    OfferPoolItem AcceptNextOffer();

private:
    int& Index() const { return positions.at(slot).Index; }

    std::vector<OfferPoolItem> items;
    std::vector<OfferPoolData>& positions;
    std::size_t slot;
};

/// Starts and ends the offers of the player's segment: one that is given once, one at each trigger rank, and
/// two that open every week. Reset records in the game model keep each kind from repeating. Offers count down
/// in the evergreen game only.
class StoreOfferService final : public IStoreOfferService {
public:
    static constexpr const char* NOTIFY_FLAG = "specialoffer.notify";

    StoreOfferService(std::shared_ptr<TimerService> timers, std::shared_ptr<SegmentService> segments,
                      std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balance,
                      std::shared_ptr<IPlatformStore> platformStore,
                      std::shared_ptr<IAbTestingService> abTesting);

    const OfferList& CurrentOffers() const override { return currentOffers; }
    const OfferList& LastChanceItems() const override { return lastChanceItems; }
    const ReactiveProperty<bool>& RealMoneyStoreInitialized() const override;
    void MissOutOnLastChance(std::shared_ptr<OfferModel> offer) override { Deactivate(std::move(offer)); }
    std::shared_ptr<OfferModel> TryGetNextLimitedOfferToEnd(bool lastChanceOnly = false) const override;
    void ActivateOffer(std::shared_ptr<OfferModel> offer) override;
    CatalogStoreItemPtr GetRealMoneyDataById(const std::string& productId) const override;
    void Init(DateTime loadTime) override;
    void Dispose();

private:
    using Offer = std::shared_ptr<OfferModel>;

    DateTime OffsetNow() const;
    void AllowForAClockPutBack();
    void CountDown(TimeSpan elapsed);
    void OnCatalog(const CatalogStoreItems& items);
    void RestoreSavedOffers();
    void KeepNotifyFlag();

    void OnSegment(const std::string& segmentId);
    void BuildPools(const std::string& segmentId);
    /// Null when this kind has nothing to offer, or a reset record holds it back.
    OfferPoolExtension* OpenPool(EOfferType type);
    void StartPermanentOffer();
    void OnRankReached(int rank);
    void ScheduleWeeklyOffer(DateTime anchor, EOfferType type);
    void StartOffer(const OfferPoolItem& item, DateTime expiry, const OfferResetData& reset);

    void WatchEndConditions(const Offer& offer, const CatalogStoreItemPtr& item);
    void BeginLastChance(const Offer& offer, const CatalogStoreItemPtr& item);
    void OnPurchased(const PurchaseEvent& purchase);
    void Deactivate(Offer offer);

    std::shared_ptr<TimerService> timers;
    std::shared_ptr<SegmentService> segments;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balance;
    std::shared_ptr<IPlatformStore> platformStore;
    std::shared_ptr<IAbTestingService> abTesting;

    OfferList currentOffers;
    OfferList lastChanceItems;
    std::map<EOfferType, OfferPoolExtension> pools;
    std::vector<int> triggerRanks;
    DateTime weekdayAnchor;
    DateTime weekendAnchor;
    DateTime now;
    CatalogStoreItems catalog;
    Lifetime segmentLifetime;
    Lifetime lifetime;
};

} // namespace Tovrik
