/*
 * Records what the player spends and derives the player's segment from it. At start the history
 * service folds old entries into an archive and sums the real money spent; recorded purchases are
 * then added as they come. The segment service turns triggers on those totals, on statistics and
 * on rank into streams of true or false, joins them into one active flag per segment, and chooses
 * again when a flag changes. Start the history service first, or the segments begin with totals of
 * zero.
 */
#include "store/catalogue/SegmentService.h"

#include "core/IDateTimeService.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/progression/ProgressionEvents.h"
#include "model/progression/RankModel.h"
#include "model/progression/StatisticModel.h"
#include "model/progression/StatisticNames.h"
#include "model/store/StoreItemData.h"
#include "platform/store/IPlatformStore.h"
#include "runtime/Combine.h"
#include "runtime/MessageBroker.h"
#include "runtime/Rounding.h"

#include <cmath>

namespace Tovrik {

PurchaseHistoryService::PurchaseHistoryService(std::shared_ptr<IPlatformStore> platformStore,
                                               std::shared_ptr<GameModel> gameModel,
                                               std::shared_ptr<BalanceModel> balance,
                                               std::shared_ptr<IDateTimeService> dateTime)
    : platformStore(std::move(platformStore)), gameModel(std::move(gameModel)), balance(std::move(balance)),
      dateTime(std::move(dateTime))
{}

// The totals are computed before the subscription, because Record adds to them and does not sum
// again.
void PurchaseHistoryService::Init()
{
    ArchiveOlderData();
    TotalRMSpend.Set(CalculateTotalSpend(CurrencyCodes::REAL_MONEY));
    TotalRecentRMSpend.Set(CalculateRecentSpend(CurrencyCodes::REAL_MONEY));
    platformStore->OnPurchaseSuccess()
        .Subscribe([this](const PurchaseEvent& purchase) { Record(purchase); })
        .AddTo(lifetime);
}

DateTime PurchaseHistoryService::WindowsAgo(int windows) const
{
    return dateTime->UtcNow().AddDays(-1.0 * windows * balance->MiscBalance.DaysForRecentSpend);
}

// Folds entries at least two windows old into one sum per currency and LTE flag, the two things
// Sum filters by besides the date. Old entries of 499 and 999 in the same currency and with the
// same flag become one of 1498, dated by the later.
void PurchaseHistoryService::ArchiveOlderData()
{
    // The cutoff is taken once, so the loop and the erase agree. With a second reading of the
    // clock, an entry could turn old in between and be erased without being archived.
    const auto isOld = [cutoff = WindowsAgo(2)](const PurchaseHistoryItem& entry) {
        return entry.PurchaseDate <= cutoff;
    };
    std::vector<PurchaseHistoryItem>& history = gameModel->PurchaseHistory;
    std::vector<PurchaseHistoryItem>& archive = gameModel->PurchaseHistoryArchive;
    for (auto entry = history.rbegin(); entry != history.rend(); ++entry) {
        if (!isOld(*entry))
            continue;
        const auto sum = std::ranges::find_if(archive, [&](const PurchaseHistoryItem& other) {
            return other.Currency == entry->Currency && other.IsLte == entry->IsLte;
        });
        if (sum == archive.end()) {
            archive.push_back(*entry);
        } else {
            sum->Value += entry->Value;
            sum->PurchaseDate = std::max(sum->PurchaseDate, entry->PurchaseDate);
        }
    }
    std::erase_if(history, isOld);
}

double PurchaseHistoryService::Sum(const std::vector<PurchaseHistoryItem>& entries,
                                   const std::string& currency, DateTime from) const
{
    double sum = 0;
    for (const PurchaseHistoryItem& entry : entries)
        if (entry.Currency == currency && entry.PurchaseDate >= from &&
            (!entry.IsLte || balance->MiscBalance.TotalSpendIncludesLte))
            sum += entry.Value;
    return sum;
}

// An entry is either in the history or folded into the archive, so adding both counts it once.
double PurchaseHistoryService::CalculateTotalSpend(const std::string& currency) const
{
    return Sum(gameModel->PurchaseHistory, currency, DateTime::MinValue()) +
           Sum(gameModel->PurchaseHistoryArchive, currency, DateTime::MinValue());
}

// The archive can be left out: what is in it was two windows old or more when it was folded.
double PurchaseHistoryService::CalculateRecentSpend(const std::string& currency) const
{
    return Sum(gameModel->PurchaseHistory, currency, WindowsAgo(1));
}

// Purchases of ids that are not in the balance, and giveaways, leave no entry.
void PurchaseHistoryService::Record(const PurchaseEvent& purchase)
{
    const auto data = balance->StoreItemDataCollection->TryGetValue(purchase.Item->ItemId);
    if (!data || data->IsGiveaway)
        return;
    const double price = purchase.Item->PriceIn(purchase.CurrencyCode);
    gameModel->PurchaseHistory.push_back(
        {gameModel->BalanceType == BalanceType::Lte, price, dateTime->UtcNow(), purchase.CurrencyCode});

    if (purchase.CurrencyCode == CurrencyCodes::REAL_MONEY &&
        (balance->IsEvergreen || balance->MiscBalance.TotalSpendIncludesLte)) {
        TotalRMSpend.Set(TotalRMSpend.Value() + price);
        TotalRecentRMSpend.Set(TotalRecentRMSpend.Value() + price);
    }
}

SegmentService::SegmentService(std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balance,
                               std::shared_ptr<PurchaseHistoryService> purchaseHistory,
                               std::shared_ptr<IDateTimeService> dateTime)
    : gameModel(std::move(gameModel)), balance(std::move(balance)),
      purchaseHistory(std::move(purchaseHistory)), dateTime(std::move(dateTime))
{}

void SegmentService::Init()
{
    // A balance can outlive a reboot, and with it what the last run found.
    for (const auto& segment : balance->Segments)
        segment->IsActive.Set(false);

    for (const auto& segment : balance->Segments) {
        std::vector<Observable<bool>> triggers;
        for (const SegmentModel::SegmentTriggerData& trigger : segment->Triggers)
            triggers.push_back(Watch(trigger));
        // CombineLatest gives nothing until every trigger has given a value, so the segment stays
        // inactive until then. One without triggers is never bound and keeps the false set above.
        if (!triggers.empty())
            CombineLatest(triggers)
                .Select([](const std::vector<bool>& holds) { return std::ranges::count(holds, false) == 0; })
                .BindTo(segment->IsActive)
                .AddTo(lifetime);
        segment->IsActive.Subscribe([this] { ChooseSegment(); }).AddTo(lifetime);
    }
}

Observable<bool> SegmentService::Watch(const SegmentModel::SegmentTriggerData& trigger) const
{
    const auto holds = [trigger](double measured) { return trigger.Holds(measured); };
    const auto statistic = [this](const char* name) -> Observable<double> {
        return *gameModel->Stats->GetOrAdd(name, true);
    };

    switch (trigger.Type) {
    case ESegmentType::NumberOfPurchases: return statistic(StatisticNames::BUNDLES_PURCHASED).Select(holds);
    case ESegmentType::TotalSpent: return purchaseHistory->TotalRMSpend.Select(holds);
    case ESegmentType::TotalRecentSpent: return purchaseHistory->TotalRecentRMSpend.Select(holds);
    case ESegmentType::NumberOfLtesPlayed: return statistic(StatisticNames::LTES_PLAYED).Select(holds);
    case ESegmentType::DaysSinceLastSpend:
        // A player who has never spent has the earliest date, and so has not spent for longer than any limit.
        return statistic(StatisticNames::LAST_SPEND_DATE)
            .Select([clock = dateTime](double ticks) {
                // Whole days, so 2.9 counts as 2, and a date in the future as 0. This runs when
                // the statistic gives a value, not as days go by.
                const TimeSpan since = clock->UtcNow() - DateTime::FromTicks(Saturate<std::int64_t>(ticks));
                return std::max(0.0, std::floor(since.TotalDays()));
            })
            .Select(holds);
    // A rank that passes now counts as passing for the rest of the run. Otherwise the first value
    // comes with the next prestige, and the segment waits for it.
    case ESegmentType::Rank:
        if (holds(gameModel->Rank.Value()->Rank))
            return Observable<bool>::Return(true);
        return MessageBroker::Default()->Receive<PrestigeEvent>().Select(
            [holds](const PrestigeEvent& event) { return holds(event.NewRank->Rank); });
    }
    // A type without a case counts as met and leaves the decision to the other triggers.
    return Observable<bool>::Return(true);
}

void SegmentService::ChooseSegment()
{
    const SegmentModel* best = nullptr;
    // The comparison is strict, so of active segments with priorities 2, 5 and 5 the first 5
    // stays.
    for (const auto& segment : balance->Segments)
        if (segment->IsActive.Value() && (!best || segment->Priority > best->Priority))
            best = segment.get();
    CurrentSegment.Set(best ? best->Id : NO_SEGMENT);
}

} // namespace Tovrik
