#pragma once

#include "core/MappedCollection.h"
#include "model/rewards/Rarity.h"
#include "model/rewards/RewardModel.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tovrik {

/// Decides how a capsule's cards and science grow with the player's rank. A scripted capsule is not
/// rolled at all.
enum class GachaType { Normal, Premium, Scripted, Fixed, Epic };
EnumTable<GachaType> EnumNames(GachaType);

/// One kind of capsule: what an opening can pay, and the multipliers that researchers put on it while
/// they are active. The upper bounds of the rolls are exclusive.
class GachaLootTableModel {
public:
    std::string Id;
    int SortingOrder = 0;
    GachaType Type = GachaType::Normal;
    /// The number of cards, before the rank's multiplier.
    int CardWeight = 0;
    /// Cards for each expected card of that rarity; below 1 means none.
    int RareWeight = 0;
    int LteRareWeight = 0;
    int EpicWeight = 0;
    int SupremeWeight = 0;
    int ScienceMin = 0;
    int ScienceMax = 0;
    /// Used only when the gold cycle has no entry for this capsule.
    int GoldMin = 0;
    int GoldMax = 0;
    int TrophyMin = 0;
    int TrophyMax = 0;
    /// Factor and divisor in the weight of each researcher.
    int ChanceMultiplier = 0;
    int WeightDivider = 0;
    /// Above 1, each opening without a supreme card divides `SupremeWeight` by this once more.
    float SupremeWeightModifier = 0;

    /// `multiplier` is a bonus from 0 to 1 (0.2 pays a fifth more). A value outside that range, or a
    /// second bonus from one source, throws `std::invalid_argument`.
    void AddScienceMultiplier(const std::string& sourceId, float multiplier);
    void AddCardCountMultiplier(const std::string& sourceId, float multiplier);
    void RemoveScienceMultiplier(const std::string& sourceId);
    void RemoveCardCountMultiplier(const std::string& sourceId);
    /// The bonuses of several researchers multiply. Never below 1.
    double GetCombinedScienceMultiplier() const;
    double GetCombinedCardCountMultiplier() const;

    /// Kept as given. A resource can have only one; a second throws `std::invalid_argument`.
    void AddResourceMultiplier(const std::string& resourceId, float multiplier);
    void RemoveResourceMultiplier(const std::string& resourceId);
    /// 0 when the resource has none.
    float GetResourceMultiplier(const std::string& resourceId) const;

    std::string ToString() const;

private:
    /// In the order they were added, since the order of a product of floats shows in its result.
    using Multipliers = std::vector<std::pair<std::string, float>>;

    Multipliers sourceIdToScienceMultiplier;
    Multipliers sourceIdToCardCountMultiplier;
    Multipliers sourceIdToResourceMultiplier;
};

class GachaLootTableCollection final
    : public MappedCollection<std::string, std::shared_ptr<GachaLootTableModel>> {
public:
    explicit GachaLootTableCollection(KeyComparison comparison = KeyComparison::IgnoreCase)
        : MappedCollection(comparison)
    {}

    std::string GetKey(const value_type& table) const override { return table->Id; }
};

/// One row of thresholds: a rarity with at least this many cards (if above 0) gets one more pile.
struct GachaStackSplitModel {
    int Split = 0;
    int Common = 0;
    int LteCommon = 0;
    int Rare = 0;
    int LteRare = 0;
    int Epic = 0;
    int Supreme = 0;
};

class GachaStackSplitCollection final : public std::vector<GachaStackSplitModel> {
public:
    using vector::vector;
};

struct GachaScriptCardModel {
    /// Of the researcher.
    std::string Id;
    int Value = 0;
};

/// One scripted opening. The scripts of a capsule are played in the order of the balance.
struct GachaScriptModel {
    std::string GachaId;
    /// The capsule that the player sees for this opening.
    std::string MimicGachaId;
    std::int16_t Science = 0;
    std::int16_t Gold = 0;
    std::int16_t Trophy = 0;
    std::vector<GachaScriptCardModel> Card;
};

class GachaScriptCollection final : public std::vector<GachaScriptModel> {
public:
    using vector::vector;
};

struct GachaGoldCycleModel {
    /// By capsule id, the gold that its openings pay in turn.
    std::map<std::string, std::vector<int>> Cycle;
};

struct GachaFreeCycleModel {
    /// The capsules that are given free, in turn.
    std::vector<std::string> Cycle;
    /// A scripted capsule that is given instead until its script is used up; may be empty.
    std::string ScriptId;
};

struct FreeGachaData {
    /// Seconds.
    int TimeBetweenGachas = 0;
    /// The refill stops while this many are waiting. The season pass adds to it.
    int MaxStackCount = 0;
};

/// The science paid for one card that its researcher no longer needs.
struct CardToScienceConversionModel {
    int Common = 0;
    int Rare = 0;
    int Epic = 0;
    int Supreme = 0;
    int Event = 0;
    int LteCommon = 0;
    int LteRare = 0;

    int ValueForRarity(Rarity rarity) const;
    void CopyValuesFrom(const CardToScienceConversionModel& other) { *this = other; }
};

/// The result of one opening.
struct OpenedGachaModel {
    /// The capsule to show. For a scripted opening it carries only the mimicked id.
    std::shared_ptr<GachaLootTableModel> Gacha;
    /// In the order they are granted and shown.
    std::vector<RewardModel> Rewards;
};

/// The cards of one rarity in an opening, and how many piles they are split into.
struct CardDropStack {
    int NumberOfStacks = 0;
    int SumOfQuantityInAllStacks = 0;

    std::string ToString() const;
    bool operator==(const CardDropStack&) const = default;
};

struct CardDropStacks {
    int TotalCards = 0;
    CardDropStack Supreme;
    CardDropStack Epic;
    CardDropStack Rare;
    CardDropStack Common;
    CardDropStack LteRare;
    CardDropStack LteCommon;
};

/// Icon ids, to be formatted with a capsule's id.
struct GachaConstants {
    static constexpr const char* GACHA_LARGE_ICON_ID_FORMATTING = "ga-{0}";
    static constexpr const char* GACHA_MEDIUM_ICON_ID_FORMATTING = "ga-{0}-medium";
    static constexpr const char* GACHA_SMALL_ICON_ID_FORMATTING = "ga-{0}-small";
};

} // namespace Tovrik
