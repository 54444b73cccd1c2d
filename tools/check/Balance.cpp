/*
 * Holds a loaded balance together with the ids found in it, and offers the tests that follow those
 * ids from conditions, rewards and other rows. The constructor gathers the ids of each IdKind into
 * one set; Has looks them up there, and RequireId and RequireDeclared turn a miss into a report.
 * CheckCondition and CheckReward build on RequireId, and CheckGoal adds to CheckCondition what a
 * progress bar needs. Assets does the same work for pictures, sounds and texts. A broken rule is
 * reported through the Row passed in and the check goes on, so one run can report many problems.
 */
#include "check/Balance.h"

#include "model/progression/ConditionModel.h"

namespace Tovrik::Content {
namespace {

std::string_view NameOf(IdKind kind)
{
    // The names are picked by position, so they must stand in the order of IdKind's enumerators.
    // StoreItem, for example, has the value 9 and takes the tenth name, "store item".
    constexpr std::string_view NAMES[] = {"resource", "currency",   "industry", "generator",
                                          "trade",    "boost",      "ad",       "researcher",
                                          "capsule",  "store item", "mission"};
    return NAMES[static_cast<int>(kind)];
}

/// The game matches most ids in any letter case, but not all and not everywhere, so the check wants them
/// exact.
std::optional<IdKind> SubjectOf(const ConditionModel& condition)
{
    using enum EConditionType;
    // A wildcard names no single row, so it leaves no id to look up. Only the exact "any" counts
    // for airdrops and opened capsules, where "Any" would be looked up as an id and reported; the
    // free capsules below take it in any letter case.
    const bool isAny = condition.ConditionId == "any";
    switch (condition.ConditionType) {
    case ResourceQuantity:
    case ResourcesEarnedSinceSubscription:
    case ResourcesSpentSinceSubscription: return IdKind::Resource;
    case AirdropsClaimedSinceSubscription: return isAny ? std::nullopt : std::optional(IdKind::Resource);
    case TradesSinceSubscription: return IdKind::Trade;
    case IndustryUnlocked: return IdKind::Industry;
    case GeneratorUnlocked:
    case GeneratorObjectiveLevelReached: return IdKind::Generator;
    case ResearcherRankReached: return IdKind::Researcher;
    case GachaOpenedSinceSubscription: return isAny ? std::nullopt : std::optional(IdKind::Capsule);
    case FreeGachaOpenedSinceSubscription:
        return LowerCase(condition.ConditionId) == "any" ? std::nullopt : std::optional(IdKind::Capsule);
    default: return std::nullopt;
    }
}

// The list names the kinds that do not report, so a kind newly added to the enum counts as
// reporting until it is entered here.
bool ReportsProgress(EConditionType type)
{
    using enum EConditionType;
    const auto silent = {RankReached,
                         TutorialTargetInteractionClick,
                         TutorialTargetInteractionTouch,
                         TutorialTargetToggleOn,
                         TutorialCompleted,
                         Delay,
                         FlagValue,
                         ResearcherRankReached,
                         GeneratorObjectiveLevelReached,
                         ModalOrWindowOpened,
                         Never,
                         None};
    return std::ranges::count(silent, type) == 0;
}

} // namespace

Assets::Assets(const ContentTree& tree, const StringTables& strings, std::string theme)
    : tree(&tree), strings(&strings), theme(std::move(theme))
{}

void Assets::RequirePicture(const Row& row, const std::string& folder, const std::string& name) const
{
    // The name comes without a file ending, and either format will do. For "icons" and "gold" that
    // makes four possible paths: art/icons/gold as .svg or .png, and the same two under the
    // theme's voyage folder.
    const auto isIn = [&](const std::string& root) {
        const std::string path = fmt::format("{}/{}/{}", root, folder, name);
        return Has(path + ".svg") || Has(path + ".png");
    };
    row.Require(isIn("art") || isIn("art/voyages/" + theme), "the picture [{}/{}] is missing", folder, name);
}

void Assets::RequireHistoryPicture(const Row& row, const std::string& name) const
{
    // Here the name must bring its own file ending, because it is compared with the end of the
    // path. The folders of all voyages are searched, whatever the theme.
    const auto isIt = [&](const SourceFile& file) {
        return file.ResourcePath().ends_with("/history/" + name);
    };
    row.Require(std::ranges::any_of(tree->Below("art/voyages"), isIt), "the picture [history/{}] is missing",
                name);
}

void Assets::RequireSound(const Row& row, const std::string& name) const
{
    row.Require(Has("audio/sfx/" + name + ".wav") || Has("audio/voyages/" + theme + "/" + name + ".wav"),
                "the sound [{}] is missing", name);
}

void Assets::RequireTexts(const Row& row, const std::string& stem,
                          std::initializer_list<const char*> endings) const
{
    for (const char* ending : endings)
        row.Require(strings->Defines(stem + ending), "the token [{}{}] has no English text", stem, ending);
}

Balance::Balance(Row file, JsonData data, bool isEvergreen, Content::Assets assets)
    : File(std::move(file)), Data(std::move(data)), IsEvergreen(isEvergreen), Assets(std::move(assets))
{
    // Invoking a member pointer works for rows held by value and by smart pointer alike. Empty ids
    // are left out, so a reference with an empty id is not found, and a resource without a
    // currency code adds no currency. A repeated id is stored once and not reported here.
    const auto add = [this](IdKind kind, const auto& rows, auto idOf) {
        for (const auto& row : rows)
            if (const std::string& id = std::invoke(idOf, row); !id.empty())
                ids.emplace(kind, id);
    };
    add(IdKind::Resource, *Data.Resources, &ResourceModel::Id);
    add(IdKind::Currency, *Data.Resources, &ResourceModel::CurrencyCode);
    add(IdKind::Industry, *Data.Industries, &IndustryModel::Id);
    add(IdKind::Generator, *Data.Generators, &GeneratorDataJson::Id);
    add(IdKind::Trade, *Data.Trades, &TradeDataJson::Resource);
    add(IdKind::Boost, *Data.Experiments, &ExperimentDataJson::Id);
    add(IdKind::Ad, *Data.Ads, &AdModel::Id);
    add(IdKind::Researcher, *Data.Researchers, &ResearcherModel::Id);
    add(IdKind::Capsule, *Data.GachaLootTable, &GachaLootTableModel::Id);
    add(IdKind::StoreItem, Data.Store, &StoreItemData::InternalId);
    add(IdKind::Mission, *Data.Missions, &MissionDataJson::Id);
}

bool Balance::Has(IdKind kind, const std::string& id) const
{
    return ids.contains({kind, id});
}

bool Balance::RequireId(const Row& row, IdKind kind, const std::string& id) const
{
    return row.Require(Has(kind, id), "there is no {} [{}]", NameOf(kind), id);
}

void Balance::RequireDeclared(IdKind kind, std::initializer_list<const char*> required) const
{
    for (const char* id : required)
        File.Require(Has(kind, id), "the game needs the {} [{}]", NameOf(kind), id);
}

// A missing condition passes without a report, so a caller that insists on one must test for it
// first, as CheckGoal does.
void Balance::CheckCondition(const Row& row, const std::shared_ptr<ConditionModel>& condition) const
{
    using enum EConditionType;
    if (!condition)
        return;
    const std::string& id = condition->ConditionId;
    const EConditionType type = condition->ConditionType;
    // Kinds for which SubjectOf gives nothing are either tested below or accepted as they are.
    // With 20 rows in Ranks, a RankReached threshold of 20 passes and 21 is reported.
    if (const auto kind = SubjectOf(*condition))
        RequireId(row, *kind, id);
    else if (type == ResearcherCardsEarnedSinceSubscription ||
             type == ResearchersInCardStoreClaimedSinceSubscription)
        row.Require(id == "any" || ParseEnum<Rarity>(id), "there is no rarity [{}]", id);
    else if (type == RankReached)
        row.Require(condition->Threshold <= LastRank(), "there is no rank [{}]", condition->Threshold);
}

void Balance::CheckGoal(const Row& row, const std::shared_ptr<ConditionModel>& condition) const
{
    if (!row.Require(condition != nullptr, "it must have a condition"))
        return;
    CheckCondition(row, condition);
    const EConditionType type = condition->ConditionType;
    row.Require(ReportsProgress(type), "the condition kind [{}] reports no progress", EnumName(type));
    // An unlock is either done or not and needs no amount, so its threshold may stay 0.
    const bool isUnlock =
        type == EConditionType::IndustryUnlocked || type == EConditionType::GeneratorUnlocked;
    row.Require(isUnlock || condition->Threshold > 0, "its threshold must be above 0");
}

void Balance::CheckReward(const Row& row, const RewardModel& reward) const
{
    const std::string& id = reward.RewardId;
    // A reward without a kind returns at once, so its value is not reported as well. Kinds without
    // a case here have only their value tested.
    switch (reward.Reward) {
    case RewardType::None: row.Report("a reward must have a kind"); return;
    case RewardType::Resources: RequireId(row, IdKind::Resource, id); break;
    case RewardType::VirtualCurrency: RequireId(row, IdKind::Currency, id); break;
    case RewardType::Gacha: RequireId(row, IdKind::Capsule, id); break;
    case RewardType::Experiment: RequireId(row, IdKind::Boost, id); break;
    case RewardType::GeneratorBaseOutput: RequireId(row, IdKind::Generator, id); break;
    case RewardType::Researcher: RequireId(row, IdKind::Researcher, id); break;
    case RewardType::ResearcherByRarity:
        // Text that is no rarity becomes Rarity::None and fails unless a researcher has that
        // rarity. The last rank is used because it is enough that a card can be drawn at some
        // point of the game.
        row.Require(CanDraw(ParseEnum<Rarity>(id).value_or(Rarity::None), LastRank()),
                    "there is no researcher of the rarity [{}]", id);
        break;
    }
    row.Require(reward.Value > 0, "the reward [{}] must be worth more than 0", id);
}

bool Balance::CanDraw(Rarity rarity, int rank) const
{
    return std::ranges::any_of(*Data.Researchers, [&](const auto& researcher) {
        return researcher->Rarity == rarity && researcher->PlayerRankUnlock <= rank;
    });
}

} // namespace Tovrik::Content
