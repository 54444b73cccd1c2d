#pragma once

#include "model/progression/ConditionModel.h"
#include "runtime/Observable.h"

#include <memory>
#include <vector>

namespace Tovrik {

using ConditionList = std::vector<std::shared_ptr<ConditionModel>>;

/// Turns conditions into streams, so that nothing has to poll the game state. A null condition counts as
/// met, and so does one whose kind or id is unknown (which is logged).
///
/// A monitor signals once and completes. When its condition already holds it does both inside `Subscribe`,
/// before the caller has the subscription in hand. Counting kinds count from the moment of subscribing.
class IConditionService {
public:
    virtual ~IConditionService() = default;

    virtual Observable<Unit> MonitorCondition(const std::shared_ptr<ConditionModel>& condition) = 0;
    /// Signals once each condition has held at some time; at once for an empty list.
    virtual Observable<Unit> MonitorConditions(const ConditionList& conditions) = 0;
    /// Signals when the first condition holds; at once for an empty list.
    virtual Observable<Unit> MonitorConditionsOr(const ConditionList& conditions) = 0;
    /// Signals when all hold at the same moment; at once for an empty list. Fails if that can no longer be.
    virtual Observable<Unit> MonitorConditionsSimultaneous(const ConditionList& conditions) = 0;

    /// The share of the threshold reached, completing once it is met. It may overshoot 1, and a threshold of
    /// 0 can make it infinite or NaN. Throws `std::logic_error` for a kind that has no progress.
    virtual Observable<float> MonitorConditionProgress(const std::shared_ptr<ConditionModel>& condition) = 0;

    // What the monitors above report at this moment.
    virtual bool CheckCondition(const std::shared_ptr<ConditionModel>& condition) = 0;
    virtual bool CheckConditions(const ConditionList& conditions) = 0;
    virtual float CheckConditionProgress(const std::shared_ptr<ConditionModel>& condition) = 0;

    /// The list monitor that `activation` stands for.
    Observable<Unit> Monitor(const ConditionList& conditions, ConditionActivationType activation)
    {
        if (activation == ConditionActivationType::Simultaneous)
            return MonitorConditionsSimultaneous(conditions);
        return activation == ConditionActivationType::Any ? MonitorConditionsOr(conditions)
                                                          : MonitorConditions(conditions);
    }
};

} // namespace Tovrik
