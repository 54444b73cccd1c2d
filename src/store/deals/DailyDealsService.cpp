/*
 * Keeps the countdown of the current deals and replaces the set when it runs out. Start takes over
 * a collection, brings its deals up to date and begins ticking once the store flag exists. Each
 * tick measures the time left against the UTC clock, and at zero ResetDailyDeals sets the next
 * expiry, rolls every slot and publishes the result. Start has to run before ResetDailyDeals,
 * because it supplies the collection that is refilled.
 */
#include "store/deals/DailyDealsService.h"

#include "core/IDateTimeService.h"
#include "core/IRandomGenerator.h"
#include "core/TimerService.h"
#include "model/progression/Flags.h"
#include "model/store/StoreEvents.h"
#include "platform/store/CatalogStoreItem.h"
#include "runtime/Container.h"
#include "runtime/MessageBroker.h"

#include <span>

namespace Tovrik {
namespace {

// Both lists must stay in ascending order, as GetNextExpiryUtc runs a binary search on them.
constexpr int EXPIRY_HOURS_UTC_MIN_TO_MAX[]{4, 12, 20};
constexpr int EXPIRY_HOURS_UTC_MIN_TO_MAX_LTE[]{1, 5, 9, 13, 17, 21};
constexpr const char* STORE_OPENED_FLAG = "FTUE_StoreOpened";

/// Null when the chances do not reach as far as the roll.
const DailyDealChanceItem* Choose(const std::vector<DailyDealChanceItem>& chances, int roll)
{
    // Adds up the chances until they reach the roll. With chances of 0.25 and 0.75 the total goes
    // 25, 100, so a roll of 40 passes the first item and picks the second.
    int percent = 0;
    for (const DailyDealChanceItem& item : chances) {
        percent += RoundToInt(item.Chance * 100);
        // Without the zero test, a roll of 0 would pick a leading item whose chance is 0.
        if (item.Chance != 0 && percent >= roll)
            return &item;
    }
    return nullptr;
}

} // namespace

DailyDealsService::DailyDealsService(std::shared_ptr<TimerService> timers,
                                     std::shared_ptr<IRandomGenerator> random,
                                     std::shared_ptr<DailyDealSlotChancesCollection> slots,
                                     std::shared_ptr<IDateTimeService> dateTime, Container& container,
                                     std::shared_ptr<GameModel> gameModel)
    : timers(std::move(timers)), random(std::move(random)), slots(std::move(slots)),
      dateTime(std::move(dateTime)), container(container), gameModel(std::move(gameModel))
{}

void DailyDealsService::Start(std::shared_ptr<DailyDealsCollection> collection)
{
    deals = std::move(collection);
    for (const auto& deal : *deals)
        FactoryOf(deal->Type)->ValidateDailyDeal(*deal);
    // An expiry beyond the next scheduled hour is pulled back to it. One already past is kept, so
    // the first tick rolls a new set.
    deals->Expiry = std::min(deals->Expiry, GetNextExpiryUtc(dateTime->UtcNow()));

    // Once the flag exists the timer starts directly. Otherwise the first change of the flag
    // starts it, and First keeps later changes from adding more timers.
    if (gameModel->Flags.ContainsKey(STORE_OPENED_FLAG))
        StartTimer();
    else
        FlagChanges(*gameModel, STORE_OPENED_FLAG)
            .First()
            .Subscribe([this] { StartTimer(); })
            .AddTo(lifetime);
}

DateTime DailyDealsService::GetNextExpiryUtc(DateTime time) const
{
    std::span<const int> hours = EXPIRY_HOURS_UTC_MIN_TO_MAX;
    if (gameModel->BalanceType != BalanceType::Evergreen)
        hours = EXPIRY_HOURS_UTC_MIN_TO_MAX_LTE;
    // Finds the first hour strictly later than the current one, so a reset at 12:00 moves on to 20
    // and not to 12 again. At 21:00 the evergreen list is exhausted, and 24 + 4 gives 04:00 the
    // next day.
    const auto next = std::ranges::upper_bound(hours, time.Hour());
    return time.Date().AddHours(next != hours.end() ? *next : 24 + hours.front());
}

void DailyDealsService::StartTimer()
{
    timers->GetTimer(TimerService::Timer::Standard).Subscribe([this] { OnTick(); }).AddTo(lifetime);
}

void DailyDealsService::OnTick()
{
    const double remaining = (deals->Expiry - dateTime->UtcNow()).TotalSeconds();
    deals->TimeRemaining.Set(std::max(remaining, 0.0));
    if (remaining <= 0)
        ResetDailyDeals();
}

void DailyDealsService::ResetDailyDeals()
{
    // First, so that a fault in the balance is met once and not in every frame.
    deals->Expiry = GetNextExpiryUtc(dateTime->UtcNow());
    deals->Clear();
    // Ids dealt so far are withheld from the later slots. A slot without a deal is left out, so
    // the set can be smaller than the number of slots.
    std::vector<std::string> dealt;
    for (const auto& slot : *slots) {
        if (const auto deal = RollSlot(*slot, dealt)) {
            dealt.push_back(deal->Id);
            deals->Add(deal);
        }
    }
    MessageBroker::Default()->Publish(DailyDealsSetEvent{deals});
}

std::shared_ptr<DealModel> DailyDealsService::RollSlot(const DailyDealSlotChancesModel& slot,
                                                       const std::vector<std::string>& excludedIds)
{
    const DailyDealChanceItem* chosen = Choose(slot.Chances, random->GetInt(0, 99));
    if (!chosen)
        return nullptr;
    const std::string currency = RollCurrency(slot);
    const auto factory = FactoryOf(chosen->Type);
    auto deal = factory->BuildDeal(chosen->Rarity, excludedIds, currency);
    // A limited-time rare that cannot be dealt falls back to the common rarity, with the same
    // exclusions and currency.
    if (!deal && chosen->Rarity == Rarity::LteRare)
        deal = factory->BuildDeal(Rarity::LteCommon, excludedIds, currency);
    if (deal)
        factory->ValidateDailyDeal(*deal);
    return deal;
}

std::string DailyDealsService::RollCurrency(const DailyDealSlotChancesModel& slot)
{
    // One roll decides among three currencies. With a gold chance of 0.2 and an ad chance of 0.3,
    // 0.1 gives gold, 0.4 gives an ad as 0.4 - 0.2 is below 0.3, and 0.7 gives science.
    const float roll = random->GetFloat();
    if (roll < slot.GoldPurchaseChance)
        return CurrencyCodes::GOLD;
    return roll - slot.GoldPurchaseChance < slot.AdWatchPurchaseChance ? DealModel::AD_WATCH_CURRENCY
                                                                       : CurrencyCodes::SCIENCE;
}

std::shared_ptr<IDailyDealFactory> DailyDealsService::FactoryOf(DealType type) const
{
    return container.Resolve<IDailyDealFactory>(type);
}

} // namespace Tovrik
