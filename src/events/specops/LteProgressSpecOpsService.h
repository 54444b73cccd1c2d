#pragma once

#include "events/specops/SpecOpsCommandHandlers.h"

namespace Tovrik {

class GameModel;
class IConditionService;
class ILteStateService;
class ISpecOpsService;
struct LteModel;

/// Runs the chain of operations that comes with the monitored event: one at a time, each after the last
/// is claimed, from the moment operations are unlocked and the event is active. A change of event drops an
/// unfinished operation, while a completed one waits for its claim. It works from the moment it is made.
class LteProgressSpecOpsService {
public:
    LteProgressSpecOpsService(std::shared_ptr<GameModel> gameModel, std::shared_ptr<ISpecOpsService> specOps,
                              std::shared_ptr<ILteStateService> eventClock,
                              std::shared_ptr<IConditionService> conditions,
                              std::shared_ptr<IBuildLteProgressSpecOpsHandler> build);

    void Dispose();

private:
    void Start();
    void OnMonitoredLteChanged(const std::shared_ptr<LteModel>& lte);
    void OnClaimed();
    /// Empties the chain, and begins that of `lte`, if there is one, once it is active.
    void StartOver(const std::shared_ptr<LteModel>& lte);
    /// Offers the operation at the chain's index, or nothing past its end.
    void OfferCurrent(const LteModel& lte);
    void Offer(const SpecOpsModelPtr& operation);

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<ISpecOpsService> specOps;
    std::shared_ptr<ILteStateService> eventClock;
    std::shared_ptr<IConditionService> conditions;
    std::shared_ptr<IBuildLteProgressSpecOpsHandler> build;
    SpecOpsLteProgressModel& chain;
    Subscription waitForActive;
    Lifetime lifetime;
};

} // namespace Tovrik
