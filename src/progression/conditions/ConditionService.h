#pragma once

#include "progression/IConditionService.h"
#include "progression/conditions/ICondition.h"

namespace Tovrik {

/// Finds the kind of each condition and builds monitors and checks on its streams. It watches the game
/// that was active when it was made. Only `ModalOrWindowOpened` uses the navigation service.
class ConditionService final : public IConditionService {
public:
    static constexpr float FLOATING_POINT_HIGH_TOLERANCE = 0.0001f;
    static constexpr float FLOATING_POINT_LOW_TOLERANCE = 0.000001f;
    /// Above it, amounts are forgiven the finer tolerance.
    static constexpr double LOW_TOLERANCE_THRESHOLD = 1000;

    /// For amounts: a total whose share of the threshold falls short of 1 by no more than `tolerance` has
    /// arrived, while both stay below `reciprocal`, which is 1 / `tolerance`.
    static constexpr float GetNormalizedProgressWithinTolerance(double numerator, double denominator,
                                                                float tolerance, double reciprocal)
    {
        if (numerator >= denominator)
            return 1;
        const auto ratio = static_cast<float>(numerator / denominator);
        const bool small = numerator < reciprocal && denominator < reciprocal;
        return small && 1.0f - ratio <= tolerance ? 1.0f : ratio;
    }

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
