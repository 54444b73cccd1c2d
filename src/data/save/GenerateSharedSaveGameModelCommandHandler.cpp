#include "data/save/SaveGenerators.h"

#include "data/save/SaveWriting.h"
#include "data/save/SharedSaveFlags.h"
#include "model/GameModel.h"
#include "model/events/LteModel.h"
#include "model/events/SupremePass.h"

namespace Tovrik {
namespace {

using Saves::Builder;

auto LteProgressToFlatBuffer(Builder& builder, const LteProgressCollection& events)
{
    return Saves::WriteAll(builder, events, [&](const auto& progress) {
        return Saves::CreateLteProgress(builder, builder.CreateString(progress->Id), progress->Rank,
                                        progress->RewardsClaimed);
    });
}

auto PurchaseHistoryToFlatBuffer(Builder& builder, const std::vector<PurchaseHistoryItem>& purchases)
{
    return Saves::WriteAll(builder, purchases, [&](const PurchaseHistoryItem& purchase) {
        return Saves::CreatePurchaseHistoryData(builder, purchase.IsLte, purchase.Value,
                                                purchase.PurchaseDate.Ticks(),
                                                builder.CreateString(purchase.Currency));
    });
}

auto PendingConsumesToFlatBuffer(Builder& builder, const std::vector<PendingConsume>& consumes)
{
    return Saves::WriteAll(builder, consumes, [&](const PendingConsume& consume) {
        return Saves::CreatePendingConsume(builder, builder.CreateString(consume.RequestId),
                                           builder.CreateString(consume.ItemInstanceId),
                                           builder.CreateString(consume.ItemId), consume.Count);
    });
}

auto PlayerSeasonToFlatBuffer(Builder& builder, const PlayerSeasonModel& season)
{
    return Saves::CreatePlayerSeasonData(builder, season.CurrentSeason.Value(), 0,
                                         season.EndDate.Value().Ticks());
}

auto SupremePassToFlatBuffer(Builder& builder, const SupremePassDataModel& pass)
{
    return Saves::CreateSupremePassData(builder, static_cast<std::uint8_t>(pass.PurchaseState.Value()),
                                        pass.CurrentSeason, pass.FreeRerollRefreshTimeRemaining.Value());
}

auto StatisticValueContainerToFlatBuffer(Builder& builder, const StatisticValueContainer& values)
{
    const auto write = [&](const auto& statistics, auto create, auto stored) {
        return Saves::WriteAll(builder, statistics, [&](const auto& statistic) {
            return create(builder, builder.CreateString(statistic->Key), statistic->IsSet ? 1 : 0,
                          stored(statistic->Value()));
        });
    };
    const auto bools = write(values.Bools, Saves::CreateStatisticBool, std::identity());
    const auto dates =
        write(values.Dates, Saves::CreateStatisticLong, [](DateTime date) { return date.ToUnixSeconds(); });
    const auto doubles = write(values.Doubles, Saves::CreateStatisticDouble, std::identity());
    const auto longs = write(values.Longs, Saves::CreateStatisticLong, std::identity());
    const auto strings = write(values.Strings, Saves::CreateStatisticString,
                               [&](const std::string& text) { return builder.CreateString(text); });
    return Saves::CreateStatisticValueContainer(builder, bools, dates, doubles, longs, strings);
}

} // namespace

SaveBytes GenerateSharedSaveGameModelCommandHandler::Handle(const GenerateSharedSaveGameModelCommand& cmd)
{
    const GameModel& game = *cmd.GameModel;
    builder.Clear();

    // Every child has to be complete before the root table is opened.
    const auto events = LteProgressToFlatBuffer(builder, *game.LteProgressCollection);
    const auto statistics = Saves::WriteStatistics(builder, *game.Stats, true);
    const auto resources = Saves::WriteResources(builder, *game.Resources, true);
    const auto abTestGroups = Saves::WriteTexts(builder, game.AbTestGroups);
    const auto purchases = PurchaseHistoryToFlatBuffer(builder, game.PurchaseHistory);
    const auto archive = PurchaseHistoryToFlatBuffer(builder, game.PurchaseHistoryArchive);
    const auto controlGuid = builder.CreateString(game.SharedSaveControlGuid);
    const auto pass = SupremePassToFlatBuffer(builder, *game.SupremePassModel);
    const auto season = PlayerSeasonToFlatBuffer(builder, *game.PlayerSeasonModel);
    const auto adTracking = builder.CreateString(game.AdTrackingStatus);
    const auto typed = StatisticValueContainerToFlatBuffer(builder, game.YeltStatisticsMap.Data->Container());
    const auto consumes = PendingConsumesToFlatBuffer(builder, game.PendingConsumes);

    Saves::SharedSaveGameModelBuilder save(builder);
    save.add_data_version(game.DataVersion);
    save.add_save_version(game.SharedSaveVersion);
    save.add_save_time(game.SaveTime.Ticks());
    save.add_lte_progress(events);
    save.add_lte_learned(game.Flags.ContainsKey(SharedSaveFlags::LTE_LEARNED));
    save.add_shared_statistics(statistics);
    save.add_shared_resources(resources);
    save.add_time_hack_inventory_learned(
        game.Flags.ContainsKey(SharedSaveFlags::TIME_HACK_INVENTORY_LEARNED));
    save.add_ab_test_groups(abTestGroups);
    save.add_shared_gender(static_cast<Saves::Gender>(game.Gender.Value()));
    save.add_purchase_history(purchases);
    save.add_trade_buy_modifier(game.TradeBuyModifier.Value());
    save.add_purchase_history_archive(archive);
    save.add_save_control_guid(controlGuid);
    save.add_supreme_pass(pass);
    save.add_player_season(season);
    save.add_ad_tracking_status(adTracking);
    save.add_last_referral_offer_time(game.LastReferralOfferTime.Ticks());
    save.add_statistic_value_container(typed);
    save.add_pending_consumes(consumes);
    Saves::FinishSharedSaveGameModelBuffer(builder, save.Finish());
    return Saves::FinishedBytes(builder);
}

} // namespace Tovrik
