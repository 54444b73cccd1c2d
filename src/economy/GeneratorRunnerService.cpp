/*
 * Advances the running generators by each tick's span and publishes what they completed. State
 * changes reach OnStateChanged, which keeps the running list sorted, and OnTick walks that list,
 * letting Advance count the cycles and PublishCompletions split them into normal and critical
 * yields. Nothing here credits a resource. Starting or stopping a generator means setting its
 * CurrentState, as the list is maintained from that alone.
 */
#include "economy/GeneratorRunnerService.h"

#include "core/TimerService.h"
#include "engine/EngineLog.h"
#include "engine/EngineRandom.h"
#include "model/GameModel.h"
#include "model/economy/EconomyEvents.h"
#include "model/economy/GeneratorModel.h"
#include "runtime/MessageBroker.h"

#include <cmath>

namespace Tovrik {
namespace {

/// Beyond this many completions in one tick, critical hits come at their expected rate without a draw.
constexpr double MOST_CRIT_DRAWS = 99;

// Does nothing unless the generator is owned, automatic, idle and unlocked, so it can be called on
// each change of count or unlock state without restarting a cycle under way.
void StartIfAutomatic(GeneratorModel& generator)
{
    if (generator.QtyOwned().Value() > 0 && generator.GeneratorType == GeneratorModel::Type::Automatic &&
        generator.CurrentState.Value() == GeneratorState::Idle &&
        HasFlag(generator.Unlocked.Value(), UnlockState::Unlocked)) {
        generator.TimeRemaining.Set(generator.RealCompletionTime().Value());
        generator.CurrentState.Set(GeneratorState::Running);
    }
}

void OnUnlockedChanged(GeneratorModel& generator, UnlockState state)
{
    // A locked generator loses its partial cycle and goes idle, which also takes it off the
    // running list. States without the Locked flag go on to StartIfAutomatic, which checks for
    // Unlocked itself.
    if (!HasFlag(state, UnlockState::Locked))
        return StartIfAutomatic(generator);
    generator.TimeRemaining.Set(generator.RealCompletionTime().Value());
    generator.CurrentState.Set(GeneratorState::Idle);
}

void OnCycleTimeChanged(GeneratorModel& generator, Change<float> time)
{
    const float remaining = generator.TimeRemaining.Value();
    // Shortening a cycle keeps the time already spent on it. From 10 to 6 seconds with 8
    // remaining, 4 remain, so 2 are still spent. With 5 remaining nothing changes, since that
    // already fits in the new cycle.
    if (time.Current < remaining)
        generator.TimeRemaining.Set(std::max(0.0f, remaining - (time.Previous - time.Current)));
}

/// Returns the cycles completed. Weeks of a fast cycle are more than an int can count.
double Advance(GeneratorModel& generator, float seconds)
{
    const float remaining = generator.TimeRemaining.Value();
    if (seconds < remaining) {
        generator.TimeRemaining.Set(remaining - seconds);
        return 0;
    }
    switch (generator.GeneratorType) {
    case GeneratorModel::Type::Automatic: {
        const float cycle = generator.RealCompletionTime().Value();
        const float beyond = seconds - remaining;
        // With 2 seconds remaining, a cycle of 5 and a span of 13, 11 seconds lie beyond the first
        // completion. They hold two more cycles and 1 second of a third, so the result is 3
        // completions with 4 seconds remaining.
        generator.TimeRemaining.Set(cycle - std::fmod(beyond, cycle));
        return static_cast<double>(std::floor(beyond / cycle)) + 1;
    }
    case GeneratorModel::Type::Manual:
        // A manual generator completes one cycle however long the span is, and the excess is
        // dropped. The zero left in TimeRemaining makes OnStateChanged load a full cycle at the
        // next start.
        generator.CurrentState.Set(GeneratorState::Idle);
        generator.TimeRemaining.Set(0);
        return 1;
    }
    EngineLog::Error(Format("Unknown generator type [{0}] for generator [{1}]",
                            static_cast<int>(generator.GeneratorType), generator.Name));
    return 1;
}

double CountCrits(double completions, float chance)
{
    // The chance is a fraction: 200 completions at 0.25 give 50 critical hits. The minimum keeps
    // the hits from outnumbering the completions, which would make the normal share negative.
    if (completions > MOST_CRIT_DRAWS)
        return std::min<double>(completions, std::trunc(chance * static_cast<float>(completions)));
    double crits = 0;
    for (int draw = 0; draw < completions; ++draw)
        crits += EngineRandom::Value() < chance ? 1 : 0;
    return crits;
}

void PublishYield(const std::shared_ptr<GeneratorModel>& generator, double completions, bool critical)
{
    double yield = generator->YieldAmount().Value() * completions;
    // Only critical yields are rounded down: 5 completions of 3 at a multiplier of 1.5 give 22,
    // not 22.5.
    if (critical)
        yield = std::floor(yield * generator->CritBonus.Multiplier);
    // The count is clamped to the range of an int, while the yield was worked out from the full
    // count and loses nothing.
    MessageBroker::Default()->Publish(
        GeneratorCompleteEvent{generator, Saturate<int>(completions), yield, critical});
}

} // namespace

GeneratorRunnerService::GeneratorRunnerService(std::shared_ptr<TimerService> timerService,
                                               std::shared_ptr<GameModel> gameModel)
    : gameModel(std::move(gameModel))
{
    timerService->GetTimer(TimerService::Timer::Generator)
        .Subscribe([this](TimeSpan elapsed) { OnTick(static_cast<float>(elapsed.TotalSeconds())); })
        .AddTo(lifetime);
}

void GeneratorRunnerService::WireGenerator(const std::shared_ptr<GeneratorModel>& generator)
{
    generator->CurrentState
        .Subscribe([this, generator](GeneratorState state) {
            OnStateChanged(generator, state == GeneratorState::Running);
        })
        .AddTo(lifetime);
    generator->RealCompletionTime()
        .Pairwise()
        .Subscribe([generator](Change<float> time) { OnCycleTimeChanged(*generator, time); })
        .AddTo(lifetime);
    generator->QtyOwned().Subscribe([generator] { StartIfAutomatic(*generator); }).AddTo(lifetime);
    generator->Unlocked.Subscribe([generator](UnlockState state) { OnUnlockedChanged(*generator, state); })
        .AddTo(lifetime);
}

void GeneratorRunnerService::OnStateChanged(const std::shared_ptr<GeneratorModel>& generator, bool running)
{
    // Removing it first keeps a generator from being listed twice when Running is reported again.
    std::erase(runningGenerators, generator);
    if (!running)
        return;
    // Time left from an interrupted cycle is kept; only a spent one is refilled.
    if (generator->TimeRemaining.Value() <= 0)
        generator->TimeRemaining.Set(generator->RealCompletionTime().Value());
    const auto order = [](const std::shared_ptr<GeneratorModel>& each) { return each->ResourceType->Order; };
    runningGenerators.insert(std::ranges::upper_bound(runningGenerators, order(generator), {}, order),
                             generator);
}

void GeneratorRunnerService::OnTick(float seconds)
{
    // Down the chain, so that what one generator has just produced already works in this tick. Crediting a
    // yield can start and stop generators, so the list may change under the walk.
    for (std::size_t index = runningGenerators.size(); index-- > 0;) {
        // Crediting may have shortened the list below this position; the walk then steps down
        // until it is back inside.
        if (index >= runningGenerators.size())
            continue;
        // The copy keeps the generator alive and the reference valid if the list changes while its
        // yield is being published.
        const std::shared_ptr<GeneratorModel> generator = runningGenerators[index];
        // One that nobody owns would complete cycles of nothing, and its row would float them. It waits,
        // part-way through its cycle, until one is bought again.
        if (generator->QtyOwned().Value() <= 0)
            continue;
        if (const double completions = Advance(*generator, seconds); completions > 0)
            PublishCompletions(generator, completions);
    }
}

void GeneratorRunnerService::PublishCompletions(const std::shared_ptr<GeneratorModel>& generator,
                                                double completions) const
{
    const double crits = CountCrits(completions, generator->CritBonus.ChancePercent);
    // Ten completions with 3 critical hits become one event for 7 and one for 3; an empty share
    // sends no event.
    if (completions - crits >= 1)
        PublishYield(generator, completions - crits, false);
    if (crits < 1)
        return;
    PublishYield(generator, crits, true);
    if (generator->AtMinimumRealTimePrecision().Value())
        return;
    // The critical hit is shown at the generator listed under the produced resource, not at the
    // producer; null is sent when the map has none.
    const auto& produced = generator->Generate.Resource;
    MessageBroker::Default()->Publish(GeneratorCritDisplay{
        gameModel->GeneratorMap.ContainsKey(produced) ? gameModel->GeneratorMap.At(produced) : nullptr});
}

} // namespace Tovrik
