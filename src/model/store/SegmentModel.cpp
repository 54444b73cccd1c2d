/*
 * Names the measures that a segment can test and decides whether one trigger holds for a measured
 * value.
 */
#include "model/store/SegmentModel.h"

#include <stdexcept>

namespace Tovrik {

EnumTable<ESegmentType> EnumNames(ESegmentType)
{
    using enum ESegmentType;
    static constexpr std::pair<ESegmentType, std::string_view> NAMES[] = {
        {NumberOfPurchases, "NumberOfPurchases"},   {TotalSpent, "TotalSpent"},
        {DaysSinceLastSpend, "DaysSinceLastSpend"}, {Rank, "Rank"},
        {TotalRecentSpent, "TotalRecentSpent"},     {NumberOfLtesPlayed, "NumberOfLtesPlayed"}};
    return NAMES;
}

// The measured value stands on the left: with "<" and a `Value` of 3, 2 holds and 3 does not.
bool SegmentModel::SegmentTriggerData::Holds(double measured) const
{
    if (Operator == "<")
        return measured < Value;
    if (Operator == ">")
        return measured > Value;
    if (Operator == "<=")
        return measured <= Value;
    if (Operator == ">=")
        return measured >= Value;
    if (Operator == "==")
        return measured == Value;
    if (Operator == "!=")
        return measured != Value;
    // An empty operator, as in a default-made trigger, ends here too.
    throw std::invalid_argument("Invalid comparison operator: " + Operator);
}

} // namespace Tovrik
