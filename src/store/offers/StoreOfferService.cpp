/*
 * Runs limited offers from the moment they start until they are bought, replaced or run out. Init
 * waits for the store catalogue; OnCatalog then restores saved offers, sets up the notification
 * flag and follows segment and rank. New offers pass from a pool through StartOffer, which writes
 * a reset record, to ActivateOffer. An offer in play is held both in currentOffers and in the
 * saved game model, its catalogue item is active, and Deactivate undoes all three. A rank-up offer
 * that runs out is also listed in lastChanceItems.
 */
#include "store/offers/StoreOfferService.h"

#include "core/TimerService.h"
#include "core/extensions/Text.h"
#include "core/logging/QelLogger.h"
#include "data/config/IAbTestingService.h"
#include "engine/Clock.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/progression/RankModel.h"
#include "model/store/StoreEvents.h"
#include "model/store/StoreItemData.h"
#include "platform/store/IPlatformStore.h"
#include "runtime/MessageBroker.h"
#include "runtime/Scheduler.h"
#include "store/catalogue/SegmentService.h"

namespace Tovrik {
namespace {

/// Five in the morning on the device, on a day of September 2019; the 3rd was a Tuesday.
DateTime WeeklyAnchor(int day)
{
    // Taking off the device's offset turns local time into UTC: at UTC+2, five in the morning
    // becomes 03:00.
    return DateTime::FromDate(2019, 9, day, 5) - Clock::UtcOffset();
}

// Turns "3,7,12" into 3, 7 and 12. A part that is no number throws, which stops Init before it
// subscribes to anything.
std::vector<int> ParseRanks(const std::string& list)
{
    std::vector<int> ranks;
    for (const std::string& part : Split(list, ',')) {
        const std::optional<int> rank = ParseInt(part);
        if (!rank)
            throw std::invalid_argument(Format("RanksToTriggerOffers [{0}] is not a list of numbers.", list));
        ranks.push_back(*rank);
    }
    return ranks;
}

// Gives the first offer whose field equals the wanted value, or null. The field is a member
// pointer, so the same search serves both type and item id.
template <class Value>
std::shared_ptr<OfferModel> FindOffer(const OfferList& offers, Value OfferModel::*field, const Value& wanted)
{
    const auto found = std::ranges::find(offers, wanted, field);
    return found == offers.end() ? nullptr : *found;
}

} // namespace

OfferPoolExtension::OfferPoolExtension(std::vector<OfferPoolItem> poolItems, const OfferPoolJsonData& pool,
                                       std::vector<OfferPoolData>& positions)
    : items(std::move(poolItems)), positions(positions)
{
    const auto saved = std::ranges::find_if(positions, [&](const OfferPoolData& position) {
        return position.SegmentId == pool.SegmentId && position.OfferType == pool.OfferType;
    });
    // An index rather than a pointer, because all pools share this vector and a later push_back
    // may move its elements. If nothing was saved, the index equals the old size, which is where
    // the new entry lands.
    slot = saved - positions.begin();
    if (saved == positions.end())
        positions.push_back({pool.SegmentId, pool.OfferType});
    // The pool may have shrunk since the save: position 4 in a pool that now has three items goes
    // back to 0.
    if (!GetNextOffer())
        Index() = 0;
}

const OfferPoolItem* OfferPoolExtension::GetNextOffer() const
{
    return Index() >= 0 && Index() < std::ssize(items) ? &items[Index()] : nullptr;
}

OfferPoolItem OfferPoolExtension::AcceptNextOffer()
{
    // Throws on an empty pool, so callers go through OpenPool, which returns null for one.
    const OfferPoolItem& item = items.at(Index());
    // With three items the position runs 0, 1, 2 and then 0 again.
    Index() = (Index() + 1) % static_cast<int>(items.size());
    return item;
}

StoreOfferService::StoreOfferService(std::shared_ptr<TimerService> timers,
                                     std::shared_ptr<SegmentService> segments,
                                     std::shared_ptr<GameModel> gameModel,
                                     std::shared_ptr<BalanceModel> balance,
                                     std::shared_ptr<IPlatformStore> platformStore,
                                     std::shared_ptr<IAbTestingService> abTesting)
    : timers(std::move(timers)), segments(std::move(segments)), gameModel(std::move(gameModel)),
      balance(std::move(balance)), platformStore(std::move(platformStore)), abTesting(std::move(abTesting)),
      weekdayAnchor(WeeklyAnchor(3)), weekendAnchor(WeeklyAnchor(6))
{}

void StoreOfferService::Init(DateTime loadTime)
{
    // The load time, the ranks and the shifted dates must be in place before the subscription to
    // Ready, since OnCatalog relies on them.
    now = loadTime;
    triggerRanks = ParseRanks(balance->MiscBalance.RanksToTriggerOffers);
    AllowForAClockPutBack();
    platformStore->Ready()
        .First()
        .Subscribe([this](const CatalogStoreItems& items) { OnCatalog(items); })
        .AddTo(lifetime);
    platformStore->OnPurchaseSuccess()
        .Subscribe([this](const PurchaseEvent& purchase) { OnPurchased(purchase); })
        .AddTo(lifetime);
    if (balance->IsEvergreen)
        timers->GetTimer(TimerService::Timer::Standard)
            .Subscribe([this](TimeSpan elapsed) { CountDown(elapsed); })
            .AddTo(lifetime);
}

// Saved on a clock that has since been put back, an offer would last and a week's record would hold the next
// week's offer back by as much. Both keep the distance from the present that they had.
void StoreOfferService::AllowForAClockPutBack()
{
    if (gameModel->SaveTime <= gameModel->LoadTime)
        return;
    // Saved at 12:00 and loaded at 10:00 gives two hours: an expiry of 15:00 becomes 13:00, still
    // three hours ahead.
    const TimeSpan putBack = gameModel->SaveTime - gameModel->LoadTime;
    for (const Offer& offer : gameModel->Offers)
        offer->Expiry -= putBack;
    // MaxValue stands for a record that no date ends, so it is left as it is.
    for (OfferResetData& reset : gameModel->OfferResetData)
        if (reset.ResetTime != DateTime::MaxValue())
            reset.ResetTime -= putBack;
}

void StoreOfferService::Dispose()
{
    lifetime.Dispose();
    segmentLifetime.Dispose();
}

const ReactiveProperty<bool>& StoreOfferService::RealMoneyStoreInitialized() const
{
    return platformStore->IsInitialized();
}

CatalogStoreItemPtr StoreOfferService::GetRealMoneyDataById(const std::string& productId) const
{
    // The catalogue is empty until OnCatalog has run, so every lookup before that gives null.
    const auto found = std::ranges::find(catalog, productId, &CatalogStoreItem::ItemId);
    return found == catalog.end() ? nullptr : *found;
}

std::shared_ptr<OfferModel> StoreOfferService::TryGetNextLimitedOfferToEnd(bool lastChanceOnly) const
{
    if (lastChanceOnly && !lastChanceItems.IsEmpty())
        return lastChanceItems[0];
    Offer next;
    for (const Offer& offer : currentOffers) {
        const bool counts = !lastChanceOnly || offer->OfferType == EOfferType::RankUp;
        // An offer in its last chance has a time of zero or less and so beats those still running.
        // On a tie the earlier one in the list stays.
        if (counts && (!next || offer->TimeRemaining.Value() < next->TimeRemaining.Value()))
            next = offer;
    }
    return next;
}

DateTime StoreOfferService::OffsetNow() const
{
    // The present is counted on from the load time rather than read from the device's clock again.
    return now + TimeSpan::FromTicks(timers->RealTicks());
}

void StoreOfferService::CountDown(TimeSpan elapsed)
{
    // From the back, because an offer that runs out leaves the list.
    for (int index = currentOffers.Count(); index-- > 0;) {
        // A copy of the pointer, since setting the time may take the offer off the list while it
        // is still in use here.
        const Offer offer = currentOffers[index];
        offer->TimeRemaining.Set(offer->TimeRemaining.Value() - static_cast<float>(elapsed.TotalSeconds()));
    }
}

void StoreOfferService::OnCatalog(const CatalogStoreItems& items)
{
    catalog = items;
    // Restoring comes before the flag's subscriptions, so that restored offers don't count as new,
    // and before the segment, so that ScheduleWeeklyOffer sees which kinds are already running.
    RestoreSavedOffers();
    KeepNotifyFlag();
    segments->CurrentSegment.Subscribe([this](const std::string& id) { OnSegment(id); }).AddTo(lifetime);
    // The segments hear of a rank first, so one that also moves the player draws from the new pool.
    gameModel->Rank.Changes()
        .Subscribe([this](const std::shared_ptr<RankModel>& rank) { OnRankReached(rank->Rank); })
        .AddTo(lifetime);
}

// An offer whose item is not in the catalogue stays in the save, in case the item comes back.
void StoreOfferService::RestoreSavedOffers()
{
    // A copy, because finished offers are removed from the saved list during the loop.
    const std::vector<Offer> saved(gameModel->Offers.Items().rbegin(), gameModel->Offers.Items().rend());
    for (const Offer& offer : saved) {
        const CatalogStoreItemPtr item = GetRealMoneyDataById(offer->ItemId);
        if (!item)
            continue;
        offer->TimeRemaining.Set((offer->Expiry - OffsetNow()).TotalSeconds());
        // A rank-up offer is let through with its time used up, so that WatchEndConditions can
        // move it to its last chance.
        const bool isOver = balance->IsEvergreen && offer->TimeRemaining.Value() <= 0 &&
                            offer->OfferType != EOfferType::RankUp;
        // Must be set before WatchEndConditions, which ends the offer when its item is inactive.
        item->IsActive.Set(!isOver);
        if (isOver) {
            gameModel->Offers.Remove(offer);
        } else {
            currentOffers.Add(offer);
            WatchEndConditions(offer, item);
        }
    }
}

void StoreOfferService::KeepNotifyFlag()
{
    // With offers present, a raised flag stays raised and a lowered one is raised once the badge's
    // reset time has passed. Without offers this is false, which clears the flag.
    const bool isDue = !currentOffers.IsEmpty() && Clock::UtcNow() > gameModel->SpecialOfferBadgeResetTime;
    // The last offer may have run out while the player was away.
    if (gameModel->Flags.ValueOr(NOTIFY_FLAG) == 0 || currentOffers.IsEmpty())
        gameModel->Flags.Set(NOTIFY_FLAG, isDue);
    currentOffers.ObserveAdd()
        .Subscribe([this] {
            gameModel->Flags.Set(NOTIFY_FLAG, 1);
            gameModel->SpecialOfferBadgeResetTime = DateTime::MinValue();
        })
        .AddTo(lifetime);
    currentOffers.ObserveCountChanged()
        .Where([](int count) { return count == 0; })
        .Subscribe([this] { gameModel->Flags.Set(NOTIFY_FLAG, 0); })
        .AddTo(lifetime);
}

// Only here are the weeks looked at: a game left running meets the next window at its next start.
void StoreOfferService::OnSegment(const std::string& segmentId)
{
    // Cancels weekly starts that are still waiting. They hold pointers into the pools, which
    // BuildPools is about to clear.
    segmentLifetime.Clear();
    // Drops the records of weeks that are over, which lets the next window open. Rank-up records
    // have no end date and go in OnRankReached instead.
    std::erase_if(gameModel->OfferResetData, [this](const OfferResetData& reset) {
        return reset.OfferType != EOfferType::Permanent && reset.ResetTime < OffsetNow();
    });
    BuildPools(segmentId);
    StartPermanentOffer();
    ScheduleWeeklyOffer(weekdayAnchor, EOfferType::Weekday);
    ScheduleWeeklyOffer(weekendAnchor, EOfferType::Weekend);
}

void StoreOfferService::BuildPools(const std::string& segmentId)
{
    pools.clear();
    for (const OfferPoolJsonData& pool : balance->OfferPools) {
        if (pool.SegmentId != segmentId)
            continue;
        std::vector<OfferPoolItem> items;
        // Listed ids lack the store prefix, so it is added for the lookup. Items without store
        // data, or hidden from this player by their test group, are left out, which can leave a
        // pool empty.
        for (const OfferPoolItemJsonData& listed : pool.OfferDataList) {
            const auto item =
                balance->StoreItemDataCollection->TryGetValue(StoreItemData::GetPrefix() + listed.ItemId);
            if (item && (listed.AbTestGroup.empty() || abTesting->ShouldItemShow(listed.AbTestGroup)))
                items.push_back({item->ItemId, listed.Duration, pool.ShowTakeover});
        }
        // try_emplace refuses a second pool of the same type. The map also keeps its elements in
        // place, so pointers from OpenPool stay good until the pools are cleared.
        if (!pools.try_emplace(pool.OfferType, std::move(items), pool, gameModel->OfferPoolIndices).second)
            throw std::invalid_argument(
                Format("The segment [{0}] has two [{1}] offer pools.", segmentId, EnumName(pool.OfferType)));
    }
}

OfferPoolExtension* StoreOfferService::OpenPool(EOfferType type)
{
    if (std::ranges::count(gameModel->OfferResetData, type, &OfferResetData::OfferType) > 0)
        return nullptr;
    const auto pool = pools.find(type);
    return pool != pools.end() && pool->second.GetNextOffer() ? &pool->second : nullptr;
}

// It is over before it begins, so it lasts only where offers do not count down: in an event game.
void StoreOfferService::StartPermanentOffer()
{
    // OnSegment keeps permanent records, so a change of segment does not give another offer.
    if (OfferPoolExtension* pool = OpenPool(EOfferType::Permanent))
        StartOffer(pool->AcceptNextOffer(), DateTime::MinValue(),
                   {0, DateTime::MaxValue(), EOfferType::Permanent});
}

void StoreOfferService::OnRankReached(int rank)
{
    if (std::ranges::count(triggerRanks, rank) == 0)
        return;
    std::vector<OfferResetData>& resets = gameModel->OfferResetData;
    // A record from rank 5 is removed at trigger rank 8, which frees the kind for a new offer.
    // Reaching rank 8 with a record from rank 8 changes nothing. OpenPool keeps new rank-up
    // records from piling up, so the search stops at the first.
    const auto outgrown = std::ranges::find_if(resets, [rank](const OfferResetData& reset) {
        return reset.OfferType == EOfferType::RankUp && reset.RankOffered < rank;
    });
    if (outgrown != resets.end())
        resets.erase(outgrown);
    if (OfferPoolExtension* pool = OpenPool(EOfferType::RankUp)) {
        const OfferPoolItem item = pool->AcceptNextOffer();
        StartOffer(item, OffsetNow().AddHours(item.Duration),
                   {rank, DateTime::MaxValue(), EOfferType::RankUp});
    }
}

void StoreOfferService::ScheduleWeeklyOffer(DateTime anchor, EOfferType type)
{
    // An offer of this type that is still running is left alone, even if its record has expired.
    OfferPoolExtension* pool = OpenPool(type);
    if (!pool || FindOffer(currentOffers, &OfferModel::OfferType, type))
        return;
    // Whole weeks since the anchor give the latest opening. On day 17 that is 17 / 7 = 2 weeks, so
    // the window opened on day 14. With 96 hours it lasts until day 18 and the offer starts now;
    // with 48 it closed on day 16 and nothing starts.
    const int weeks = (OffsetNow() - anchor).Days() / 7;
    const DateTime start = anchor.AddDays(weeks * 7);
    const DateTime end = start.AddHours(pool->GetNextOffer()->Duration);
    if (end < OffsetNow())
        return;
    // The delay is above zero only when the present lies before the anchor. The pool's position
    // moves when the offer starts, not here, so a cancelled start uses up no item.
    Scheduler::After(std::max(start - OffsetNow(), TimeSpan::Zero()), [this, pool, end, type] {
        StartOffer(pool->AcceptNextOffer(), end, {0, end, type});
    }).AddTo(segmentLifetime);
}

void StoreOfferService::StartOffer(const OfferPoolItem& item, DateTime expiry, const OfferResetData& reset)
{
    // The record is written before the catalogue is asked, so the kind is held back even if
    // ActivateOffer finds no item.
    gameModel->OfferResetData.push_back(reset);
    ActivateOffer(std::make_shared<OfferModel>(item.ItemId, expiry, reset.OfferType,
                                               (expiry - OffsetNow()).TotalSeconds(),
                                               gameModel->Rank.Value()->Rank, !item.ShowTakeover));
}

void StoreOfferService::ActivateOffer(Offer offer)
{
    const CatalogStoreItemPtr item = GetRealMoneyDataById(offer->ItemId);
    if (!item)
        return QelLogger::GetLogger<StoreOfferService>().Error(
            "could not find Catalog Store Item [{0}] in catalog", offer->ItemId);
    // The old offer goes first: it may be for the same item, and would take that with it.
    if (const Offer replaced = FindOffer(currentOffers, &OfferModel::OfferType, offer->OfferType))
        Deactivate(replaced);
    // An open store draws the card when the item turns active, and looks its offer up then.
    item->Purchased.Set(false);
    currentOffers.Add(offer);
    gameModel->Offers.Add(offer);
    item->IsActive.Set(true);
    // Purchased has to be false and IsActive true by now, or the new offer would end at once.
    WatchEndConditions(offer, item);
    MessageBroker::Default()->Publish(OfferActivatedEvent{item, false});
}

void StoreOfferService::WatchEndConditions(const Offer& offer, const CatalogStoreItemPtr& item)
{
    if (balance->IsEvergreen) {
        // First makes this fire once, although the time of a last-chance offer goes on falling.
        offer->TimeRemaining.First([](double seconds) { return seconds <= 0; })
            .Subscribe([this, offer, item] {
                offer->OfferType == EOfferType::RankUp ? BeginLastChance(offer, item) : Deactivate(offer);
            })
            .AddTo(lifetime);
    }
    // Either a purchase or the item turning inactive ends the offer. Deactivate turns the item
    // inactive itself and so comes back through here; that second call finds the offer gone and
    // returns.
    item->Purchased.Merge(item->IsActive.Select(std::logical_not<bool>()))
        .First(std::identity())
        .Subscribe([this, offer] { Deactivate(offer); })
        .AddTo(lifetime);
    // Remembers the purchase in the game model. This watch belongs to the service's lifetime, so
    // it outlasts the offer if nobody buys the item.
    MessageBroker::Default()
        ->Receive<StoreItemPurchaseSuccessEvent>()
        .First([id = offer->ItemId](const StoreItemPurchaseSuccessEvent& bought) {
            return bought.Item->ItemId == id;
        })
        .Subscribe([this](const StoreItemPurchaseSuccessEvent& bought) {
            gameModel->PurchasedLimitedTimeBundles.insert(bought.Item->InternalId());
        })
        .AddTo(lifetime);
}

// The offer stays among the current ones, and so in the save, while its time falls below zero.
void StoreOfferService::BeginLastChance(const Offer& offer, const CatalogStoreItemPtr& item)
{
    lastChanceItems.Add(offer);
    MessageBroker::Default()->Publish(OfferActivatedEvent{item, true});
}

void StoreOfferService::OnPurchased(const PurchaseEvent& purchase)
{
    // A purchase may carry no item, and a giveaway does not use up a last chance, even for the
    // same item.
    const auto data =
        purchase.Item ? balance->StoreItemDataCollection->TryGetValue(purchase.Item->ItemId) : nullptr;
    if (!data || data->IsGiveaway)
        return;
    if (const Offer offer = FindOffer(lastChanceItems, &OfferModel::ItemId, purchase.Item->ItemId))
        Deactivate(offer);
}

// Taken by value, so the offer stays alive when the lists let go of it.
void StoreOfferService::Deactivate(Offer offer)
{
    lastChanceItems.Remove(offer);
    if (!currentOffers.Remove(offer))
        return;
    gameModel->Offers.Remove(offer);
    // The lookup finds an item because offers enter currentOffers only after theirs was found.
    // Turning it inactive comes last, when the lists no longer hold the offer.
    GetRealMoneyDataById(offer->ItemId)->IsActive.Set(false);
}

} // namespace Tovrik
