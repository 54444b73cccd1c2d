#pragma once

#include "core/ICommandHandler.h"
#include "model/rewards/RewardModel.h"
#include "runtime/Container.h"
#include "runtime/ReactiveProperty.h"

#include <memory>
#include <optional>

namespace Tovrik {

class GameModel;
class GeneratorModel;
class GeneratorObjectiveService;
struct GrantRewardCommand;

/// The objectives of one generator row: how near the next level is, and the reward for the levels reached
/// since the last claim.
class GeneratorObjectiveViewModel {
public:
    GeneratorObjectiveViewModel(Lazy<ICommandHandler<GrantRewardCommand>> grantRewardHandler,
                                std::shared_ptr<GameModel> gameModel,
                                std::shared_ptr<GeneratorObjectiveService> generatorObjectiveService);

    /// From 0 to 1; 0 once no further level can be reached at this rank.
    ReactiveProperty<float> CurrentObjectiveProgress;
    ReactiveProperty<double> RewardQuantityToBeClaimed;

    /// Null unbinds.
    void WireData(std::shared_ptr<GeneratorModel> generator);
    /// Grants and returns the reward, if there is one to claim.
    std::optional<RewardModel> ClaimObjectives();
    void Dispose() { wiring.Dispose(); }

private:
    void UpdateProgress();

    Lazy<ICommandHandler<GrantRewardCommand>> grantRewardHandler;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<GeneratorObjectiveService> generatorObjectiveService;
    std::shared_ptr<GeneratorModel> generator;
    Lifetime wiring;
};

} // namespace Tovrik
