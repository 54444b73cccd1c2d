#include "data/save/SaveReading.h"

#include "core/extensions/Base36Helper.h"
#include "core/extensions/Text.h"
#include "core/logging/QelLogger.h"
#include "data/save/ExternalDataModel.h"
#include "engine/EngineLog.h"
#include "model/economy/IndustryModel.h"
#include "model/economy/TradeModel.h"
#include "model/events/AirDropModel.h"
#include "model/events/DailyGifts.h"
#include "model/events/RewardTrack.h"
#include "model/guidance/GuidanceEvents.h"
#include "model/progression/ConditionModel.h"
#include "model/progression/MissionModel.h"
#include "model/progression/RankModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/social/DeepLinkCampaign.h"
#include "model/store/AdModel.h"
#include "model/store/DailyDeals.h"
#include "runtime/MessageBroker.h"

#include <algorithm>

namespace Tovrik {
namespace {

using Save = Saves::SaveGameModel;
using Saves::Each;
using Saves::Text;

/// The record whose id is exactly the base-36 text of `id`, or null.
template <class Collection>
auto FindByNumber(const Collection& records, std::uint32_t id)
{
    const auto text = Base36Helper::ToString(id);
    const auto record = records.TryGetValue(text);
    return record && record->Id == text ? record : nullptr;
}

void RestoreIndustries(const Save& save, GameModel& game, const QelLogger& logger)
{
    for (const auto* saved : Each(save.industries())) {
        const auto id = Text(saved->id());
        const auto industry = game.Industries->TryGetValue(id);
        if (!industry) {
            logger.Warning("Ignoring UnlockedState for Industry with id [{0}] as it doesn't exist!", id);
            continue;
        }
        industry->UnlockedState.Set(static_cast<UnlockState>(saved->unlocked()));
        game.IndustryScrollPositions.Set(industry->Id, saved->scroll_pos());
    }
}

void RestoreResources(const Save& save, GameModel& game)
{
    for (const auto* saved : Each(save.resources())) {
        const auto id = Text(saved->id());
        if (saved->qty() < 0)
            EngineLog::Write({EngineLogKind::Exception,
                              Format("Attempt made to set resource ({0}) value to: {1}", id, saved->qty()),
                              "NegativeResourceValueException"});
        RestoreResource(game, id, std::max(saved->qty(), 0.0), false);
    }
}

void RestoreGenerators(const Save& save, GameModel& game)
{
    std::unordered_map<std::string, GeneratorModel*> byName;
    for (const auto& generator : *game.GeneratorCollection)
        byName.emplace(generator->Name, generator.get());

    for (const auto* saved : Each(save.generators())) {
        const auto found = byName.find(Text(saved->name()));
        if (found == byName.end())
            continue;
        GeneratorModel& generator = *found->second;
        generator.TimeRemaining.Set(std::min(generator.BaseCompletionTime, saved->time_remaining()));
        generator.CurrentState.Set(static_cast<GeneratorState>(saved->state()));
        generator.Unlocked.Set(static_cast<UnlockState>(saved->unlocked()));
        generator.ObjectiveLevelReached.Set(saved->objective_level_reached());
        generator.ObjectiveLevelClaimed.Set(saved->objective_level_claimed());
        generator.GeneratorUnlockedEver = saved->generator_unlocked_ever();
    }
}

void RestoreMissions(const Save& save, GameModel& game)
{
    for (const auto* saved : Each(save.missions())) {
        if (const auto mission = FindByNumber(*game.Missions, saved->id())) {
            mission->State = static_cast<AwardState>(saved->state());
            mission->UnlockCondition->InitialProgress = saved->progress();
        }
    }
}

void RestoreAds(const Save& save, GameModel& game)
{
    for (const auto* saved : Each(save.ads())) {
        if (const auto ad = FindByNumber(*game.Ads, saved->id())) {
            ad->TimeRemaining.Set(saved->time_remaining());
            ad->CurrentViews.Set(saved->current_views());
            ad->ViewsToLimit.Set(saved->views_to_limit());
        }
    }
}

void RestoreTutorials(const Save& save, GameModel& game)
{
    for (const auto* saved : Each(save.tutorials())) {
        const auto id = Text(saved);
        if (game.CompletedTutorials.Contains(id))
            continue;
        game.CompletedTutorials.Add(id);
        MessageBroker::Default()->Publish(TutorialEvent{TutorialEvent::EventStatus::Complete, id});
    }
    game.TutorialCheckpoint = Text(save.tutorial_checkpoint());
}

void RestoreResearchers(const Save& save, GameModel& game)
{
    for (const auto* saved : Each(save.researchers())) {
        const auto card = FindByNumber(*game.ResearcherCollection, saved->id());
        if (!card) {
            EngineLog::Warning(Format(
                "GameModel doesn't contain a researcher with ID {0}. Ignoring saved entry...", saved->id()));
            continue;
        }
        card->IsOwned.Set(true);
        card->Quantity.Set(saved->quantity());
        card->Level.Set(saved->level());
        card->IsNewCard = saved->is_new_card();
    }
    game.LastEarnedSupremeId = Text(save.last_earned_supreme_id());
}

void RestoreTrades(const Save& save, GameModel& game)
{
    for (const auto* saved : Each(save.trade_levels()))
        if (const auto trade = game.TradeCollection->TryGetValue(Resources::TryGet(Text(saved->id()))))
            trade->CurrentLevel = saved->value();
}

void RestoreDailyDeals(const Saves::DailyDeals* table, DailyDealsCollection& deals)
{
    if (!table || Each(table->deals()).empty())
        return;
    for (const auto* saved : Each(table->deals())) {
        const auto deal = std::make_shared<DealModel>();
        deal->Type = static_cast<DealType>(saved->type());
        deal->Id = Text(saved->id());
        deal->Quantity = saved->quantity();
        deal->CappedQuantity = saved->capped_quantity();
        deal->OverCountScienceGain = saved->over_count_science_gain();
        deal->Purchased.Set(saved->purchased());
        deal->Currency = saved->currency() ? Text(saved->currency()) : "SC";
        deals.Set(deal->Id, deal);
    }
    deals.Expiry = DateTime::FromTicks(table->expiry());
}

void RestoreAirDrops(const Saves::AirDropServiceProgress* saved, AirDropServiceProgressModel& drops)
{
    if (!saved)
        return;
    drops.ClaimedCount = saved->claim_count();
    drops.NextAdResetDateUTC = DateTime::FromTicks(saved->next_ad_reset_data());
    drops.NextClaimCountResetDateUTC = DateTime::FromTicks(saved->next_claim_count_reset_data());
    drops.NextAirDropDateUTC = DateTime::FromTicks(saved->next_air_drop_date());
    for (const auto* kind : Each(saved->air_drop_progress()))
        drops.AirDropIdToWatchedCount[kind->air_drop_watch_count_id()] = kind->air_drop_watch_count();
}

EOfferType ConvertLegacyOfferType(int legacyType)
{
    switch (legacyType) {
    case 1: return EOfferType::Weekend;
    case 4:
    case 5: return EOfferType::Weekday;
    case 6: return EOfferType::Permanent;
    default: return EOfferType::RankUp;
    }
}

void RestoreOffers(const Save& save, GameModel& game)
{
    auto promos = Each(save.store_promos());
    std::ranges::reverse(promos);
    for (const auto* promo : promos)
        game.Offers.Add(std::make_shared<OfferModel>(Text(promo->id()), DateTime::FromTicks(promo->expiry()),
                                                     ConvertLegacyOfferType(promo->offer_type()), 0, 0,
                                                     promo->viewed_takeover()));
    for (const auto* saved : Each(save.store_offers())) {
        const auto offer = std::make_shared<OfferModel>(
            Text(saved->id()), DateTime::FromTicks(saved->expiry()),
            static_cast<EOfferType>(saved->offer_type()), 0, saved->rank_offered(), saved->viewed_takeover());
        offer->DisplayName = Text(saved->display_name());
        game.Offers.Add(offer);
    }
    for (const auto* pool : Each(save.offer_pool_indices()))
        game.OfferPoolIndices.push_back(
            {Text(pool->segment_id()), static_cast<EOfferType>(pool->offer_type()), pool->index()});
    for (const auto* reset : Each(save.offer_reset_data()))
        game.OfferResetData.push_back({reset->rank(), DateTime::FromTicks(reset->expiry()),
                                       static_cast<EOfferType>(reset->offer_type())});
}

void RestoreDailyGifts(const Saves::DailyGiftsData* saved, DailyGiftsDataModel& gifts)
{
    if (!saved) {
        gifts.RewardClaimable.Set(true);
        return;
    }
    gifts.Unlocked = saved->unlocked();
    gifts.DailyGiftGroupId = saved->group_id();
    gifts.TimeToReset.Set(saved->rewards_reset_time_remaining());
    gifts.CycleIndex = saved->cycle_index();
    gifts.RewardIndex.Set(saved->reward_index());
    gifts.RewardClaimable.Set(saved->reward_claimable());
    gifts.TimeToUnlockReward.Set(saved->reward_unlock_time_remaining());
}

void RestoreRewardTrack(const Saves::SpecOpsRewardTrackSaveData* saved, SpecOpsRewardTrackDataModel& track)
{
    if (!saved)
        return;
    track.SegmentId = Text(saved->segment_id());
    track.RewardTrackId = Text(saved->reward_track_id());
    track.SegmentRewardTrackIndex = static_cast<int>(saved->segment_index());
    track.NextPremiumClaimableRewardTierIndex =
        static_cast<int>(saved->next_premium_claimable_reward_tier_index());
    track.NextFreeClaimableRewardTierIndex = static_cast<int>(saved->next_free_claimable_reward_tier_index());
    track.MaxTierRewardCount.Set(static_cast<int>(saved->max_tier_reward_count()));
    track.TierIndex.Set(static_cast<int>(saved->tier_index()));
    track.CurrentSeason = saved->current_season();
    for (auto& id : Split(Text(saved->available_reward_ids()), ','))
        if (!id.empty())
            track.AvailableRewardIds.insert(std::move(id));
    track.LastSeenTierIndex = saved->last_seen_tier_index();
}

void RestoreRootValues(const Save& save, const RankCollection& ranks, GameModel& game)
{
    // Lowering the rank to fit would be saved, and so lose it for good. Failing leaves the save as it is.
    if (save.rank() > ranks.Count())
        throw SaveFromAnotherVersionError(Format(
            "The save is at rank [{0}], but the balance ends at rank [{1}].", save.rank(), ranks.Count()));

    game.SaveVersion = save.save_version();
    game.SaveTime = DateTime::FromTicks(save.save_time());
    game.PreviousLoadTime = DateTime::FromTicks(save.previous_load_time());
    game.Gender.Set(static_cast<Gender>(save.gender()));
    game.Rank.Set(ranks.At(save.rank() - 1));
    game.ViewedNewsTime = DateTime::FromTicks(save.viewed_news_time());
    game.SpecialOfferBadgeResetTime = DateTime::FromTicks(save.special_offer_badge_reset_time());
    game.LatestBracketPlacementIndex = save.previous_bracket_placement_index();
}

} // namespace

void ProcessSaveGameModel(const Save& save, const RankCollection& ranks, GameModel& game,
                          const QelLogger& logger)
{
    RestoreIndustries(save, game, logger);
    RestoreResources(save, game);
    RestoreGenerators(save, game);
    RestoreMissions(save, game);
    RestoreAds(save, game);
    RestoreTutorials(save, game);
    for (const auto* statistic : Each(save.statistics()))
        RestoreStatistic(game, *statistic, false);
    for (const auto* flag : Each(save.flags()))
        game.Flags.Set(Text(flag->id()), flag->value());
    RestoreResearchers(save, game);
    RestoreTrades(save, game);
    RestoreDailyDeals(save.daily_deals(), *game.DailyDealsCollection);
    for (const auto* script : Each(save.gacha_scripts()))
        game.GachaScriptProgress.Set(Text(script->gacha_id()), script->last_script_id());
    RestoreAirDrops(save.air_drop_service_progress(), *game.AirDropServiceProgressModel);
    if (const auto* pending = save.failed_leaderboard_score())
        game.FailedLeaderboardScore.Set({pending->score()});
    RestoreOffers(save, game);
    RestoreDailyGifts(save.daily_gifts_data(), *game.DailyGiftsDataModel);
    RestoreRewardTrack(save.spec_ops_reward_track_save_data(), *game.SpecOpsRewardTrackDataModel);
    RestoreRootValues(save, ranks, game);
    if (const auto* campaign = save.deep_link_campaign_status())
        *game.DeepLinkCampaignStatus = {Text(campaign->id()),
                                        static_cast<CampaignStatus>(campaign->status())};
}

} // namespace Tovrik
