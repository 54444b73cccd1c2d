/*
 * Moves industries from hidden to locked to interactive by subscribing to the condition service.
 * Each wired industry is kept in a list, so that a reset can drop the running watches and start
 * again from the current state of each model.
 */
#include "economy/IndustryConditionsService.h"

#include "model/economy/IndustryModel.h"
#include "progression/IConditionService.h"

namespace Tovrik {

IndustryConditionsService::IndustryConditionsService(std::shared_ptr<IConditionService> conditionService)
    : conditionService(std::move(conditionService))
{}

void IndustryConditionsService::WireIndustry(const std::shared_ptr<IndustryModel>& industry)
{
    industries.push_back(industry);
    MonitorIndustry(industry);
}

void IndustryConditionsService::Reset()
{
    watches.Clear();
    for (const auto& industry : industries)
        MonitorIndustry(industry);
}

void IndustryConditionsService::MonitorIndustry(const std::shared_ptr<IndustryModel>& industry)
{
    // Only the watch that the current state calls for is started. A hidden industry waits for its
    // visible conditions first, and its interactable watch begins inside that callback.
    if (industry->UnlockedState.Value() == UnlockState::Hidden) {
        conditionService->MonitorConditions(industry->VisibleConditions)
            .Subscribe([this, industry] {
                industry->UnlockedState.Set(UnlockState::Locked);
                MonitorInteractable(industry);
            })
            .AddTo(watches);
    } else if (!industry->Interactive.Value()) {
        MonitorInteractable(industry);
    }
}

void IndustryConditionsService::MonitorInteractable(const std::shared_ptr<IndustryModel>& industry)
{
    conditionService->MonitorConditions(industry->InteractableConditions)
        .Subscribe([industry] { industry->Interactive.Set(true); })
        .AddTo(watches);
}

} // namespace Tovrik
