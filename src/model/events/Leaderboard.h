#pragma once

#include "model/rewards/RewardModel.h"

#include <string>
#include <vector>

namespace Tovrik {

/// Where the player stands on an event's leaderboard.
struct LeaderboardPositionData {
    /// Counts from 1; below that the player is unplaced.
    int Position = 0;
    int NumParticipants = 0;
    int Score = 0;

    bool operator==(const LeaderboardPositionData&) const = default;
};

/// The last score that the leaderboard has not acknowledged; 0 when there is none.
struct PendingLeaderboardScore {
    int Score = 0;

    bool operator==(const PendingLeaderboardScore&) const = default;
};

/// A band of the leaderboard, and what finishing in it pays.
struct LeaderboardBracketModel {
    /// `Value` is a fraction of the participants, not a number of places.
    bool IsPercentage = false;
    /// The bracket's lower bound.
    float Value = 0;
    RewardModel Reward;

    std::string ToString() const;
    bool operator==(const LeaderboardBracketModel&) const = default;
};

/// A position mapped onto a bracket, with all that a display of it needs.
struct BracketPlacementData {
    /// Keeps a shown percentage clear of the bound of the better bracket.
    static constexpr double BRACKET_GAP_LIMIT = 0.001;

    /// 0 is the best bracket.
    int BracketIndex = 0;
    float BracketValue = 0;
    Tovrik::LeaderboardPositionData LeaderboardPositionData;
    /// Of the next better bracket; 0 for the best.
    float PreviousBracketValue = 0;
    /// Counts from 0.
    int GlobalLastPositionInPrevBracket = 0;
    /// 1 at the top of the bracket, 0 at its bottom, negative below the last one.
    float NormalizedProgressLocalToBracket = 0;
    bool IsPercentageBased = false;
    /// The position, as a place or as a fraction of the participants.
    float ProgressValue = 0;
    int BracketCount = 0;

    /// "2nd" or "4.5%". Empty for an unplaced player, and when too few take part for a percentage to
    /// mean much.
    std::string GetProgressValueString() const;
};

/// An event's brackets, the best first.
class LeaderboardBracketsCollection final : public std::vector<LeaderboardBracketModel> {
public:
    /// Decimals of a bracket's value that count.
    static constexpr int ROUND_PRECISION = 3;

    using vector::vector;
    LeaderboardBracketsCollection() = default;
    /// Gives each bracket the reward at its index; throws `std::invalid_argument` if the lengths differ.
    LeaderboardBracketsCollection(bool isActive, std::vector<LeaderboardBracketModel> brackets,
                                  const std::vector<RewardModel>& bracketRewards);

    /// The event uses brackets.
    bool IsActive = false;

    /// A player who is unplaced, or below every bound, is in the last bracket. Throws
    /// `std::invalid_argument` for a position beyond the participants.
    BracketPlacementData GetPlacementData(const LeaderboardPositionData& position) const;
};

/// How the player's bracket moved.
enum class BracketChange { None, Up, Down };

struct LeaderboardConstants {
    /// The event rank from which a player is shown as placed.
    static constexpr int MIN_RANK_FOR_PLACEMENT = 2;

    /// A bracket's bound as the player reads it.
    static std::string GetBracketValueTranslation(int bracketIndex, bool isPercentage, float bracketValue);
};

} // namespace Tovrik
