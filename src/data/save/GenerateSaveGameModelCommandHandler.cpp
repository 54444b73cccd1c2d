#include "data/save/SaveGenerators.h"

#include "core/extensions/Base36Helper.h"
#include "data/save/SaveWriting.h"
#include "model/GameModel.h"
#include "model/economy/ExperimentModel.h"
#include "model/economy/IndustryModel.h"
#include "model/economy/TradeModel.h"
#include "model/events/AirDropModel.h"
#include "model/events/DailyGifts.h"
#include "model/events/RewardTrack.h"
#include "model/events/SpecOpsModel.h"
#include "model/progression/ConditionModel.h"
#include "model/progression/MissionModel.h"
#include "model/progression/RankModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/social/DeepLinkCampaign.h"
#include "model/store/AdModel.h"
#include "model/store/DailyDeals.h"

#include <fmt/ranges.h>

namespace Tovrik {
namespace {

using flatbuffers::Offset;
using Saves::Builder;

/// A number that does not fit fails the save; cut short, it would come back as another one.
template <class Field>
Field Checked(int value)
{
    if (!std::in_range<Field>(value))
        throw std::overflow_error(Format("The value [{0}] does not fit its field in the save.", value));
    return static_cast<Field>(value);
}

auto IndustriesToFlatBuffer(Builder& builder, const GameModel& game)
{
    return Saves::WriteAll(builder, *game.Industries, [&](const auto& industry) {
        return Saves::CreateIndustry(builder, builder.CreateString(industry->Id),
                                     static_cast<Saves::UnlockState>(industry->UnlockedState.Value()),
                                     game.IndustryScrollPositions.ValueOr(industry->Id, 1));
    });
}

auto GeneratorsToFlatBuffer(Builder& builder, const GeneratorCollection& generators)
{
    return Saves::WriteAll(builder, generators, [&](const auto& generator) {
        return Saves::CreateGenerator(
            builder, builder.CreateString(generator->Name), generator->TimeRemaining.Value(),
            generator->ObjectiveLevelClaimed.Value(),
            static_cast<Saves::GeneratorState>(generator->CurrentState.Value()),
            static_cast<Saves::UnlockState>(generator->Unlocked.Value()),
            generator->ObjectiveLevelReached.Value(), generator->GeneratorUnlockedEver);
    });
}

double AmountReached(const MissionModel& mission)
{
    const ConditionModel& condition = *mission.UnlockCondition;
    if (mission.Progress)
        return condition.Threshold * mission.Progress->Value();
    // Nothing has watched it since the load. One that is still under way must not come back finished.
    return mission.State == AwardState::Active ? condition.InitialProgress : condition.Threshold;
}

auto MissionsToFlatBuffer(Builder& builder, const MissionCollection& missions)
{
    return Saves::WriteSome(
        builder, missions, [](const auto& mission) { return mission->State != AwardState::Locked; },
        [&](const auto& mission) {
            return Saves::CreateMission(builder, Base36Helper::ToInt(mission->Id),
                                        static_cast<Saves::AwardState>(mission->State),
                                        AmountReached(*mission));
        });
}

auto ExperimentsToFlatBuffer(Builder& builder, const ExperimentCollection& experiments)
{
    return Saves::WriteSome(
        builder, experiments, [](const auto& experiment) { return experiment->Active.Value(); },
        [&](const auto& experiment) {
            return Saves::CreateExperiment(builder, Base36Helper::ToUint(experiment->Id),
                                           experiment->RewardCount, experiment->TimeRemaining.Value());
        });
}

auto ResearchersToFlatBuffer(Builder& builder, const ResearcherCollection& researchers)
{
    return Saves::WriteSome(
        builder, researchers, [](const auto& card) { return card->IsOwned.Value(); },
        [&](const auto& card) {
            return Saves::CreateResearcher(builder, Base36Helper::ToUint(card->Id), card->Level.Value(),
                                           card->Quantity.Value(), card->IsNewCard);
        });
}

auto TradeLevelsToFlatBuffer(Builder& builder, const TradeCollection& trades)
{
    return Saves::WriteAll(builder, trades, [&](const auto& trade) {
        return Saves::CreateTradeLevel(builder, builder.CreateString(trade->Resource->Id),
                                       trade->CurrentLevel);
    });
}

auto GachaScriptsToFlatBuffer(Builder& builder, const GameModel& game)
{
    return Saves::WriteAll(builder, game.GachaScriptProgress, [&](const auto& script) {
        return Saves::CreateGachaScript(builder, builder.CreateString(script.first), script.second);
    });
}

auto FlagsToFlatBuffer(Builder& builder, const GameModel& game)
{
    return Saves::WriteAll(builder, game.Flags, [&](const auto& flag) {
        return Saves::CreateFlag(builder, builder.CreateString(flag.first), flag.second);
    });
}

auto AdsToFlatBuffer(Builder& builder, const AdCollection& ads)
{
    return Saves::WriteSome(
        builder, ads, [](const auto& ad) { return ad->CurrentViews.Value() > 0; },
        [&](const auto& ad) {
            return Saves::CreateAd(
                builder, Base36Helper::ToInt(ad->Id), static_cast<std::uint8_t>(ad->CurrentViews.Value()),
                static_cast<std::uint8_t>(ad->ViewsToLimit.Value()), ad->TimeRemaining.Value());
        });
}

auto StoreOffersToFlatBuffer(Builder& builder, const GameModel& game)
{
    return Saves::WriteAll(builder, game.Offers, [&](const auto& offer) {
        return Saves::CreateOfferData(builder, builder.CreateString(offer->ItemId), offer->Expiry.Ticks(),
                                      offer->HasViewedTakeover, static_cast<int>(offer->OfferType),
                                      builder.CreateString(offer->DisplayName), offer->RankOffered);
    });
}

auto OfferIndicesToFlatBuffer(Builder& builder, const std::vector<OfferPoolData>& pools)
{
    return Saves::WriteAll(builder, pools, [&](const OfferPoolData& pool) {
        return Saves::CreateOfferPoolSaveData(builder, builder.CreateString(pool.SegmentId),
                                              static_cast<int>(pool.OfferType), pool.Index);
    });
}

auto OfferResetDatesToFlatBuffer(Builder& builder, const std::vector<OfferResetData>& resets)
{
    return Saves::WriteAll(builder, resets, [&](const OfferResetData& reset) {
        return Saves::CreateOfferResetData(builder, static_cast<int>(reset.OfferType),
                                           reset.ResetTime.Ticks(), reset.RankOffered);
    });
}

auto DailyDealsToFlatBuffer(Builder& builder, const DailyDealsCollection& deals)
{
    const auto entries = Saves::WriteAll(builder, deals, [&](const auto& deal) {
        return Saves::CreateDeal(builder, static_cast<Saves::DealType>(deal->Type),
                                 builder.CreateString(deal->Id), deal->Purchased.Value(), deal->Quantity,
                                 deal->CappedQuantity, Saturate<int>(deal->OverCountScienceGain),
                                 builder.CreateString(deal->Currency));
    });
    return Saves::CreateDailyDeals(builder, entries, deals.Expiry.Ticks());
}

auto AirDropServiceProgressToFlatBuffer(Builder& builder, const AirDropServiceProgressModel& drops)
{
    const auto watched = Saves::WriteAll(builder, drops.AirDropIdToWatchedCount, [&](const auto& kind) {
        return Saves::CreateAirDropModelProgress(builder, kind.first, kind.second);
    });
    return Saves::CreateAirDropServiceProgress(builder, drops.NextAdResetDateUTC.Ticks(),
                                               drops.NextClaimCountResetDateUTC.Ticks(),
                                               drops.NextAirDropDateUTC.Ticks(), drops.ClaimedCount, watched);
}

Offset<Saves::SpecOpsSaveData> SpecOpsModelToFlatBuffer(Builder& builder, const SpecOpsModel* operation)
{
    if (!operation)
        return {};
    return Saves::CreateSpecOpsSaveData(builder, Checked<std::uint16_t>(operation->SpecOpsDataBalanceId),
                                        Checked<std::uint16_t>(operation->SpecOpsRewardBalanceId),
                                        operation->CompletionConditionModel->Threshold *
                                            operation->Progress.Value());
}

auto SpecOpsDataToFlatBuffer(Builder& builder, const GameModel& game)
{
    return Saves::WriteAll(builder, game.ActiveSpecOps, [&](const auto& operation) {
        return SpecOpsModelToFlatBuffer(builder, operation.get());
    });
}

auto SpecOpsTypeWeightsToFlatBuffer(Builder& builder, const GameModel& game)
{
    return Saves::WriteAll(builder, game.SpecOpsTypeSelectionWeights, [&](const auto& weight) {
        return Saves::CreateSpecOpsTypeSelectionWeight(builder, static_cast<Saves::SpecOpsType>(weight.first),
                                                       static_cast<std::uint32_t>(weight.second));
    });
}

Offset<Saves::SpecOpsCurrentLteProgress>
SpecOpsLteProgressModelToFlatBuffer(Builder& builder, const SpecOpsLteProgressModel& chain)
{
    if (chain.LteId.empty())
        return {};
    const auto operation = SpecOpsModelToFlatBuffer(builder, chain.SpecOpsModel.Value().get());
    return Saves::CreateSpecOpsCurrentLteProgress(builder, builder.CreateString(chain.LteId), operation,
                                                  chain.Index);
}

auto DailyRewardsDataToFlatBuffer(Builder& builder, const DailyGiftsDataModel& gifts)
{
    return Saves::CreateDailyGiftsData(
        builder, gifts.Unlocked, Checked<std::uint16_t>(gifts.DailyGiftGroupId), gifts.TimeToReset.Value(),
        Checked<std::uint16_t>(gifts.CycleIndex), Checked<std::uint16_t>(gifts.RewardIndex.Value()),
        gifts.RewardClaimable.Value(), gifts.TimeToUnlockReward.Value());
}

auto SpecOpsRewardTrackDataToFlatBuffer(Builder& builder, const SpecOpsRewardTrackDataModel& track)
{
    return Saves::CreateSpecOpsRewardTrackSaveData(
        builder, builder.CreateString(track.SegmentId), builder.CreateString(track.RewardTrackId),
        Checked<std::uint16_t>(track.SegmentRewardTrackIndex),
        Checked<std::uint16_t>(track.TierIndex.Value()),
        Checked<std::uint16_t>(track.NextPremiumClaimableRewardTierIndex),
        Checked<std::uint16_t>(track.NextFreeClaimableRewardTierIndex),
        Checked<std::uint16_t>(track.MaxTierRewardCount.Value()), Checked<std::int16_t>(track.CurrentSeason),
        builder.CreateString(fmt::to_string(fmt::join(track.AvailableRewardIds, ","))),
        track.LastSeenTierIndex);
}

auto DeepLinkCampaignStatusToFlatBuffer(Builder& builder, const DeepLinkCampaignStatusModel& campaign)
{
    if (campaign.Id.empty())
        return Saves::CreateDeepLinkCampaignStatus(builder);
    return Saves::CreateDeepLinkCampaignStatus(builder, builder.CreateString(campaign.Id),
                                               static_cast<std::uint8_t>(campaign.Status));
}

} // namespace

SaveBytes GenerateSaveGameModelCommandHandler::Handle(const GenerateSaveGameModelCommand& cmd)
{
    const GameModel& game = *cmd.GameModel;
    builder.Clear();

    // Every child has to be complete before the root table is opened.
    const auto resources = Saves::WriteResources(builder, *game.Resources, false);
    const auto industries = IndustriesToFlatBuffer(builder, game);
    const auto generators = GeneratorsToFlatBuffer(builder, *game.GeneratorCollection);
    const auto missions = MissionsToFlatBuffer(builder, *game.Missions);
    const auto experiments = ExperimentsToFlatBuffer(builder, *game.ExperimentCollection);
    const auto researchers = ResearchersToFlatBuffer(builder, *game.ResearcherCollection);
    const auto tradeLevels = TradeLevelsToFlatBuffer(builder, *game.TradeCollection);
    const auto gachaScripts = GachaScriptsToFlatBuffer(builder, game);
    const auto ads = AdsToFlatBuffer(builder, *game.Ads);
    const auto flags = FlagsToFlatBuffer(builder, game);
    const auto statistics = Saves::WriteStatistics(builder, *game.Stats, false);
    const auto tutorials = Saves::WriteTexts(builder, game.CompletedTutorials);
    const auto checkpoint = builder.CreateString(game.TutorialCheckpoint);
    const auto deals = DailyDealsToFlatBuffer(builder, *game.DailyDealsCollection);
    const auto airDrops = AirDropServiceProgressToFlatBuffer(builder, *game.AirDropServiceProgressModel);
    const auto lteId = builder.CreateString(game.LteId);
    const auto score =
        Saves::CreatePendingLeaderboardScore(builder, game.FailedLeaderboardScore.Value().Score);
    const auto lastSupreme = builder.CreateString(game.LastEarnedSupremeId);
    const auto offerPools = OfferIndicesToFlatBuffer(builder, game.OfferPoolIndices);
    const auto offerResets = OfferResetDatesToFlatBuffer(builder, game.OfferResetData);
    const auto offers = StoreOffersToFlatBuffer(builder, game);
    const auto operations = SpecOpsDataToFlatBuffer(builder, game);
    const auto typeWeights = SpecOpsTypeWeightsToFlatBuffer(builder, game);
    const auto gifts = DailyRewardsDataToFlatBuffer(builder, *game.DailyGiftsDataModel);
    const auto chain = SpecOpsLteProgressModelToFlatBuffer(builder, *game.SpecOpsLteProgressModel);
    const auto track = SpecOpsRewardTrackDataToFlatBuffer(builder, *game.SpecOpsRewardTrackDataModel);
    const auto campaign = DeepLinkCampaignStatusToFlatBuffer(builder, *game.DeepLinkCampaignStatus);

    Saves::SaveGameModelBuilder save(builder);
    save.add_data_version(game.DataVersion);
    save.add_save_version(game.SaveVersion);
    save.add_save_time(game.SaveTime.Ticks());
    save.add_resources(resources);
    save.add_industries(industries);
    save.add_generators(generators);
    save.add_missions(missions);
    save.add_experiments(experiments);
    save.add_researchers(researchers);
    save.add_trade_levels(tradeLevels);
    save.add_gacha_scripts(gachaScripts);
    save.add_ads(ads);
    save.add_flags(flags);
    save.add_statistics(statistics);
    save.add_tutorials(tutorials);
    save.add_tutorial_checkpoint(checkpoint);
    save.add_daily_deals(deals);
    save.add_rank(game.Rank.Value() ? game.Rank.Value()->Rank : 1);
    save.add_viewed_news_time(game.ViewedNewsTime.Ticks());
    save.add_buy_modifier_index(game.BuyModifierIndex.Value());
    save.add_special_offer_badge_reset_time(game.SpecialOfferBadgeResetTime.Ticks());
    save.add_gender(static_cast<Saves::Gender>(game.Gender.Value()));
    save.add_air_drop_service_progress(airDrops);
    save.add_lte_id(lteId);
    save.add_previous_load_time(game.PreviousLoadTime.Ticks());
    save.add_failed_leaderboard_score(score);
    save.add_available_free_gacha_capsules(game.AvailableFreeGachaCapsules.Value());
    save.add_next_free_gacha_time_remaining(game.NextFreeGachaTimeRemaining.Value());
    save.add_last_earned_supreme_id(lastSupreme);
    save.add_previous_bracket_placement_index(game.LatestBracketPlacementIndex);
    save.add_offer_pool_indices(offerPools);
    save.add_offer_reset_data(offerResets);
    save.add_store_offers(offers);
    save.add_spec_ops_unlock_time_remaining(game.SpecOpsUnlockTimeRemaining.Value());
    save.add_spec_ops(operations);
    save.add_spec_ops_type_weights(typeWeights);
    save.add_daily_gifts_data(gifts);
    save.add_spec_ops_current_lte_progress(chain);
    save.add_spec_ops_reward_track_save_data(track);
    save.add_deep_link_campaign_status(campaign);
    Saves::FinishSaveGameModelBuffer(builder, save.Finish());
    return Saves::FinishedBytes(builder);
}

} // namespace Tovrik
