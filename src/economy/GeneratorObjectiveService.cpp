/*
 * Turns owned counts into objective levels. The constructor fills a table of thresholds; WireData
 * then has CheckGeneratorObjectives climb that table as a count changes and store the level on the
 * generator, capped through LimitForRank. The rank subscription only stores the number that the
 * next check uses.
 */
#include "economy/GeneratorObjectiveService.h"

#include "model/economy/GeneratorModel.h"
#include "model/progression/RankModel.h"

#include <cmath>

namespace Tovrik {

GeneratorObjectiveService::GeneratorObjectiveService()
{
    // Level 0 asks for 10 and level 305 for 1e306, which still fits in a double.
    for (int level = 0; level < MAXIMUM_NUMBER_OF_GENERATOR_OBJECTIVES; ++level)
        objectivePreCalculatedAmounts[level] = std::pow(10.0, level + 1);
}

void GeneratorObjectiveService::WireData(const Observable<std::shared_ptr<RankModel>>& rank,
                                         const GeneratorCollection& generators)
{
    rank.Subscribe([this](const std::shared_ptr<RankModel>& now) { currentRank = now ? now->Rank : 0; })
        .AddTo(lifetime);
    for (const auto& generator : generators) {
        generator->QtyOwned()
            .Subscribe([this, generator](double owned) { CheckGeneratorObjectives(*generator, owned); })
            .AddTo(lifetime);
    }
}

void GeneratorObjectiveService::CheckGeneratorObjectives(GeneratorModel& generator, double owned) const
{
    const int reached = generator.ObjectiveLevelReached.Value();
    int level = std::max(reached, 0);
    // With 2500 owned and level 0 reached, this passes 10, 100 and 1000 and stops at 3.
    while (level < MAXIMUM_NUMBER_OF_GENERATOR_OBJECTIVES && owned >= GetObjectiveLevelAmount(level))
        ++level;
    if (level != reached)
        generator.ObjectiveLevelReached.Set(std::min(level, LimitForRank(generator, currentRank)));
}

int GeneratorObjectiveService::LimitForRank(const GeneratorModel& generator, int rank)
{
    const std::vector<int>& caps = generator.ObjectiveLimits.MaximumObjectivesForRank;
    // Ranks count from 1, so rank 1 reads the first cap; a rank outside the table gets the full
    // maximum.
    if (rank < 1 || rank > std::ssize(caps))
        return MAXIMUM_NUMBER_OF_GENERATOR_OBJECTIVES;
    return std::min(caps[rank - 1], MAXIMUM_NUMBER_OF_GENERATOR_OBJECTIVES);
}

} // namespace Tovrik
