/*
 * Turns a balance task and a reward row into one running operation. Each operation gets a
 * condition object of its own, and its starting fraction is worked out from that at once. The name
 * tables give the types and sizes their text.
 */
#include "model/events/SpecOpsModel.h"

#include "model/economy/ResourceModel.h"
#include "model/progression/ConditionModel.h"

#include <algorithm>
#include <stdexcept>

namespace Tovrik {
namespace {

std::shared_ptr<ConditionModel> ConditionOf(const SpecOpsData& task, double startProgress)
{
    // Runs within the constructor's initialiser list, so a throw here means that no operation
    // comes into being.
    if (!task.Condition)
        throw std::invalid_argument("Special operation [" + std::to_string(task.Id) + "] has no condition.");
    return std::make_shared<ConditionModel>(task.Condition->ConditionType, task.Condition->ConditionId,
                                            task.Condition->Threshold, startProgress);
}

/// A save multiplies the fraction by the threshold, also one made before the condition is watched.
float FractionDone(const ConditionModel& condition)
{
    // Avoids a division by zero; such a task starts at 0, not as done.
    if (condition.Threshold <= 0)
        return 0;
    // With a threshold of 20, a start of 5 gives 0.25 and one of 30 is held at 1.
    return static_cast<float>(std::clamp(condition.InitialProgress / condition.Threshold, 0.0, 1.0));
}

} // namespace

EnumTable<SpecOpsType> EnumNames(SpecOpsType)
{
    using enum SpecOpsType;
    static constexpr std::pair<SpecOpsType, std::string_view> NAMES[] = {
        {None, "None"},
        {GachaOpened, "GachaOpened"},
        {FreeGachaOpened, "FreeGachaOpened"},
        {ResearchersInCardStoreClaimed, "ResearchersInCardStoreClaimed"},
        {AirdropsClaimed, "AirdropsClaimed"},
        {RalliesCompleted, "RalliesCompleted"},
        {Trades, "Trades"},
        {ResearcherCardsEarned, "ResearcherCardsEarned"},
        {ScienceEarned, "ScienceEarned"},
        {RankReachedInLte, "RankReachedInLte"}};
    return NAMES;
}

EnumTable<SpecOpsRewardSize> EnumNames(SpecOpsRewardSize)
{
    using enum SpecOpsRewardSize;
    static constexpr std::pair<SpecOpsRewardSize, std::string_view> NAMES[] = {
        {None, "None"}, {Small, "Small"}, {Medium, "Medium"}, {Large, "Large"}};
    return NAMES;
}

// Members are initialised in the order of their declaration, so `CompletionConditionModel` must
// stay declared before `Progress` and `ConditionId`, which read it. `Completed` is not set here,
// even when `Progress` starts at 1.
SpecOpsModel::SpecOpsModel(const SpecOpsData& task, const SpecOpsRewardSizeConfig& reward,
                           double startProgress, bool isNew)
    : SpecOpsDataBalanceId(task.Id), SpecOpsRewardBalanceId(reward.Id),
      CompletionConditionModel(ConditionOf(task, startProgress)),
      Progress(FractionDone(*CompletionConditionModel)), IsNew(isNew), MainReward(reward.Reward),
      PointsReward(RewardType::Resources, ResourceConstants::SPECOPS_RESOURCE_ID, task.Points),
      SpecOpsType(task.SpecOpsType), ConditionId(CompletionConditionModel->ConditionId)
{}

} // namespace Tovrik
