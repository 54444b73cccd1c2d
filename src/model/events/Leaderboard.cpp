/*
 * Finds the reward bracket that a leaderboard place falls in and words the result for display.
 * `GetPlacementData` walks the brackets from the best down and fills a `BracketPlacementData`,
 * from which `GetProgressValueString` makes the text. Bracket values are cumulative and must
 * ascend: a count is the last place covered, and a percentage is a fraction of the participants,
 * so 0.1 covers the top tenth.
 */
#include "model/events/Leaderboard.h"

#include "core/NumberFormat.h"
#include "model/Translate.h"
#include "runtime/Format.h"
#include "runtime/Rounding.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tovrik {
namespace {

constexpr const char* FIRST_PLACE_TOKEN = "leaderboard.countbased.value.firstplace";
constexpr int LAST_ORDINAL_PLACE = 100;

// Drops the noise of widening a float, since 0.1f becomes about 0.1000000015 as a double, which
// could otherwise tip a bound or a displayed share.
double RoundToPrecision(float value)
{
    const double scale = std::pow(10.0, LeaderboardBracketsCollection::ROUND_PRECISION);
    return RoundHalfEven(value * scale) / scale;
}

/// The last place that the bracket covers.
int Bound(const LeaderboardBracketModel& bracket, int participants)
{
    // A value of 0.1 among 250 participants covers places up to 25; a count of 10 among 6 is cut
    // to 6.
    const double places = RoundToPrecision(bracket.Value) * (bracket.IsPercentage ? participants : 1);
    return std::clamp(RoundToInt(places), 0, std::max(participants, 0));
}

} // namespace

std::string LeaderboardBracketModel::ToString() const
{
    return Format("LeaderboardBracketModel IsPercentage=[{0}] Value=[{1}] RewardId=[{2} RewardType=[{3}]]",
                  IsPercentage, Value, Reward.RewardId, EnumName(Reward.Reward));
}

std::string BracketPlacementData::GetProgressValueString() const
{
    if (LeaderboardPositionData.Position < 1)
        return {};
    if (IsPercentageBased) {
        const auto brackets = static_cast<float>(BracketCount);
        // This is about 11 participants per bracket: with 5 brackets, fewer than 55 participants
        // give an empty text.
        if (brackets / 0.1f + brackets > static_cast<float>(LeaderboardPositionData.NumParticipants))
            return {};
        // Holds the share between just past the previous bracket's end and this bracket's own end.
        // The upper limit is applied last, so it wins in a bracket narrower than the gap.
        const double best = RoundToPrecision(PreviousBracketValue) + BRACKET_GAP_LIMIT;
        const double share =
            std::min(std::max(RoundToPrecision(ProgressValue), best), RoundToPrecision(BracketValue));
        // Counting in tenths of a percent shows a decimal only where there is one: 0.125 becomes
        // 125 and reads 12.5%, while 0.12 becomes 120 and reads 12%.
        const int tenthsOfPercent = RoundToInt(share * 1000);
        return NumberFormat::Grouped(tenthsOfPercent / 10.0, tenthsOfPercent % 10 == 0 ? 0 : 1) + "%";
    }
    const int place = Saturate<int>(ProgressValue + 0.5f);
    if (place == 1)
        return Translate(FIRST_PLACE_TOKEN);
    return place <= LAST_ORDINAL_PLACE ? NumberFormat::GetOrdinal(place) : std::to_string(place);
}

LeaderboardBracketsCollection::LeaderboardBracketsCollection(bool isActive,
                                                             std::vector<LeaderboardBracketModel> brackets,
                                                             const std::vector<RewardModel>& bracketRewards)
    : vector(std::move(brackets)), IsActive(isActive)
{
    // Asks the base vector, as the `brackets` parameter has already been moved from.
    if (size() != bracketRewards.size())
        throw std::invalid_argument("collection length must == bracketRewards length");
    for (std::size_t i = 0; i < size(); ++i)
        (*this)[i].Reward = bracketRewards[i];
}

BracketPlacementData
LeaderboardBracketsCollection::GetPlacementData(const LeaderboardPositionData& position) const
{
    const int place = position.Position;
    const int participants = position.NumParticipants;
    // The division and the bracket sizes below rely on this limit.
    if (place > participants)
        throw std::invalid_argument("Position must be <= number of participants.");

    BracketPlacementData placement;
    placement.LeaderboardPositionData = position;
    placement.ProgressValue = static_cast<float>(place);
    placement.BracketCount = static_cast<int>(size());
    // Without brackets the index below would be -1 and `at` would throw.
    if (empty())
        return placement;

    const bool isPlaced = place >= 1;
    // The last bracket is the fallback for a player without a place and for a place that no
    // bracket claims.
    int index = placement.BracketCount - 1;
    int previousBound = 0;
    int localSize = 0;
    int localPosition = 0;
    // With values 0.1, 0.5 and 1 and 50 participants, the bounds are 5, 25 and 50. Place 12 is
    // past the first 5, then becomes local position 7 of 20 in the second bracket, so the index is
    // 1.
    for (int i = 0; i < placement.BracketCount; ++i) {
        const int bound = Bound(at(i), participants);
        placement.IsPercentageBased = at(i).IsPercentage;
        localPosition = isPlaced ? place - previousBound : 0;
        // A bracket too narrow to hold anyone ends the search: all who are left share the last one.
        if (bound <= previousBound) {
            // With 3 participants, a first value of 0.1 rounds to bound 0, so all 3 count as one
            // bracket, the last.
            localSize = participants - previousBound;
            break;
        }
        localSize = bound - previousBound;
        if (isPlaced && localPosition <= localSize) {
            index = i;
            break;
        }
        previousBound = bound;
    }

    placement.BracketIndex = index;
    placement.BracketValue = at(index).Value;
    placement.PreviousBracketValue = index == 0 ? 0 : at(index - 1).Value;
    placement.GlobalLastPositionInPrevBracket = std::max(0, previousBound - 1);
    if (!isPlaced)
        return placement;

    // Place 12 of 50 becomes 0.24. A placed player implies at least one participant, so the
    // divisor is not 0.
    if (placement.IsPercentageBased)
        placement.ProgressValue /= static_cast<float>(participants);
    // Runs from 1 at the bracket's best place to 0 at its last: local position 7 of 20 gives 1 -
    // 6/19, about 0.68. A bracket of one is handled apart, as its divisor would be 0.
    placement.NormalizedProgressLocalToBracket =
        localSize == 1 ? 1 : 1 - static_cast<float>(localPosition - 1) / static_cast<float>(localSize - 1);
    return placement;
}

std::string LeaderboardConstants::GetBracketValueTranslation(int bracketIndex, bool isPercentage,
                                                             float bracketValue)
{
    // The first bracket gets the first-place text whatever its value.
    if (bracketIndex == 0)
        return Translate(FIRST_PLACE_TOKEN);
    if (isPercentage)
        return Format(Translate("leaderboard.percentagebased.value"),
                      Saturate<int>(0.5f + bracketValue * 100));
    return Format(Translate("leaderboard.countbased.value"), Saturate<int>(bracketValue + 0.5f));
}

} // namespace Tovrik
