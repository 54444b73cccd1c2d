/*
 * Builds operations, shifts the odds between their types and pays out claims. An ordinary
 * operation takes three weighted draws: a type, a task of that type and a reward; one from an
 * event's chain names its task and needs just the last. Both end in NewOperation, so a task
 * without a fitting reward is logged and yields null either way. The player's weights and running
 * operations come in with the command, and results leave through return values, callbacks and the
 * message broker.
 */
#include "events/specops/SpecOpsCommandHandlers.h"

#include "core/RandomExtensions.h"
#include "core/logging/QelLogger.h"
#include "model/events/LiveEvents.h"
#include "model/progression/ConditionModel.h"
#include "runtime/MessageBroker.h"
#include "runtime/Rounding.h"

#include <algorithm>

namespace Tovrik {
namespace {

QelLogger& Logger()
{
    return QelLogger::GetLogger<BuildSpecOpsCommandHandler>();
}

// Both ends count: a row for ranks 5 to 10 serves 5 and 10.
template <class Row>
bool ServesRank(const Row& row, int rank)
{
    return row.RankMin <= rank && rank <= row.RankMax;
}

/// Null when the balance has no reward for the task.
SpecOpsModelPtr NewOperation(const SpecOpsData& task, int rank, IBuildSpecOpsRewardHandler& buildReward)
{
    const auto reward = buildReward.Handle({task.RewardSize, rank});
    if (!reward) {
        Logger().Error("No reward fits special operation [{0}] at rank [{1}].", task.Id, rank);
        return nullptr;
    }
    // Starts with no progress. The last argument is true here and false for an operation restored
    // from a save.
    return std::make_shared<SpecOpsModel>(task, *reward, 0, true);
}

} // namespace

std::vector<RewardModel> TopLevelRewards(const RewardHistoryQueue& history)
{
    std::vector<RewardModel> rewards;
    for (const RewardHistory& entry : history) {
        if (!entry.IsSubReward)
            rewards.push_back(entry.RewardModel);
    }
    return rewards;
}

std::shared_ptr<SpecOpsRewardSizeConfig>
BuildSpecOpsRewardCommandHandler::Handle(const BuildSpecOpsRewardCommand& cmd)
{
    std::vector<std::shared_ptr<SpecOpsRewardSizeConfig>> candidates;
    for (const auto& reward : *rewards) {
        if (reward->RewardSize == cmd.SpecOpsRewardSize && ServesRank(*reward, cmd.Rank))
            candidates.push_back(reward);
    }
    return RandomExtensions::Random(candidates, &SpecOpsRewardSizeConfig::Weight, *random);
}

// A task is fresh if no running operation has both its type and its condition. Two tasks that
// differ just in reward size or weight thus block each other.
std::vector<std::shared_ptr<SpecOpsData>>
BuildSpecOpsCommandHandler::FreshTasks(SpecOpsType type, const BuildSpecOpsCommand& cmd) const
{
    std::vector<std::shared_ptr<SpecOpsData>> fresh;
    for (const auto& task : *tasks) {
        const auto repeats = [&](const SpecOpsModelPtr& running) {
            return running->SpecOpsType == type && running->ConditionId == task->Condition->ConditionId;
        };
        // The test for a condition has to come before the search, because `repeats` reads the
        // condition's id.
        if (task->SpecOpsType == type && task->Condition && ServesRank(*task, cmd.CurrentRank) &&
            std::ranges::none_of(cmd.CurrentSpecOpsModels, repeats))
            fresh.push_back(task);
    }
    return fresh;
}

std::shared_ptr<SpecOpsData> BuildSpecOpsCommandHandler::DrawTask(const BuildSpecOpsCommand& cmd) const
{
    std::vector<SpecOpsType> candidates;
    for (const auto& row : *types) {
        // Types without a fresh task are left out before the draw, so the second draw below has at
        // least one task to choose from.
        if (row->UnlockRank <= cmd.CurrentRank && !FreshTasks(row->SpecOpsType, cmd).empty())
            candidates.push_back(row->SpecOpsType);
    }
    if (candidates.empty())
        return nullptr;

    const auto weightOf = [&](SpecOpsType type) { return cmd.SpecOpsTypeSelectionWeights.ValueOr(type); };
    const SpecOpsType type = RandomExtensions::Random(candidates, weightOf, *random);
    return RandomExtensions::Random(FreshTasks(type, cmd), &SpecOpsData::Weight, *random);
}

void BuildSpecOpsCommandHandler::Handle(const BuildSpecOpsCommand& cmd)
{
    const auto task = DrawTask(cmd);
    if (!task) {
        Logger().Error("No fresh special operation is left at rank [{0}]; the slot stays empty.",
                       cmd.CurrentRank);
        return;
    }
    const SpecOpsModelPtr operation = NewOperation(*task, cmd.CurrentRank, *buildReward);
    if (!operation)
        return;
    // The callback runs before the event, so whatever the caller does with the operation is done
    // when subscribers hear of it.
    if (cmd.OnComplete)
        cmd.OnComplete(operation, task->SpecOpsType);
    MessageBroker::Default()->Publish(SpecOpsEvent{operation, SpecOpsEvent::EEventType::Unlocked});
}

SpecOpsModelPtr BuildLteProgressSpecOpsCommandHandler::Handle(const BuildLteProgressSpecOpsCommand& cmd)
{
    const auto task = tasks->TryGetValue(cmd.SpecOpId);
    if (!task) {
        Logger().Error("An event's chain names the unknown special operation [{0}].", cmd.SpecOpId);
        return nullptr;
    }
    // Nothing is published here, unlike for an ordinary operation; the caller gets the result and
    // places it in the chain.
    return NewOperation(*task, cmd.Rank, *buildReward);
}

void UpdateSpecOpsTypeSelectionWeightsCommandHandler::Handle(
    const UpdateSpecOpsTypeSelectionWeightsCommand& cmd)
{
    for (const auto& row : *types) {
        // A reference, so the new weight lands in the player's own table. With weights 10 and 20
        // and an increase of 5 for both, selecting the first leaves 0 and 25. The saturating sum
        // stops at the limit of int, where a plain one would overflow.
        int& weight = cmd.SpecOpsTypeSelectionWeights[row->SpecOpsType];
        weight = row->SpecOpsType == cmd.SelectedSpecOpsType ? 0 : SaturatingAdd(weight, row->WeightIncrease);
    }
}

void ClaimSpecOpsCommandHandler::Handle(const ClaimSpecOpsCommand& cmd)
{
    const SpecOpsModelPtr& operation = cmd.SpecOpsModel;
    const RewardHistoryQueue history =
        grant->Handle({.Rewards = {{operation->MainReward, RewardOrigin::SpecOps},
                                   {operation->PointsReward, RewardOrigin::SpecOps}},
                       .InitialAnimationDelay = true});
    if (cmd.OnComplete)
        cmd.OnComplete(operation);
    // Comes last because subscribers may replace the operation on hearing it:
    // LteProgressSpecOpsService moves its chain on at this point, by which time the rewards are
    // granted and the callback has run.
    MessageBroker::Default()->Publish(
        SpecOpsEvent{operation, SpecOpsEvent::EEventType::Claimed, TopLevelRewards(history)});
}

} // namespace Tovrik
