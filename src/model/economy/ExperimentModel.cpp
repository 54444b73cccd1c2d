#include "model/economy/ExperimentModel.h"

namespace Tovrik {

EnumTable<ExperimentModel::EType> EnumNames(ExperimentModel::EType)
{
    using enum ExperimentModel::EType;
    static constexpr std::pair<ExperimentModel::EType, std::string_view> NAMES[] = {
        {None, "None"}, {Industry, "Industry"}, {State, "State"}, {Tool, "Tool"}, {Ad, "Ad"}};
    return NAMES;
}

EnumTable<ExperimentModel::ELifespan> EnumNames(ExperimentModel::ELifespan)
{
    using enum ExperimentModel::ELifespan;
    static constexpr std::pair<ExperimentModel::ELifespan, std::string_view> NAMES[] = {
        {Timed, "Timed"}, {OneTime, "OneTime"}, {Permanent, "Permanent"}};
    return NAMES;
}

EnumTable<ExperimentModel::ERewardType> EnumNames(ExperimentModel::ERewardType)
{
    using enum ExperimentModel::ERewardType;
    static constexpr std::pair<ExperimentModel::ERewardType, std::string_view> NAMES[] = {
        {None, "None"},
        {PayoutMultiplier, "PayoutMultiplier"},
        {SpeedMultiplier, "SpeedMultiplier"},
        {ResourceSurge, "ResourceSurge"},
        {GeneratorBaseOutput, "GeneratorBaseOutput"}};
    return NAMES;
}

std::shared_ptr<ExperimentModel> ExperimentModel::ShallowClone() const
{
    return std::make_shared<ExperimentModel>(
        ExperimentModel{Id, Type, Name, IconKey, Lifespan, Lifetime, RewardPool, Description, Rewards});
}

} // namespace Tovrik
