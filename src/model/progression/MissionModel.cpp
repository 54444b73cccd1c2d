#include "model/progression/MissionModel.h"

#include "engine/TextCase.h"

namespace Tovrik {

EnumTable<AwardState> EnumNames(AwardState)
{
    using enum AwardState;
    static constexpr std::pair<AwardState, std::string_view> NAMES[] = {
        {Locked, "Locked"}, {Unlocked, "Unlocked"}, {Claimed, "Claimed"}, {Active, "Active"}};
    return NAMES;
}

const std::string& MissionModel::AchievementData::AchievementId(const std::string& platformKey) const
{
    const std::string platform = ToUpper(platformKey);
    if (platform == "GAMECENTER")
        return GameCenter;
    if (platform == "GOOGLEPLAY")
        return GooglePlay;
    if (platform == "STEAM")
        return Steam;
    throw KeyNotFoundError(Format("Unable to find achievement id for key [{0}]", platformKey));
}

std::shared_ptr<MissionModel> MissionModel::Clone() const
{
    return std::make_shared<MissionModel>(
        MissionModel{Id, Token, Rank, UnlockCondition, Reward, Achievement, State, IsNewMission, Progress});
}

std::string MissionModel::ToString() const
{
    return Format("MissionModel id=[{0}], state=[{1}]", Id, EnumName(State));
}

} // namespace Tovrik
