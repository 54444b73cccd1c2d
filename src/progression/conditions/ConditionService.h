#pragma once

#include "progression/IConditionService.h"
#include "progression/conditions/ICondition.h"

namespace Tovrik {

/// Finds the kind of each condition and builds monitors and checks on its streams. It watches the game
/// that was active when it was made. Only `ModalOrWindowOpened` uses the navigation service.
class ConditionService final : public IConditionService {
public:
    ConditionService(std::shared_ptr<GameModel> gameModel,
                     std::shared_ptr<INavigationService> navigationService);

    Observable<Unit> MonitorCondition(const std::shared_ptr<ConditionModel>& condition) override;
    Observable<Unit> MonitorConditions(const ConditionList& conditions) override;
    Observable<Unit> MonitorConditionsOr(const ConditionList& conditions) override;
    Observable<Unit> MonitorConditionsSimultaneous(const ConditionList& conditions) override;
    Observable<float> MonitorConditionProgress(const std::shared_ptr<ConditionModel>& condition) override;
    bool CheckCondition(const std::shared_ptr<ConditionModel>& condition) override;
    bool CheckConditions(const ConditionList& conditions) override;
    float CheckConditionProgress(const std::shared_ptr<ConditionModel>& condition) override;

private:
    Observable<bool> MonitorConditionInternal(const std::shared_ptr<ConditionModel>& condition) const;
    std::vector<Observable<bool>> BooleanStreams(const ConditionList& conditions) const;

    ConditionMap conditionMap;
};

} // namespace Tovrik
