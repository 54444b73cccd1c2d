/*
 * Turns the text of a balance document into a JsonData. Parse starts at the reader for the whole
 * document, and the tables and rows inside it are read by the ReadJson overloads for their own
 * types. The readers fill fields and nothing more: ids are not looked up, and links between models
 * are left to later processing. MissionTokens stands apart from the reading and works on missions
 * that are already in memory.
 */
#include "data/BalanceDocument.h"

#include "data/JsonReader.h"
#include "engine/TextCase.h"
#include "model/progression/ConditionModel.h"

#include <map>

// Relies on the reader's second parameter being called `row`. A reader that names it otherwise has
// to use JSON_FIELD itself, as the one in DataService.cpp does with `config`.
#define FIELD(member) JSON_FIELD(row, member)

namespace Tovrik {

// The readers are static, not in an anonymous namespace, so that JsonReader's templates find them.

template <class Content>
static void ReadJson(const JsonReader& json, RequiredTable<Content>& table)
{
    // Reads into the optional inside the wrapper and leaves Name alone. As long as nothing is
    // read, Value stays empty, and dereferencing the table throws with its name, for instance "The
    // balance has no [Trades].".
    ReadJson(json, table.Value);
}

// The economy

static void ReadJson(const JsonReader& json, ResourceModel& row)
{
    json.Read(FIELD(Id), FIELD(Singular), FIELD(Plural), FIELD(CurrencyCode), FIELD(StartingQty),
              FIELD(Resettable), FIELD(SharedData));
}

static void ReadJson(const JsonReader& json, IndustryModel& row)
{
    json.Read(FIELD(Id), FIELD(SortingOrder), FIELD(UnlockCostResourceId), FIELD(UnlockCostResourceQty),
              FIELD(VisibleConditions), FIELD(InteractableConditions));
}

// GenerateDataJson is an alias of CostDataJson, so this one reader serves both a generator's list
// of costs and the single amount that it generates. Changing the fields here changes both.
static void ReadJson(const JsonReader& json, CostDataJson& row)
{
    json.Read(FIELD(Resource), FIELD(Qty));
}

static void ReadJson(const JsonReader& json, CritBonusModel& row)
{
    // The chance is stored as the percentage that the document gives, without a division here.
    // Code that needs a fraction has to convert it.
    json.Read(FIELD(ChancePercent), FIELD(Multiplier));
}

// The resource and the industry are kept as ids, because their models may not be linked yet. Cost
// is a list and may be empty, Generate is exactly one amount, and Unlock and ObjectiveReward can
// be absent, so test them before use.
static void ReadJson(const JsonReader& json, GeneratorDataJson& row)
{
    json.Read(FIELD(Id), FIELD(Name), FIELD(ResourceType), FIELD(IndustryId), FIELD(GeneratorType),
              FIELD(Cost), FIELD(Generate), FIELD(BaseCompletionTime), FIELD(Visible), FIELD(Unlock),
              FIELD(IncludeInAll), FIELD(Crit), FIELD(ObjectiveReward));
}

static void ReadJson(const JsonReader& json, GeneratorObjectiveLimitModel& row)
{
    json.Read(FIELD(GeneratorId), FIELD(MaximumObjectivesForRank));
}

// The reward's resource is not among the fields read, which is why ExperimentDataJson describes
// its rewards as being without their resources.
static void ReadJson(const JsonReader& json, ExperimentRewardModel& row)
{
    json.Read(FIELD(Type), FIELD(Value), FIELD(Description));
}

static void ReadJson(const JsonReader& json, ExperimentDataJson& row)
{
    json.Read(FIELD(Id), FIELD(Name), FIELD(IconKey), FIELD(Lifespan), FIELD(Lifetime), FIELD(Type),
              FIELD(Rewards), FIELD(Description));
}

// Resource is an id here too. The numbers start at 0 in TradeDataJson, so a trade that gets no
// MaxLevel has 0, not an unlimited level.
static void ReadJson(const JsonReader& json, TradeDataJson& row)
{
    json.Read(FIELD(Resource), FIELD(CostExponent), FIELD(CostMultiplier), FIELD(ComradeAdd),
              FIELD(MaxLevel));
}

static void ReadJson(const JsonReader& json, PromotionModel& row)
{
    json.Read(FIELD(Id), FIELD(SpriteId), FIELD(BannerTriColorTheme), FIELD(TitleColorTheme),
              FIELD(ActionButtonTriColorTheme), FIELD(FlameAnimatedColor), FIELD(StartTime), FIELD(EndTime),
              FIELD(TargetLocation), FIELD(OverrideTheming));
}

static void ReadJson(const JsonReader& json, MiscBalance& row)
{
    // One object holds these settings, not a list of rows, so the document has a single set of
    // them.
    json.Read(FIELD(SoftCurrencyId), FIELD(PrimaryGeneratorId), FIELD(PrimaryResourceId),
              FIELD(HardToSoftCurrencyConversionRatio), FIELD(LteRankUnlock), FIELD(LteHubRankUnlock),
              FIELD(TotalSpendIncludesLte), FIELD(DaysForRecentSpend), FIELD(RanksToTriggerOffers),
              FIELD(ComradeSpendWarningEnableRank), FIELD(RateUsTriggerMissionId), FIELD(RateUsDisabled),
              FIELD(ReferralModalMinimumRank), FIELD(ReferralReward));
}

// Progression

static void ReadJson(const JsonReader& json, MissionModel::AchievementData& row)
{
    json.Read(FIELD(GameCenter), FIELD(GooglePlay), FIELD(Steam));
}

// Condition is a pointer that may stay null, and MissionTokens allows for that. Rank is more than
// information for display: in a game that is not evergreen it decides which missions are counted
// together when their tokens are made unique.
static void ReadJson(const JsonReader& json, MissionDataJson& row)
{
    json.Read(FIELD(Id), FIELD(Rank), FIELD(Condition), FIELD(Reward), FIELD(Achievement));
}

static void ReadJson(const JsonReader& json, RankModel& row)
{
    json.Read(FIELD(Rank), FIELD(Name), FIELD(SpriteName), FIELD(Missions), FIELD(ActiveMissionCount),
              FIELD(RewardType), FIELD(RewardId), FIELD(RewardQuantity), FIELD(NormalGachaMultiplier),
              FIELD(PremiumGachaMultiplier), FIELD(EpicGachaMultiplier), FIELD(NormalGachaMultiplierScience),
              FIELD(PremiumGachaMultiplierScience), FIELD(GachaMultiplierTrophy));
}

// Researchers and capsules

static void ReadJson(const JsonReader& json, ResearcherModel& row)
{
    json.Read(FIELD(Id), FIELD(Name), FIELD(Rarity), FIELD(ModType), FIELD(TargetIds), FIELD(ModDataValues),
              FIELD(ExpoMultiplier), FIELD(ExpoGrowth), FIELD(BasePower), FIELD(UpgradePower),
              FIELD(CurveModifier), FIELD(PlayerRankUnlock));
}

static void ReadJson(const JsonReader& json, ResearcherRankCostModel& row)
{
    json.Read(FIELD(Rarity), FIELD(Quantity), FIELD(Science));
}

static void ReadJson(const JsonReader& json, GachaLootTableModel& row)
{
    json.Read(FIELD(Id), FIELD(SortingOrder), FIELD(Type), FIELD(CardWeight), FIELD(RareWeight),
              FIELD(LteRareWeight), FIELD(EpicWeight), FIELD(SupremeWeight), FIELD(ScienceMin),
              FIELD(ScienceMax), FIELD(GoldMin), FIELD(GoldMax), FIELD(TrophyMin), FIELD(TrophyMax),
              FIELD(ChanceMultiplier), FIELD(WeightDivider), FIELD(SupremeWeightModifier));
}

// The row is keyed by Split and then has one column for each of six kinds of card.
// CardStoreStackSizeModel and DailyDealSlotChanceJson have the same six columns, so a new kind of
// card has to be added to all three readers.
static void ReadJson(const JsonReader& json, GachaStackSplitModel& row)
{
    json.Read(FIELD(Split), FIELD(Common), FIELD(LteCommon), FIELD(Rare), FIELD(LteRare), FIELD(Epic),
              FIELD(Supreme));
}

static void ReadJson(const JsonReader& json, GachaScriptCardModel& row)
{
    json.Read(FIELD(Id), FIELD(Value));
}

static void ReadJson(const JsonReader& json, GachaScriptModel& row)
{
    json.Read(FIELD(GachaId), FIELD(MimicGachaId), FIELD(Science), FIELD(Gold), FIELD(Trophy), FIELD(Card));
}

static void ReadJson(const JsonReader& json, GachaGoldCycleModel& row)
{
    // No id is read beside Cycle, so two rows with the same cycle can be told apart only by their
    // place in the table's vector.
    json.Read(FIELD(Cycle));
}

static void ReadJson(const JsonReader& json, GachaFreeCycleModel& row)
{
    json.Read(FIELD(Cycle), FIELD(ScriptId));
}

// Like MiscBalance, this is a single object. In JsonData the member has the same name as the type,
// which is why the header writes the type as Tovrik::FreeGachaData.
static void ReadJson(const JsonReader& json, FreeGachaData& row)
{
    json.Read(FIELD(TimeBetweenGachas), FIELD(MaxStackCount));
}

// One object covers all the kinds of card, with no key field. It has a column for Event besides
// the six that the stack tables use.
static void ReadJson(const JsonReader& json, CardToScienceConversionModel& row)
{
    json.Read(FIELD(Common), FIELD(Rare), FIELD(Epic), FIELD(Supreme), FIELD(Event), FIELD(LteCommon),
              FIELD(LteRare));
}

// The store

static void ReadJson(const JsonReader& json, StoreItemData& row)
{
    // InternalId goes through its setter and so is missing from the list of fields below. An item
    // without one skips the call and keeps what it was constructed with.
    if (const auto internalId = json.Member("InternalId"))
        row.SetInternalId(internalId->AsText("string"));
    json.Read(FIELD(ItemId), FIELD(Name), FIELD(ItemClass), FIELD(Currency), FIELD(Price), FIELD(Value),
              FIELD(Rewards), FIELD(BundleTheme), FIELD(CustomData), FIELD(Tags), FIELD(Segments),
              FIELD(ABSegment), FIELD(AbTestConfig), FIELD(IsGiveaway));
}

// The item's id is all that is read; any price or reward has to be found elsewhere by that id.
static void ReadJson(const JsonReader& json, LegacyStoreIdJson& row)
{
    json.Read(FIELD(ItemId));
}

static void ReadJson(const JsonReader& json, OfferPoolItemJsonData& row)
{
    json.Read(FIELD(ItemId), FIELD(Duration), FIELD(AbTestGroup));
}

static void ReadJson(const JsonReader& json, OfferPoolJsonData& row)
{
    json.Read(FIELD(SegmentId), FIELD(OfferType), FIELD(ShowTakeover), FIELD(OfferDataList));
}

// SegmentTriggerData is nested in SegmentModel but still needs a reader of its own, since
// overloads are chosen by the exact type of the row. The same holds for
// MissionModel::AchievementData.
static void ReadJson(const JsonReader& json, SegmentModel::SegmentTriggerData& row)
{
    json.Read(FIELD(Type), FIELD(Operator), FIELD(Value));
}

static void ReadJson(const JsonReader& json, SegmentModel& row)
{
    json.Read(FIELD(Id), FIELD(Triggers), FIELD(Priority));
}

static void ReadJson(const JsonReader& json, AdModel& row)
{
    json.Read(FIELD(Id), FIELD(AdType), FIELD(IconKey), FIELD(Name), FIELD(Description), FIELD(ViewLimit),
              FIELD(Rewards), FIELD(ResetType), FIELD(ResetValue));
}

// The chances are floats that start at 0, so a column that is never filled stands for no chance at
// all. They are stored as read, with no scaling to a common sum.
static void ReadJson(const JsonReader& json, DailyDealSlotChanceJson& row)
{
    json.Read(FIELD(Slot), FIELD(Common), FIELD(LteCommon), FIELD(Rare), FIELD(LteRare), FIELD(Epic),
              FIELD(Supreme), FIELD(GoldCostChance), FIELD(AdWatchChance));
}

static void ReadJson(const JsonReader& json, CardStoreStackSizeModel& row)
{
    json.Read(FIELD(Rank), FIELD(Common), FIELD(LteCommon), FIELD(Rare), FIELD(LteRare), FIELD(Epic),
              FIELD(Supreme));
}

static void ReadJson(const JsonReader& json, CardStoreCost& row)
{
    json.Read(FIELD(Rarity), FIELD(ScienceCost), FIELD(GoldCost), FIELD(AdWatchStackModifier));
}

// Live events

static void ReadJson(const JsonReader& json, RewardCalculation& row)
{
    json.Read(FIELD(A), FIELD(B), FIELD(C), FIELD(D));
}

static void ReadJson(const JsonReader& json, AirDropModel& row)
{
    json.Read(FIELD(Id), FIELD(IsAd), FIELD(Weight), FIELD(MaxAdsPerInterval), FIELD(AirDropRewardType),
              FIELD(RewardCalculation), FIELD(RewardModel));
}

// Although this is configuration, JsonData keeps it as a list, so code that wants one set of
// values has to pick a row and allow for an empty list.
static void ReadJson(const JsonReader& json, AirDropServiceConfigModel& row)
{
    json.Read(FIELD(StartCondition), FIELD(AirDropBaseInterval), FIELD(AirDropIntervalVariance),
              FIELD(AirDropIntervalMultiplier), FIELD(ClaimCountResetInterval), FIELD(AdCountResetInterval),
              FIELD(StartupDelay));
}

static void ReadJson(const JsonReader& json, SpecOpsSystemConfig& row)
{
    json.Read(FIELD(MaxActiveSpecOps), FIELD(SpecOpsUnlockTime), FIELD(SpecOpsUnfoldingRank),
              FIELD(SpecOpsUnlockRank), FIELD(ReplaceSpecOpsCost), FIELD(SpecOpsNowCostMultiplier));
}

static void ReadJson(const JsonReader& json, SpecOpsTypeSelection& row)
{
    json.Read(FIELD(SpecOpsType), FIELD(UnlockRank), FIELD(WeightStart), FIELD(WeightIncrease));
}

static void ReadJson(const JsonReader& json, SpecOpsData& row)
{
    json.Read(FIELD(Id), FIELD(SpecOpsType), FIELD(RankMin), FIELD(RankMax), FIELD(Weight), FIELD(Condition),
              FIELD(RewardSize), FIELD(Points));
}

static void ReadJson(const JsonReader& json, SpecOpsRewardSizeConfig& row)
{
    json.Read(FIELD(Id), FIELD(RewardSize), FIELD(RankMin), FIELD(RankMax), FIELD(Weight), FIELD(Reward));
}

static void ReadJson(const JsonReader& json, SpecOpsRewardTrackSystemConfig& row)
{
    json.Read(FIELD(RewardTrackDurationInDays), FIELD(ExtraTrackRequiredPoints),
              FIELD(ExtraTrackScienceReward));
}

// A tier names its track in RewardTrackId, while a segment lists tracks in RewardTrackIds. Both
// stay ids here, so the tiers of a track have to be gathered by comparing them.
static void ReadJson(const JsonReader& json, SpecOpsRewardTrackTierData& row)
{
    json.Read(FIELD(RewardTrackId), FIELD(Id), FIELD(PointsRequirement), FIELD(Reward), FIELD(PremiumReward));
}

static void ReadJson(const JsonReader& json, SpecOpsRewardTrackSegment& row)
{
    json.Read(FIELD(Id), FIELD(MinRank), FIELD(MaxRank), FIELD(RewardTrackIds));
}

static void ReadJson(const JsonReader& json, DailyGiftSelectionJson& row)
{
    json.Read(FIELD(GroupId), FIELD(RankMin), FIELD(RankMax), FIELD(Rewards), FIELD(Points));
}

// JsonData holds this object directly and not in a RequiredTable. Using it therefore never throws
// for a missing table; if nothing was read, it has its default values.
static void ReadJson(const JsonReader& json, SupremePassConfig& row)
{
    json.Read(FIELD(NumExtraFreeGachaCapsule), FIELD(PropagandaAdsRemoved), FIELD(SpecOpsTimeReduction),
              FIELD(NumExtraSpecOpsSlots), FIELD(SupremePassStoreItemId), FIELD(NumPerks),
              FIELD(PurchaseTierCost));
}

// The world outside

static void ReadJson(const JsonReader& json, DeepLinkCampaignModel& row)
{
    json.Read(FIELD(Id), FIELD(Conditions), FIELD(Rewards));
}

static void ReadJson(const JsonReader& json, SkAdConversionExpression& row)
{
    json.Read(FIELD(Id), FIELD(Expression), FIELD(Criteria));
}

// The app ids of both mobile platforms are read whatever the build, and the choice between them is
// left to the code that uses the row.
static void ReadJson(const JsonReader& json, CrossPromoTitleData& row)
{
    json.Read(FIELD(Id), FIELD(IconId), FIELD(TitleSpriteId), FIELD(BackgroundSpriteId),
              FIELD(LinkedAppId_IOS), FIELD(LinkedAppId_Android));
}

// The document

static void ReadJson(const JsonReader& json, JsonData& row)
{
    // A table has to be listed here as well as declared in JsonData, or it is never filled. Most
    // are RequiredTable and throw when used without content. Store, OfferPools, SupremePassConfig,
    // DeepLinkCampaigns, SkAdConversionExpressions and CrossPromoTitles are plain members, so for
    // them a missing table looks the same as an empty one.
    json.Read(FIELD(Industries), FIELD(Resources), FIELD(Generators), FIELD(GeneratorObjectiveLimits),
              FIELD(Experiments), FIELD(Missions), FIELD(Ads), FIELD(Store), FIELD(OfferPools),
              FIELD(Segments), FIELD(Ranks), FIELD(Researchers), FIELD(ResearcherRankCosts),
              FIELD(GachaLootTable), FIELD(GachaStackSplit), FIELD(GachaGoldCycle), FIELD(GachaFreeCycle),
              FIELD(LegacyStoreIds), FIELD(Trades), FIELD(DailyDealSlotChance), FIELD(CardStoreStackSize),
              FIELD(CardStoreCost), FIELD(CardToScienceConversion), FIELD(GachaScripts), FIELD(AirDrops),
              FIELD(AirDropsConfig), FIELD(Promotions), FIELD(FreeGachaData), FIELD(MiscBalance),
              FIELD(SpecOpsSystemConfig), FIELD(SpecOpsTypeSelection), FIELD(SpecOpsData),
              FIELD(SpecOpsRewardSizeConfig), FIELD(SpecOpsRewardTrackSystemConfig),
              FIELD(SpecOpsRewardTrackTiers), FIELD(SpecOpsRewardTrackSegments), FIELD(DailyGifts),
              FIELD(SupremePassConfig), FIELD(DeepLinkCampaigns), FIELD(SkAdConversionExpressions),
              FIELD(CrossPromoTitles));
}

JsonData JsonData::Parse(std::string_view text)
{
    return ParseJson<JsonData>(text);
}

// Makes one pass in list order, counting how often a token has come up. The result has exactly one
// entry per mission, at the same index, so callers can pair the two lists by position. Reordering
// the missions can therefore change which of them gets which number.
std::vector<std::string> MissionTokens(const std::vector<MissionDataJson>& missions, bool isEvergreen)
{
    // Counts missions by rank and token. An evergreen game uses 0 in place of the rank, which puts
    // all its missions into one group.
    std::map<std::pair<int, std::string>, int> seen;
    std::vector<std::string> tokens;
    tokens.reserve(missions.size());
    for (const MissionDataJson& mission : missions) {
        if (!mission.Condition) {
            // The empty entry keeps later tokens at the index of their missions. It is not
            // counted, so several missions without a condition all get the same empty text.
            tokens.emplace_back();
            continue;
        }
        // The lower case is applied before the counting, so two conditions whose ids differ only
        // in case share a count and still end up with different tokens.
        std::string token =
            ToLower(Format(MissionModel::TOKEN_FORMAT, EnumName(mission.Condition->ConditionType),
                           mission.Condition->ConditionId));
        // A new key starts at 0, so the first mission gets place 1 and no suffix. Take three
        // missions of ranks 1, 1 and 2 on one condition: by rank they become "x.farmer",
        // "x.farmer.2" and "x.farmer", and in an evergreen game the last is "x.farmer.3". The key
        // is copied before the suffix is added, so the count goes by the bare token.
        if (const int place = ++seen[{isEvergreen ? mission.Rank : 0, token}]; place > 1)
            token += "." + std::to_string(place);
        tokens.push_back(std::move(token));
    }
    return tokens;
}

} // namespace Tovrik
