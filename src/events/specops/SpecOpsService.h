#pragma once

#include "core/ICommandHandler.h"
#include "events/specops/ISpecOpsService.h"
#include "model/events/SpecOpsCommands.h"

namespace Tovrik {

class GameModel;
class IConditionService;
class TimerService;

/// Unlocks operations by rank, watches their conditions and refills free slots, one each refill period.
/// The countdown runs on while the slots are full, so a slot freed after it has ended is filled at once.
/// The season pass adds slots and shortens the period; when it lapses, nothing is taken away.
class SpecOpsService final : public ISpecOpsService {
public:
    SpecOpsService(std::shared_ptr<TimerService> timers, std::shared_ptr<IConditionService> conditions,
                   std::shared_ptr<GameModel> gameModel,
                   std::shared_ptr<ICommandHandler<BuildSpecOpsCommand>> build,
                   std::shared_ptr<ICommandHandler<UpdateSpecOpsTypeSelectionWeightsCommand>> updateWeights,
                   std::shared_ptr<ICommandHandler<ClaimSpecOpsCommand>> claim);

    /// For the evergreen game only, once its saved operations have been restored.
    void Wire(const SpecOpsSystemConfig& systemConfig);
    void Dispose();

    int MaxSpecOps() const override;
    int SpecOpsUnlockRank() const override { return config.SpecOpsUnlockRank; }
    const ReactiveProperty<int>& ReplaceSpecOpsCost() const override { return replaceCost; }
    const ReactiveProperty<int>& SkipSpecOpsCooldownTimerCost() const override { return skipCost; }
    const ReactiveProperty<Tovrik::SpecOpsState>& SpecOpsState() const override { return state; }

    void ClaimSpecOps(SpecOpsModelPtr operation) override;
    void RefreshSpecOps(SpecOpsModelPtr operation) override;
    void SkipTimeRemaining() override;
    void WireSpecOpsConditionMonitor(const SpecOpsModelPtr& operation) override;

private:
    bool IsPassActive() const;
    bool HasFreeSlot() const;
    /// The refill period, in seconds.
    double SpecOpsUnlockTime() const;

    void OnRankChanged(int rank);
    void UnlockSpecOps();
    void OnPassPurchased();
    void OnTick(float seconds);

    /// False when the balance offers nothing that differs from `avoid`.
    bool BuildAndActivateNewSpecOps(std::vector<SpecOpsModelPtr> avoid);
    bool BuildAndActivateNewSpecOps();
    void ActivateNewSpecOpsModel(const SpecOpsModelPtr& operation, SpecOpsType type);
    void DeactivateSpecOpsModel(const SpecOpsModelPtr& operation);
    void OnSpecOpsConditionComplete(const SpecOpsModelPtr& operation);
    void UpdateClaimReadyFlag();

    std::shared_ptr<TimerService> timers;
    std::shared_ptr<IConditionService> conditions;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<ICommandHandler<BuildSpecOpsCommand>> build;
    std::shared_ptr<ICommandHandler<UpdateSpecOpsTypeSelectionWeightsCommand>> updateWeights;
    std::shared_ptr<ICommandHandler<ClaimSpecOpsCommand>> claim;

    SpecOpsSystemConfig config;
    ReactiveProperty<int> replaceCost;
    ReactiveProperty<int> skipCost;
    ReactiveProperty<Tovrik::SpecOpsState> state;
    Lifetime lifetime;
};

} // namespace Tovrik
