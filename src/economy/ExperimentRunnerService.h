#pragma once

#include "data/save/SaveBuffer.h"
#include "runtime/ReactiveDictionary.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

class GameModel;
class GeneratorCollection;
class GeneratorModel;
class ISaveService;
class QelLogger;
class TimerService;
struct ExperimentModel;
struct ResourceModel;

/// Runs the production boosts: applies their effects to the generators, stacks repeated grants, counts
/// the timed ones down on the Standard channel and takes their effects back when they end.
class ExperimentRunnerService {
public:
    using ExperimentMap = ReactiveDictionary<std::string, std::shared_ptr<ExperimentModel>>;

    /// A surge reaches the generators in this many steps, so that what one step produces works in the next.
    static constexpr int TIME_WARP_ADD_TIME_INTERVALS = 10;

    ExperimentRunnerService(std::shared_ptr<TimerService> timerService,
                            std::shared_ptr<ISaveService> saveService);

    /// The boosts in effect by id, in order of arrival.
    ExperimentMap ActiveExperimentsMap;
    ExperimentMap TimedExperimentsMap;
    ExperimentMap PermanentExperimentsMap;

    void WireGenerators(const GeneratorCollection& generators);
    /// Resumes the boosts and the free capsule's countdown from the save.
    void WireGameModelSaveData(GameModel& gameModel, const GameSave& save);

    /// Grants a boost `rewardMultiplier` times over.
    void WireExperiment(const std::shared_ptr<ExperimentModel>& experiment, int rewardMultiplier);
    /// Takes back so many grants; the boost ends with the last.
    void RemoveExperimentBonus(std::shared_ptr<ExperimentModel> experiment, int rewardMultiplier);

    /// The seconds left of each timed boost, ascending.
    std::vector<double> ExpirationTimes() const;

    void Dispose() { countdown.Dispose(); }

private:
    void WireTimed(const std::shared_ptr<ExperimentModel>& experiment, double lifetime, int multiplier);
    void WirePermanent(const std::shared_ptr<ExperimentModel>& experiment, int multiplier);
    void ApplyEffects(const std::shared_ptr<ExperimentModel>& experiment, int multiplier);
    void Surge(double seconds);
    void RemoveEffects(const ExperimentModel& experiment, int multiplier);
    void OnTick(double seconds);

    std::shared_ptr<TimerService> timerService;
    std::shared_ptr<ISaveService> saveService;
    QelLogger& logger;
    /// Each under its own `ResourceType`.
    std::map<std::shared_ptr<ResourceModel>, std::shared_ptr<GeneratorModel>> generators;
    Subscription countdown;
};

} // namespace Tovrik
