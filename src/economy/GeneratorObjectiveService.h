#pragma once

#include "runtime/Observable.h"

#include <array>
#include <memory>

namespace Tovrik {

class GeneratorCollection;
class GeneratorModel;
struct RankModel;

/// Raises a generator's objective level with each power of ten of its owned count, up to the cap that the
/// balance sets for the current rank.
class GeneratorObjectiveService {
public:
    static constexpr int MAXIMUM_NUMBER_OF_GENERATOR_OBJECTIVES = 306;

    GeneratorObjectiveService();

    void WireData(const Observable<std::shared_ptr<RankModel>>& rank, const GeneratorCollection& generators);
    /// The owned count that takes a generator from `level` to the next.
    double GetObjectiveLevelAmount(int level) const { return objectivePreCalculatedAmounts.at(level); }
    void CheckGeneratorObjectives(GeneratorModel& generator, double owned) const;
    void Dispose() { lifetime.Dispose(); }

    /// The highest level that the generator can reach at this rank.
    static int LimitForRank(const GeneratorModel& generator, int rank);

private:
    std::array<double, MAXIMUM_NUMBER_OF_GENERATOR_OBJECTIVES> objectivePreCalculatedAmounts;
    int currentRank = 0;
    Lifetime lifetime;
};

} // namespace Tovrik
