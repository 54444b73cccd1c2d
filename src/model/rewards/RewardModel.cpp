/*
 * Builds, names, prints and compares a reward, which is a type, an id and an amount. The type
 * decides how the id is read: as a resource, a currency, part of a translation key, or plain text.
 * The enum tables supply the texts for types and origins.
 */
#include "model/rewards/RewardModel.h"

#include "model/Translate.h"
#include "model/economy/ResourceModel.h"
#include "runtime/Format.h"

namespace Tovrik {

EnumTable<RewardType> EnumNames(RewardType)
{
    using enum RewardType;
    // Static storage keeps the array alive after the function returns.
    static constexpr std::pair<RewardType, std::string_view> NAMES[] = {
        {None, "None"},
        {Resources, "Resources"},
        {Gacha, "Gacha"},
        {Experiment, "Experiment"},
        {GeneratorBaseOutput, "GeneratorBaseOutput"},
        {VirtualCurrency, "VirtualCurrency"},
        {Researcher, "Researcher"},
        {ResearcherByRarity, "ResearcherByRarity"}};
    return NAMES;
}

EnumTable<RewardOrigin> EnumNames(RewardOrigin)
{
    using enum RewardOrigin;
    static constexpr std::pair<RewardOrigin, std::string_view> NAMES[] = {{None, "None"},
                                                                          {RankUp, "RankUp"},
                                                                          {StorePaid, "StorePaid"},
                                                                          {StoreFree, "StoreFree"},
                                                                          {Mission, "Mission"},
                                                                          {Support, "Support"},
                                                                          {Lte, "Lte"},
                                                                          {SpecOps, "SpecOps"},
                                                                          {FreeGift, "FreeGift"},
                                                                          {TierRewards, "TierRewards"},
                                                                          {DeepLink, "DeepLink"}};
    return NAMES;
}

RewardModel::RewardModel(RewardType type, std::string id, double value)
    : Reward(type), RewardId(std::move(id)), Value(value)
{}

std::string RewardModel::Name() const
{
    switch (Reward) {
    // The lookup result is dereferenced at once, so `RewardId` has to name a resource that exists.
    // The next case has the same need, but finds its resource by currency.
    case RewardType::Resources: return Resources::Get(RewardId)->QuantityString(Value);
    case RewardType::VirtualCurrency: return Resources::GetByCurrency(RewardId)->QuantityString(Value);
    // An id of "x1" asks for the key "experiment.x1.name"; the amount is not part of the name.
    case RewardType::Experiment: return Translate(Format("experiment.{0}.name", RewardId));
    case RewardType::GeneratorBaseOutput: return RewardId;
    // Capsules, both researcher types and `None` have no name here, so callers must cope with an
    // empty string.
    default: return {};
    }
}

std::string RewardModel::ToString() const
{
    return Format("RewardModel Reward=[{0}], RewardId=[{1}], Value=[{2}]", EnumName(Reward), RewardId, Value);
}

bool RewardModel::operator==(const RewardModel& other) const
{
    // Amounts are compared exactly, with no tolerance, so values that differ only by rounding
    // count as different. The defaulted comparison of `GrantRewardCommand` relies on this
    // operator.
    return Reward == other.Reward && RewardId == other.RewardId && Value == other.Value;
}

} // namespace Tovrik
