#pragma once

#include "runtime/Subscription.h"

#include <memory>
#include <vector>

namespace Tovrik {

class GeneratorModel;
class IConditionService;

/// Moves generators from hidden to locked to unlocked as their conditions are met. One whose conditions
/// already hold when its watch starts opens silently; one that opens during play is marked as new and
/// announced.
class GeneratorUnlockService {
public:
    explicit GeneratorUnlockService(std::shared_ptr<IConditionService> conditionService);

    void WireGenerator(const std::shared_ptr<GeneratorModel>& generator);
    /// Starts every watch afresh, for after a rank-up has locked the generators again.
    void Reset();
    void Dispose() { watches.Dispose(); }

private:
    void MonitorGenerator(const std::shared_ptr<GeneratorModel>& generator);
    void MonitorUnlock(const std::shared_ptr<GeneratorModel>& generator);

    std::shared_ptr<IConditionService> conditionService;
    std::vector<std::shared_ptr<GeneratorModel>> generators;
    Lifetime watches;
};

} // namespace Tovrik
