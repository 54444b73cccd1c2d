#pragma once

#include "runtime/Subscription.h"

#include <memory>
#include <vector>

namespace Tovrik {

class IConditionService;
struct IndustryModel;

/// Reveals hidden industries and makes their tabs usable as their conditions are met. The last step, from
/// locked to unlocked, is the player's purchase.
class IndustryConditionsService {
public:
    explicit IndustryConditionsService(std::shared_ptr<IConditionService> conditionService);

    void WireIndustry(const std::shared_ptr<IndustryModel>& industry);
    /// Starts every watch afresh.
    void Reset();
    void Dispose() { watches.Dispose(); }

private:
    void MonitorIndustry(const std::shared_ptr<IndustryModel>& industry);
    void MonitorInteractable(const std::shared_ptr<IndustryModel>& industry);

    std::shared_ptr<IConditionService> conditionService;
    std::vector<std::shared_ptr<IndustryModel>> industries;
    Lifetime watches;
};

} // namespace Tovrik
