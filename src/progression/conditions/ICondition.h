#pragma once

#include "model/progression/ConditionModel.h"
#include "runtime/Observable.h"

#include <map>
#include <memory>

namespace Tovrik {

class GameModel;
class INavigationService;

/// One kind of condition. A single object serves every condition of its kind, and each subscription to its
/// streams stands alone. Both calls throw `KeyNotFoundError` for an id that the game does not have.
class ICondition {
public:
    virtual ~ICondition() = default;

    /// Whether the condition holds. Values may repeat, and some kinds are silent until it does.
    virtual Observable<bool> BooleanStream(const ConditionModel& condition) const = 0;

    /// The share of the threshold reached; it ends once the condition is met.
    virtual Observable<float> ProgressStream(const ConditionModel& condition) const
    {
        throw std::logic_error("Progress is not implemented for " + condition.ToString());
    }
};

using ConditionMap = std::map<EConditionType, std::unique_ptr<const ICondition>>;

/// The kinds that watch a value of the game.
void AddStateConditions(ConditionMap& kinds, const std::shared_ptr<GameModel>& game);
/// The kinds that count what happens while they are subscribed.
void AddCounterConditions(ConditionMap& kinds, const std::shared_ptr<GameModel>& game);
/// The kinds that watch the screen.
void AddScreenConditions(ConditionMap& kinds, const std::shared_ptr<INavigationService>& navigation);

} // namespace Tovrik
