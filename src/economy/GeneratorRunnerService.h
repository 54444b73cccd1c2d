#pragma once

#include "runtime/Subscription.h"

#include <memory>
#include <vector>

namespace Tovrik {

class GameModel;
class GeneratorModel;
class TimerService;

/// Turns time on the Generator channel into production. It counts the cycles that each running generator
/// completes, however long the span, and announces them as `GeneratorCompleteEvent`s; the game controller
/// credits the yield. It also starts automatic generators once they are owned and unlocked.
class GeneratorRunnerService {
public:
    GeneratorRunnerService(std::shared_ptr<TimerService> timerService, std::shared_ptr<GameModel> gameModel);

    void WireGenerator(const std::shared_ptr<GeneratorModel>& generator);
    void Dispose() { lifetime.Dispose(); }

private:
    void OnStateChanged(const std::shared_ptr<GeneratorModel>& generator, bool running);
    void OnTick(float seconds);
    void PublishCompletions(const std::shared_ptr<GeneratorModel>& generator, double completions) const;

    std::shared_ptr<GameModel> gameModel;
    /// In the order of their resources.
    std::vector<std::shared_ptr<GeneratorModel>> runningGenerators;
    Lifetime lifetime;
};

} // namespace Tovrik
