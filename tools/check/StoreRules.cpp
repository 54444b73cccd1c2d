/*
 * Checks boosts, ads, store items, offers, air drops, promotions, campaigns and other titles of
 * one balance. CheckStore goes from boosts to items to offers, and passes on the A/B group tags
 * that items and offers may name. CheckExtras stands apart and needs none of them. The checks
 * share no state beyond the balance, whose rows collect the problems, so a broken rule is reported
 * and the next one still runs. Most rules follow an id to a row, an icon or a text.
 */
#include "check/Rules.h"

#include "core/extensions/Text.h"
#include "data/JsonReader.h"

namespace Tovrik::Content {
namespace {

void CheckBoosts(const Balance& balance)
{
    // These ids must exist whether or not a row of the balance refers to them; the last one is
    // needed in the evergreen balance alone.
    balance.RequireDeclared(IdKind::Ad, {"AD011"});
    balance.RequireDeclared(IdKind::Boost, {"EX210"});
    if (balance.IsEvergreen)
        balance.RequireDeclared(IdKind::Boost, {"EX167"});
    for (const ExperimentDataJson& boost : *balance.Data.Experiments) {
        const Row row = balance.File.At("Experiments", boost.Id);
        row.Require(boost.Id != "SCH2", "this id is reserved for the free capsule timer of old saves");
        row.Require(!boost.Rewards.empty(), "it must have an effect");
        balance.Assets.RequireIcon(row, boost.IconKey);
        balance.Assets.RequireTexts(row, "experiment." + boost.Id, {".name", ".description"});
    }
    for (const auto& ad : *balance.Data.Ads) {
        const Row row = balance.File.At("Ads", ad->Id);
        // Concerns this one ad; others may have any first reward. The test for emptiness comes
        // before the access to element 0.
        row.Require(ad->Id != "AD011" ||
                        (!ad->Rewards.empty() && ad->Rewards[0].Reward == RewardType::Experiment),
                    "its first reward must be a boost");
        balance.Assets.RequireTexts(row, "ad." + ad->Id, {".name", ".description"});
        for (const RewardModel& reward : ad->Rewards)
            balance.CheckReward(row, reward);
    }
}

/// The store finds the stored warps by the item's id, and its confirmation by the boost's icon key.
void CheckTimeWarp(const Balance& balance, const Row& row, const StoreItemData& item)
{
    // The item must have a reward, because front() of an empty list is undefined. CheckItems calls
    // this only after that rule has held.
    const auto& boosts = *balance.Data.Experiments;
    const auto boost = std::ranges::find(boosts, item.Rewards.front().RewardId, &ExperimentDataJson::Id);
    // Three names must be one: an item with id X needs a resource X, and the boost named by its
    // first reward must have the icon key X. The search result is compared with end() before it is
    // read.
    row.Require(balance.Has(IdKind::Resource, item.InternalId()) && boost != boosts.end() &&
                    boost->IconKey == item.InternalId(),
                "a time warp's item id, resource id and icon key must agree");
}

void CheckCustomData(const Balance& balance, const Row& row, const std::string& text)
{
    // Malformed text is caught here so that the problem names the store row and the remaining
    // items are still checked. Caught further out, it would end the checks of the whole balance.
    try {
        std::string icon;
        JsonReader::Parse(
            text, [&](const JsonReader& data) { data.Read(StoreItemData::ICON_CUSTOM_DATA_KEY, icon); });
        // The icon is optional: data without one leaves the string empty and nothing is looked up.
        if (!icon.empty())
            balance.Assets.RequireIcon(row, icon);
    } catch (const JsonFormatError&) {
        row.Report("its CustomData must be a JSON object");
    }
}

/// What a bundle's card has a look and room for.
void CheckBundle(const Row& row, const StoreItemData& item)
{
    static const std::set<std::string> THEMES{"Starter", "RankUp", "Gold", "Time"};
    row.Require(THEMES.contains(item.BundleTheme), "there is no bundle theme [{}]", item.BundleTheme);
    // Capsules are counted apart because they have their own place on the card and leave less room
    // for the rest.
    const auto capsules = std::ranges::count(item.Rewards, RewardType::Gacha, &RewardModel::Reward);
    // Four rewards without a capsule pass (4 <= 4), as do three and a capsule (4 - 1 <= 3). Four
    // and a capsule fail (5 - 1 > 3).
    row.Require(std::ssize(item.Rewards) - capsules <= (capsules > 0 ? 3 : 4),
                "its card holds four rewards, or three and a capsule");
    row.Require(std::ranges::count(item.Rewards, RewardType::ResearcherByRarity, &RewardModel::Reward) == 0,
                "its card cannot show cards by rarity");
}

void RequireAbGroup(const Row& row, const std::string& tag, const std::set<std::string>& abGroups)
{
    // An empty tag means that the row belongs to no test. Otherwise the tag must have the form
    // ReadAbGroups builds: "price|b" is group "b" of test "price".
    row.Require(tag.empty() || abGroups.contains(tag), "there is no A/B group [{}]", tag);
}

void CheckItems(const Balance& balance, const std::set<std::string>& abGroups)
{
    bool hasStarter = false;
    const std::string& pass = balance.Data.SupremePassConfig.SupremePassStoreItemId;
    // The id is looked up only if one is given, so a missing config causes one problem and not
    // two.
    if (balance.File.Require(!pass.empty(), "the game needs a SupremePassConfig that names its store item"))
        balance.RequireId(balance.File.At("SupremePassConfig"), IdKind::StoreItem, pass);

    for (const auto& item : balance.Data.Store) {
        const std::string& id = item->InternalId();
        const Row row = balance.File.At("Store", id);
        // One match anywhere in the id is enough, and case matters: "gold_starter" counts,
        // "Starter" does not. The flag is judged after the loop, since any item may supply it.
        hasStarter |= id.find("starter") != std::string::npos;
        row.Require(ParseEnum<ItemClass::EnumVal>(item->ItemClass).has_value(), "there is no item class [{}]",
                    item->ItemClass);
        // "RM" is accepted without a lookup; other currencies must be declared in the balance.
        if (item->Currency != "RM")
            balance.RequireId(row, IdKind::Currency, item->Currency);
        balance.Assets.RequireTexts(row, "store." + id, {".name", ".description"});
        RequireAbGroup(row, item->AbTestConfig, abGroups);
        if (!item->CustomData.empty())
            CheckCustomData(balance, row, item->CustomData);
        for (const RewardModel& reward : item->Rewards)
            balance.CheckReward(row, reward);

        if (item->ItemClass == ItemClass::VirtualCurrencyBundle)
            CheckBundle(row, *item);

        // The pass is the one item whose rule is reversed: it must have no rewards, while others
        // need at least one. For those, the order of the conditions keeps CheckTimeWarp from an
        // item without rewards.
        if (id == pass)
            row.Require(item->Rewards.empty(),
                        "the pass must have no rewards, or buying it grants only those");
        else if (row.Require(!item->Rewards.empty(), "it must have a reward") &&
                 item->ItemClass == ItemClass::Experiment)
            CheckTimeWarp(balance, row, *item);
    }
    // Other balances may do without such an item.
    balance.File.Require(hasStarter || !balance.IsEvergreen,
                         "the game needs a store item whose id contains [starter]");
}

void CheckOffers(const Balance& balance, const std::set<std::string>& abGroups)
{
    static const std::set<std::string> OPERATORS{"<", ">", "<=", ">=", "==", "!="};
    for (const auto& segment : *balance.Data.Segments)
        for (const auto& trigger : segment->Triggers)
            balance.File.At("Segments", segment->Id)
                .Require(OPERATORS.contains(trigger.Operator), "there is no operator [{}]", trigger.Operator);

    // Holds the pairs of segment and offer type met so far; insert() returns false for a pair that
    // is already there, so the second pool is the one reported.
    std::set<std::string> pools;
    for (const OfferPoolJsonData& pool : balance.Data.OfferPools) {
        const std::string key = pool.SegmentId + " " + EnumName(pool.OfferType);
        const Row row = balance.File.At("OfferPools", key);
        row.Require(pools.insert(key).second, "a segment may have one pool of each type");
        row.Require(std::ranges::count(*balance.Data.Segments, pool.SegmentId, &SegmentModel::Id) > 0,
                    "there is no segment [{}]", pool.SegmentId);
        for (const OfferPoolItemJsonData& offer : pool.OfferDataList) {
            balance.RequireId(row, IdKind::StoreItem, offer.ItemId);
            // An offer carries its own tag, apart from that of the store item it names, so both
            // are checked.
            RequireAbGroup(row, offer.AbTestGroup, abGroups);
        }
    }

    const std::string& ranks = (*balance.Data.MiscBalance).RanksToTriggerOffers;
    const auto isNumber = [](const auto& piece) { return ParseInt(piece).has_value(); };
    // Each piece between commas must parse: "5,10" passes, "5,ten" fails. An empty text is refused
    // separately.
    balance.File.At("MiscBalance")
        .Require(!ranks.empty() && std::ranges::all_of(Split(ranks, ','), isNumber),
                 "RanksToTriggerOffers must be a list of numbers");
}

} // namespace

void CheckStore(const Balance& balance, const std::set<std::string>& abGroups)
{
    CheckBoosts(balance);
    CheckItems(balance, abGroups);
    CheckOffers(balance, abGroups);
}

void CheckExtras(const Balance& balance)
{
    // One drop must meet both conditions: a drop without an ad but of weight 0 does not count, nor
    // does a weighted drop that needs an ad. An empty table fails as well.
    balance.File.At("AirDrops")
        .Require(std::ranges::any_of(*balance.Data.AirDrops,
                                     [](const auto& drop) { return !drop->IsAd && drop->Weight > 0; }),
                 "there must be a drop that needs no ad");
    // Only the first row of the config is examined.
    const AirDropServiceConfigModel& drops = (*balance.Data.AirDropsConfig).front();
    balance.File.At("AirDropsConfig").Require(drops.AirDropBaseInterval > 0, "its interval must be above 0");
    balance.CheckCondition(balance.File.At("AirDropsConfig"), drops.StartCondition);

    for (const auto& promotion : *balance.Data.Promotions) {
        const Row row = balance.File.At("Promotions", promotion->Id);
        // Equal times fail too, as the promotion would have no length.
        row.Require(promotion->StartTime < promotion->EndTime, "it must end after it starts");
        row.Require(promotion->TargetLocation != PromotionTargetLocation::None, "it must lead somewhere");
        balance.Assets.RequireHistoryPicture(row, promotion->SpriteId);
        // Text keys use the id in lower case, while the row keeps it as written: "SummerSale"
        // needs "promotion.summersale.title" and the other three.
        balance.Assets.RequireTexts(row, "promotion." + LowerCase(promotion->Id),
                                    {".title", ".subheader", ".description", ".buttontext"});
    }
    for (const auto& campaign : balance.Data.DeepLinkCampaigns) {
        const Row row = balance.File.At("DeepLinkCampaigns", campaign->Id);
        // A campaign without conditions or rewards passes; those it has are checked one by one.
        for (const auto& condition : campaign->Conditions)
            balance.CheckCondition(row, condition);
        for (const RewardModel& reward : campaign->Rewards)
            balance.CheckReward(row, reward);
    }
    for (const auto& title : balance.Data.CrossPromoTitles) {
        const Row row = balance.File.At("CrossPromoTitles", title->Id);
        balance.Assets.RequireIcon(row, title->IconId);
        // The key is in lower case here too, but the icon is looked up by its id as written.
        balance.Assets.RequireTexts(row, "crosspromo." + LowerCase(title->Id), {".name", ".description"});
    }
}

} // namespace Tovrik::Content
