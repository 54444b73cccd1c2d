/*
 * Applies the rewards of experiments to generators, counts down the timed ones and takes their
 * rewards back when they end. WireGenerators must run first, because rewards find their generators
 * by resource in the map it fills. New experiments enter through WireExperiment and saved ones
 * through WireGameModelSaveData, and both reach ApplyEffects. RewardCount records how many times
 * an experiment's reward is in force, and OnTick passes it to RemoveExperimentBonus so that the
 * removal matches what was applied.
 */
#include "economy/ExperimentRunnerService.h"

#include "core/TimerService.h"
#include "core/extensions/Base36Helper.h"
#include "core/logging/QelLogger.h"
#include "data/save/ISaveService.h"
#include "data/save/SaveTables.h"
#include "model/GameModel.h"
#include "model/economy/ExperimentModel.h"
#include "model/economy/GeneratorModel.h"

namespace Tovrik {
namespace {

using Lifespan = ExperimentModel::ELifespan;
using Effect = ExperimentModel::ERewardType;

/// Older saves kept the free capsule's countdown as a boost of this id.
constexpr const char* FREE_CAPSULE_EXPERIMENT_ID = "SCH2";

// The multiplier scales the reward in one call: a value of 2 with multiplier 3 adds 6. A payout
// multiplier also goes into the experiment's pool, which the removal must name again. Reward types
// not listed here change nothing on the generator.
void AddEffect(GeneratorModel& generator, const std::string& pool, const ExperimentRewardModel& reward,
               int multiplier)
{
    if (reward.Type == Effect::PayoutMultiplier)
        generator.AddPayoutMultiplier(pool, reward.Value * multiplier);
    else if (reward.Type == Effect::SpeedMultiplier)
        generator.AddSpeedMultiplier(static_cast<float>(multiplier) * static_cast<float>(reward.Value));
    else if (reward.Type == Effect::GeneratorBaseOutput)
        generator.AddGenerationQty(reward.Value * multiplier);
}

// Mirrors AddEffect branch by branch, with the same arithmetic and the same float casts. A reward
// type added to one must be added to the other, or its effect would outlive the boost.
void RemoveEffect(GeneratorModel& generator, const std::string& pool, const ExperimentRewardModel& reward,
                  int multiplier)
{
    if (reward.Type == Effect::PayoutMultiplier)
        generator.RemovePayoutMultiplier(pool, reward.Value * multiplier);
    else if (reward.Type == Effect::SpeedMultiplier)
        generator.RemoveSpeedMultiplier(static_cast<float>(multiplier) * static_cast<float>(reward.Value));
    else if (reward.Type == Effect::GeneratorBaseOutput)
        generator.RemoveGenerationQty(reward.Value * multiplier);
}

} // namespace

ExperimentRunnerService::ExperimentRunnerService(std::shared_ptr<TimerService> timerService,
                                                 std::shared_ptr<ISaveService> saveService)
    : timerService(std::move(timerService)), saveService(std::move(saveService)),
      logger(QelLogger::GetLogger<ExperimentRunnerService>())
{
    logger.Debug("Initializing...");
    // The member is reached through "this" because the parameter of the same name has already been
    // moved from and is empty. The callback captures this object, so the subscription kept in
    // countdown must not outlive it.
    countdown =
        this->timerService->GetTimer(TimerService::Timer::Standard).Subscribe([this](TimeSpan elapsed) {
            OnTick(elapsed.TotalSeconds());
        });
    logger.Debug("Initialization complete.");
}

void ExperimentRunnerService::WireGenerators(const GeneratorCollection& all)
{
    generators.clear();
    for (const auto& generator : all) {
        // Rewards look a generator up by its resource, so each resource may lead to only one.
        // Without this check emplace would quietly ignore the second generator, and boosts would
        // never reach it.
        if (!generators.emplace(generator->ResourceType, generator).second)
            throw std::invalid_argument(
                Format("Two generators are counted in the resource [{0}].", generator->ResourceType->Id));
    }
}

// Restores saved boosts, then settles the free capsule's countdown. Call it after WireGenerators,
// or each resource lookup fails with a logged error and the boosts are restored without effect.
void ExperimentRunnerService::WireGameModelSaveData(GameModel& gameModel, const GameSave& save)
{
    ExperimentCollection& experiments = *gameModel.ExperimentCollection;
    for (const Saves::Experiment* stored : Saves::Each(save->experiments())) {
        // Saves hold the id as a number, while the collection is keyed by its base-36 text. An id
        // that the game no longer knows is skipped.
        const auto experiment = experiments.TryGetValue(Base36Helper::ToString(stored->id()));
        if (!experiment)
            continue;
        // Set here and wired directly, not through WireExperiment, which would add the count a
        // second time and turn 3 into 6. It would also start a timed boost at its full lifetime
        // instead of the time left. One-time experiments are only counted, so loading does not
        // repeat their surge.
        experiment->RewardCount = std::max(stored->reward_count(), 1);
        if (experiment->Lifespan == Lifespan::Permanent)
            WirePermanent(experiment, experiment->RewardCount);
        else if (experiment->Lifespan == Lifespan::Timed)
            WireTimed(experiment, stored->time_remaining(), experiment->RewardCount);
    }

    const auto freeCapsule = experiments.TryGetValue(FREE_CAPSULE_EXPERIMENT_ID);
    // If the old boost was restored above, its remaining time becomes the capsule's countdown and
    // no capsule is available yet. The boost is then ended with its full count and dropped from
    // the collection, so that the countdown lives in one place.
    if (freeCapsule && freeCapsule->Active.Value()) {
        gameModel.AvailableFreeGachaCapsules.Set(0);
        gameModel.NextFreeGachaTimeRemaining.Set(freeCapsule->TimeRemaining.Value());
        RemoveExperimentBonus(freeCapsule, freeCapsule->RewardCount);
        experiments.Remove(freeCapsule);
    } else {
        gameModel.AvailableFreeGachaCapsules.Set(save->available_free_gacha_capsules());
        gameModel.NextFreeGachaTimeRemaining.Set(save->next_free_gacha_time_remaining());
    }
}

void ExperimentRunnerService::WireExperiment(const std::shared_ptr<ExperimentModel>& experiment,
                                             int rewardMultiplier)
{
    switch (experiment->Lifespan) {
    case Lifespan::Permanent: WirePermanent(experiment, rewardMultiplier); break;
    case Lifespan::OneTime: ApplyEffects(experiment, rewardMultiplier); break;
    case Lifespan::Timed: WireTimed(experiment, experiment->Lifetime, rewardMultiplier); break;
    }
    // The count rises after the effects are applied: 2 in force and a multiplier of 3 give 5. An
    // ad boost stays at 1, because watching again while it runs extends it and does not stack it.
    experiment->RewardCount = experiment->Type == ExperimentModel::EType::Ad
                                  ? 1
                                  : SaturatingAdd(experiment->RewardCount, rewardMultiplier);
}

// Starts a timed boost or adds to one that is running. With 100 seconds left, another 60 make 160.
// A running ad boost gains only the time, while other types also have their effects applied again.
void ExperimentRunnerService::WireTimed(const std::shared_ptr<ExperimentModel>& experiment, double lifetime,
                                        int multiplier)
{
    const bool running = TimedExperimentsMap.ContainsKey(experiment->Id);
    if (!running)
        TimedExperimentsMap.Set(experiment->Id, experiment);
    if (!running || experiment->Type != ExperimentModel::EType::Ad)
        ApplyEffects(experiment, multiplier);
    experiment->TimeRemaining.Set(experiment->TimeRemaining.Value() + lifetime);
}

void ExperimentRunnerService::WirePermanent(const std::shared_ptr<ExperimentModel>& experiment,
                                            int multiplier)
{
    if (!PermanentExperimentsMap.ContainsKey(experiment->Id))
        PermanentExperimentsMap.Set(experiment->Id, experiment);
    ApplyEffects(experiment, multiplier);
}

// Gives each reward to the generators of its resources, then marks a lasting experiment as active.
// A resource without a generator is logged and passed over, so the remaining ones still get the
// reward.
void ExperimentRunnerService::ApplyEffects(const std::shared_ptr<ExperimentModel>& experiment, int multiplier)
{
    for (const ExperimentRewardModel& reward : experiment->Rewards) {
        if (reward.Type == Effect::ResourceSurge) {
            // The value is a number of seconds, so 3600 with multiplier 2 surges 7200. It acts on
            // time and not on single generators, hence the skip past the resource loop.
            Surge(reward.Value * multiplier);
            continue;
        }
        for (const auto& resource : reward.Resources) {
            if (const auto target = generators.find(resource); target != generators.end()) {
                AddEffect(*target->second, experiment->RewardPool, reward, multiplier);
            } else {
                logger.Error("KeyNotFoundException: The given key [{0}] for experiment [{1}] was not present "
                             "in the generators dictionary.",
                             resource->ToString(), experiment->Name);
            }
        }
    }
    // One-time experiments never become active, since nothing of them is left to remove later. The
    // map is filled before Active changes, so whoever reacts to Active already finds the entry.
    if (experiment->Lifespan != Lifespan::OneTime && !experiment->Active.Value()) {
        ActiveExperimentsMap.Set(experiment->Id, experiment);
        experiment->Active.Set(true);
    }
}

void ExperimentRunnerService::Surge(double seconds)
{
    timerService->AddTimeInSeveralIntervalsImmediately(
        TimerService::Timer::Generator, TimeSpan::FromSeconds(seconds), TIME_WARP_ADD_TIME_INTERVALS);
    // Saved only after the time has been added, so that the save follows the surge.
    saveService->Save({}, SaveLocation::Local);
}

// Takes back part or all of an experiment's reward. With a count of 5, removing 2 leaves 3 in
// force and the boost active, and removing those 3 ends it. The pointer is taken by value, so the
// experiment survives its removal from the maps.
void ExperimentRunnerService::RemoveExperimentBonus(std::shared_ptr<ExperimentModel> experiment,
                                                    int rewardMultiplier)
{
    // An experiment that is not active has nothing to take back, and subtracting its effects
    // anyway would weaken the generators.
    if (ActiveExperimentsMap.ValueOr(experiment->Id) != experiment)
        return;
    RemoveEffects(*experiment, rewardMultiplier);
    if (rewardMultiplier < experiment->RewardCount) {
        experiment->RewardCount -= rewardMultiplier;
        return;
    }
    ActiveExperimentsMap.Remove(experiment->Id);
    TimedExperimentsMap.Remove(experiment->Id);
    experiment->Active.Set(false);
    experiment->RewardCount = 0;
}

void ExperimentRunnerService::RemoveEffects(const ExperimentModel& experiment, int multiplier)
{
    for (const ExperimentRewardModel& reward : experiment.Rewards) {
        // Time already granted cannot be withdrawn, so a surge has no counterpart here.
        if (reward.Type == Effect::ResourceSurge)
            continue;
        for (const auto& resource : reward.Resources) {
            if (const auto target = generators.find(resource); target != generators.end()) {
                RemoveEffect(*target->second, experiment.RewardPool, reward, multiplier);
            } else {
                logger.Error("NullReferenceException removing experiment [{0}] from resource [{1}]",
                             experiment.Id, resource->Id);
            }
        }
    }
}

// Returns seconds left, not points in time, with the soonest to end first. The list is a copy and
// does not follow later ticks.
std::vector<double> ExperimentRunnerService::ExpirationTimes() const
{
    std::vector<double> times;
    for (const auto& [id, experiment] : TimedExperimentsMap)
        times.push_back(experiment->TimeRemaining.Value());
    std::ranges::sort(times);
    return times;
}

void ExperimentRunnerService::OnTick(double seconds)
{
    // From the back, because a boost that ends leaves the map.
    for (int index = TimedExperimentsMap.Count(); index-- > 0;) {
        // Ending one boost changes Active, and code reacting to that may remove others. If the map
        // shrinks from 3 entries to 1 while index 2 is handled, index 1 no longer exists and is
        // skipped.
        if (index >= TimedExperimentsMap.Count())
            continue;
        // Copied, because the removal below drops the map's own pointer while the experiment is
        // still needed.
        const std::shared_ptr<ExperimentModel> experiment = (TimedExperimentsMap.begin() + index)->second;
        const double remaining = experiment->TimeRemaining.Value() - seconds;
        if (remaining <= 0)
            RemoveExperimentBonus(experiment, experiment->RewardCount);
        // Clamped to zero even for a boost that has just ended, because WireTimed adds to this
        // value and a negative rest would shorten the next run.
        experiment->TimeRemaining.Set(std::max(remaining, 0.0));
    }
}

} // namespace Tovrik
