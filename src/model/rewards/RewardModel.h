#pragma once

#include "core/EnumNames.h"

#include <optional>
#include <string>

namespace Tovrik {

/// What a reward pays, and so what its id and value mean.
enum class RewardType {
    None,
    /// An amount of the resource with that id.
    Resources,
    /// One opening of the capsule with that id, whatever the value.
    Gacha,
    /// Stacks of the experiment with that id.
    Experiment,
    /// Production per unit owned, for the generator whose resource has that id.
    GeneratorBaseOutput,
    /// An amount of the resource with that currency code.
    VirtualCurrency,
    /// Cards of the researcher with that id.
    Researcher,
    /// Cards of one researcher of the rarity with that name.
    ResearcherByRarity,
};
EnumTable<RewardType> EnumNames(RewardType);

/// Where a payment came from.
enum class RewardOrigin {
    None,
    RankUp,
    StorePaid,
    StoreFree,
    Mission,
    Support,
    Lte,
    SpecOps,
    FreeGift,
    TierRewards,
    DeepLink,
};
EnumTable<RewardOrigin> EnumNames(RewardOrigin);

/// Something the player is paid, as every feature describes it. It is a plain value, so changing a
/// copy never touches the balance row that it came from. The type `None` stands for no reward.
struct RewardModel {
    RewardModel() = default;
    RewardModel(RewardType type, std::string id, double value);

    RewardType Reward = RewardType::None;
    std::string RewardId;
    double Value = 0;
    /// Made by the store at run time for a generated offer, whose flow grants it itself.
    bool IsGenerated = false;

    /// What the player reads; empty for capsules and researchers, whose cards name themselves.
    std::string Name() const;
    /// The same payment, not marked as generated.
    RewardModel Clone() const { return {Reward, RewardId, Value}; }
    std::string ToString() const;

    /// `IsGenerated` takes no part.
    bool operator==(const RewardModel& other) const;
};

struct RewardModelOriginPair {
    Tovrik::RewardModel RewardModel;
    Tovrik::RewardOrigin RewardOrigin = Tovrik::RewardOrigin::None;
};

/// One reward as it was applied. Granting writes these and the celebration screens read them.
struct RewardHistory {
    /// For a reward by rarity, the researcher reward that was drawn for it.
    Tovrik::RewardModel RewardModel;
    Tovrik::RewardOrigin RewardOrigin = Tovrik::RewardOrigin::None;
    double PreRewardTotal = 0;
    /// For a researcher, only the cards that still count toward the top level.
    double AppliedRewardQty = 0;
    /// It came out of a capsule that the same grant opened.
    bool IsSubReward = false;
    /// Science on hand just before surplus cards were paid out in science; 0 without a surplus.
    int PreCompensationSoftCurrency = 0;
    int SoftCurrencyCompensation = 0;
    /// Capsules only: the table that was opened if that is not `RewardId`, else empty.
    std::optional<std::string> RewardIdOverride;
    /// The player skipped its celebration.
    bool SkipReward = false;
};

} // namespace Tovrik
