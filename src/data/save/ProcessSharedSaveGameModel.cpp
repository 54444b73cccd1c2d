/*
 * Copies a shared save into a game model that already holds its balance and, as a rule, the game's
 * own save. ProcessSharedSaveGameModel sets the order and leaves events, purchases and typed
 * statistics to the helpers above it. Since it runs last, most plain values it writes replace
 * those the game's save left. Lists are appended to instead, so the model has to be fresh or their
 * entries would double.
 */
#include "data/save/SaveReading.h"

#include "data/save/SharedSaveFlags.h"
#include "engine/Encoding.h"
#include "model/events/LteModel.h"
#include "model/events/SupremePass.h"

#include <cmath>

namespace Tovrik {
namespace {

using Save = Saves::SharedSaveGameModel;
using Saves::Each;
using Saves::Text;

// Tables of versions 9 and 10 are still applied, but their gender field is passed over.
constexpr int OLDEST_DATA_VERSION_WITH_GENDER = 11;

PurchaseHistoryItem ToPurchase(const Saves::PurchaseHistoryData& saved)
{
    return {saved.is_lte(), saved.value(), DateTime::FromTicks(saved.purchase_date()),
            Text(saved.currency())};
}

/// Real-money purchases of 99 from before 15 February 2021 do not count toward a player's segment.
bool IsDiscarded(const PurchaseHistoryItem& purchase)
{
    // The cutoff is exclusive, so a purchase dated exactly 15 February at midnight still counts.
    // The tolerance absorbs rounding in the stored value: 98.995 is treated as 99, while 98.9 is
    // not.
    return purchase.PurchaseDate < DateTime::FromDate(2021, 2, 15) && purchase.Currency == "RM" &&
           std::abs(purchase.Value - 99) < 0.01;
}

void RestorePurchases(const Save& save, GameModel& game)
{
    // Only the live history is filtered. The archive below keeps its entries as they were saved,
    // discarded kind included.
    for (const auto* saved : Each(save.purchase_history()))
        if (auto purchase = ToPurchase(*saved); !IsDiscarded(purchase))
            game.PurchaseHistory.push_back(std::move(purchase));
    for (const auto* saved : Each(save.purchase_history_archive()))
        game.PurchaseHistoryArchive.push_back(ToPurchase(*saved));
}

void RestoreEvents(const Save& save, GameModel& game)
{
    for (const auto* saved : Each(save.lte_progress())) {
        const LteProgressModel progress{Text(saved->id()), saved->rank(), saved->claimed()};
        game.LteProgressCollection->Set(progress.Id, std::make_shared<LteProgressModel>(progress));
    }
    // Optional tables come back as null when the save has none, and the model then keeps what its
    // balance gave it.
    if (const auto* saved = save.supreme_pass()) {
        SupremePassDataModel& pass = *game.SupremePassModel;
        // The cast relies on SaveBuffer::Open, which refuses a state beyond Active.
        pass.PurchaseState.Set(static_cast<ESupremePassPurchaseState>(saved->state()));
        pass.CurrentSeason = saved->current_season();
        pass.FreeRerollRefreshTimeRemaining.Set(saved->free_reroll_refresh_time_remaining());
    }
    if (const auto* saved = save.player_season()) {
        game.PlayerSeasonModel->CurrentSeason.Set(saved->current_season());
        game.PlayerSeasonModel->EndDate.Set(DateTime::FromTicks(saved->end_date()));
    }
}

// One generic lambda serves the five value types: `get` is the member function that finds or
// creates the statistic, and `toValue` turns the stored form into the model's. A null statistic is
// skipped, and one whose is_set is not 1 is created but given no value.
void RestoreTypedStatistics(const Saves::StatisticValueContainer& values, TypedStatisticMap& map)
{
    // Asking for a statistic creates it, so those that were never set come back too.
    const auto restore = [&](const auto* entries, auto get, auto toValue) {
        for (const auto* saved : Each(entries))
            if (const auto statistic = (map.*get)(Text(saved->id())); statistic && saved->is_set() == 1)
                statistic->Set(toValue(saved->value()));
    };
    restore(values.bools(), &TypedStatisticMap::GetBool, std::identity());
    // Dates here are Unix seconds, unlike the tick counts elsewhere in this save. So 1,600,000,000
    // is passed on as 1,600,000,000,000 milliseconds.
    restore(values.dates(), &TypedStatisticMap::GetDate,
            [](std::int64_t seconds) { return DateTime::FromUnixMilliseconds(seconds * 1000); });
    restore(values.doubles(), &TypedStatisticMap::GetDouble, std::identity());
    restore(values.longs(), &TypedStatisticMap::GetLong, std::identity());
    restore(values.strings(), &TypedStatisticMap::GetString, Text);
}

} // namespace

void ProcessSharedSaveGameModel(const Save& save, GameModel& game)
{
    game.SharedSaveVersion = save.save_version();
    // The `true` matters for a resource that the balance lacks: it is registered as shared data
    // and not as the game's own.
    for (const auto* resource : Each(save.shared_resources()))
        RestoreResource(game, Text(resource->id()), resource->qty(), true);
    RestoreEvents(save, game);
    // A false field writes nothing, so a flag that is already set in the game is not cleared by
    // the shared save.
    if (save.lte_learned())
        game.Flags.Set(SharedSaveFlags::LTE_LEARNED, 1);
    if (save.time_hack_inventory_learned())
        game.Flags.Set(SharedSaveFlags::TIME_HACK_INVENTORY_LEARNED, 1);
    for (const auto* statistic : Each(save.shared_statistics()))
        RestoreStatistic(game, *statistic, true);
    for (const auto* group : Each(save.ab_test_groups()))
        game.AbTestGroups.push_back(Text(group));
    RestorePurchases(save, game);
    for (const auto* consume : Each(save.pending_consumes()))
        game.PendingConsumes.push_back({Text(consume->request_id()), Text(consume->item_instance_id()),
                                        Text(consume->item_id()), consume->count()});
    if (const auto* values = save.statistic_value_container())
        RestoreTypedStatistics(*values, *game.YeltStatisticsMap.Data);

    game.AdTrackingStatus = Text(save.ad_tracking_status());
    game.TradeBuyModifier.Set(save.trade_buy_modifier());
    game.LastReferralOfferTime = DateTime::FromTicks(save.last_referral_offer_time());
    // Without this check an older table would yield the field's default and overwrite the gender
    // already in the model.
    if (save.data_version() >= OLDEST_DATA_VERSION_WITH_GENDER)
        game.Gender.Set(static_cast<Gender>(save.shared_gender()));
    game.SharedSaveControlGuid = Text(save.save_control_guid());
    // A save that carries no control id is given a new one, so the model does not leave here with
    // an empty id.
    if (game.SharedSaveControlGuid.empty())
        game.SharedSaveControlGuid = Encoding::NewGuid();
}

} // namespace Tovrik
