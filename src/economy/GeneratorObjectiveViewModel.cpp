/*
 * Shows one generator's progress towards its next objective level and pays out the levels reached
 * but not yet claimed. WireData binds both displayed values to the generator and the rank, and
 * ClaimObjectives moves the claimed level up to the reached one, which brings the claimable amount
 * back to zero through the same binding. Grant and event go out after that change.
 */
#include "economy/GeneratorObjectiveViewModel.h"

#include "economy/GeneratorObjectiveService.h"
#include "model/GameModel.h"
#include "model/economy/EconomyEvents.h"
#include "model/economy/IndustryModel.h"
#include "model/progression/RankModel.h"
#include "model/rewards/RewardCommands.h"
#include "runtime/Combine.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {
namespace {

int UnclaimedLevels(const GeneratorModel& generator)
{
    return std::max(0, generator.ObjectiveLevelReached.Value() - generator.ObjectiveLevelClaimed.Value());
}

} // namespace

GeneratorObjectiveViewModel::GeneratorObjectiveViewModel(
    Lazy<ICommandHandler<GrantRewardCommand>> grantRewardHandler, std::shared_ptr<GameModel> gameModel,
    std::shared_ptr<GeneratorObjectiveService> generatorObjectiveService)
    : grantRewardHandler(std::move(grantRewardHandler)), gameModel(std::move(gameModel)),
      generatorObjectiveService(std::move(generatorObjectiveService))
{}

void GeneratorObjectiveViewModel::WireData(std::shared_ptr<GeneratorModel> shown)
{
    // The old subscriptions go first because their callbacks read the `generator` member, which
    // the next line replaces, possibly with null.
    wiring.Clear();
    generator = std::move(shown);
    if (!generator || !generator->ObjectiveReward) {
        CurrentObjectiveProgress.Set(0);
        RewardQuantityToBeClaimed.Set(0);
        return;
    }
    WhenAny(generator->QtyOwned(), generator->ObjectiveLevelReached, gameModel->Rank)
        .Subscribe([this] { UpdateProgress(); })
        .AddTo(wiring);
    WhenAny(generator->ObjectiveLevelReached, generator->ObjectiveLevelClaimed)
        .Select([this] { return generator->ObjectiveReward->Value * UnclaimedLevels(*generator); })
        .BindTo(RewardQuantityToBeClaimed)
        .AddTo(wiring);
}

void GeneratorObjectiveViewModel::UpdateProgress()
{
    const auto& rank = gameModel->Rank.Value();
    const int level = generator->ObjectiveLevelReached.Value();
    // This return also keeps the table lookup below in range, as the limit is never above the
    // table's size.
    if (level >= GeneratorObjectiveService::LimitForRank(*generator, rank ? rank->Rank : 0))
        return CurrentObjectiveProgress.Set(0);
    // At level 2 the next threshold is 1000, so 250 owned shows 0.25.
    const double needed = generatorObjectiveService->GetObjectiveLevelAmount(level);
    CurrentObjectiveProgress.Set(static_cast<float>(std::min(generator->QtyOwned().Value() / needed, 1.0)));
}

std::optional<RewardModel> GeneratorObjectiveViewModel::ClaimObjectives()
{
    // The reward may set off anything, the rewiring of this row included.
    const std::shared_ptr<GeneratorModel> claimed = generator;
    if (!claimed || !claimed->ObjectiveReward || UnclaimedLevels(*claimed) < 1)
        return std::nullopt;
    auto& grant = *grantRewardHandler;
    RewardModel reward = claimed->ObjectiveReward->Clone();
    reward.Value *= UnclaimedLevels(*claimed);
    // The claim is recorded before the grant, so a second claim set off by the grant finds nothing
    // left to pay. The reward has to be multiplied before this line, while the difference still
    // exists.
    claimed->ObjectiveLevelClaimed.Set(claimed->ObjectiveLevelReached.Value());
    grant.Handle({reward});

    const auto industry = claimed->IndustryModel();
    MessageBroker::Default()->Publish(
        GeneratorObjectiveClaimedEvent{industry ? industry->Id : "", claimed->Id, reward.Value});
    return reward;
}

} // namespace Tovrik
