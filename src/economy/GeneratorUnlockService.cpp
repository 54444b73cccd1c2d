/*
 * Watches conditions and moves each wired generator through its unlock states. MonitorGenerator
 * picks the stage to watch from the current state, and a hidden generator passes on to
 * MonitorUnlock once it becomes visible. All subscriptions share `watches`, while `generators`
 * outlives them so that Reset can start again from the current states.
 */
#include "economy/GeneratorUnlockService.h"

#include "model/economy/EconomyEvents.h"
#include "model/economy/GeneratorModel.h"
#include "progression/IConditionService.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {
namespace {

void UnlockSilently(GeneratorModel& generator)
{
    generator.Unlocked.Set(UnlockState::Unlocked);
    // The silent path sends no event, so an automatic generator that is already owned is started
    // directly.
    if (generator.GeneratorType == GeneratorModel::Type::Automatic && generator.QtyOwned().Value() > 0)
        generator.CurrentState.Set(GeneratorState::Running);
}

void UnlockAsNew(const std::shared_ptr<GeneratorModel>& generator)
{
    // A repeated signal finds the Locked flag gone and announces nothing twice.
    if (!HasFlag(generator->Unlocked.Value(), UnlockState::Locked))
        return;
    generator->Unlocked.Set(UnlockState::Unlocked | UnlockState::New);
    // The exchange returns the old flag while setting it, so unlocking again after a reset reports
    // firstTime as false.
    const bool firstTime = !std::exchange(generator->GeneratorUnlockedEver, true);
    MessageBroker::Default()->Publish(GeneratorUnlockEvent{generator, firstTime});
}

} // namespace

GeneratorUnlockService::GeneratorUnlockService(std::shared_ptr<IConditionService> conditionService)
    : conditionService(std::move(conditionService))
{}

void GeneratorUnlockService::WireGenerator(const std::shared_ptr<GeneratorModel>& generator)
{
    generators.push_back(generator);
    MonitorGenerator(generator);
}

void GeneratorUnlockService::Reset()
{
    // Without this, generators still being watched would get a second subscription.
    watches.Clear();
    for (const auto& generator : generators)
        MonitorGenerator(generator);
}

void GeneratorUnlockService::MonitorGenerator(const std::shared_ptr<GeneratorModel>& generator)
{
    if (generator->Unlocked.Value() == UnlockState::Hidden) {
        conditionService->MonitorConditions(generator->VisibleConditions)
            .Subscribe([this, generator] {
                // Locked is set before the unlock watch starts, because UnlockAsNew acts only on a
                // locked generator. If the unlock condition already holds, the generator opens
                // silently straight away.
                generator->Unlocked.Set(UnlockState::Locked);
                MonitorUnlock(generator);
            })
            .AddTo(watches);
    } else if (HasFlag(generator->Unlocked.Value(), UnlockState::Locked)) {
        MonitorUnlock(generator);
    }
}

void GeneratorUnlockService::MonitorUnlock(const std::shared_ptr<GeneratorModel>& generator)
{
    if (conditionService->CheckCondition(generator->UnlockCondition))
        return UnlockSilently(*generator);
    conditionService->MonitorCondition(generator->UnlockCondition)
        .Subscribe([generator] { UnlockAsNew(generator); })
        .AddTo(watches);
}

} // namespace Tovrik
