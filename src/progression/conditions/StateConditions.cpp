/*
 * Turns game state into streams that say whether a condition holds and how far along it is. A kind
 * takes its target from the ConditionModel it is handed, finds the matching entry in the shared
 * GameModel, and maps that entry's observable to a bool or a ratio. Kinds based on AllOrNothing
 * derive their progress from the bool stream, while the others supply a ratio of their own or keep
 * the one inherited from ICondition. AddStateConditions registers one instance per type, so an
 * instance must keep no data about a particular condition.
 */
#include "model/GameModel.h"
#include "model/economy/IndustryModel.h"
#include "model/events/LteModel.h"
#include "model/events/SpecOpsModel.h"
#include "model/progression/Flags.h"
#include "model/progression/RankModel.h"
#include "model/progression/StatisticModel.h"
#include "model/rewards/ResearcherModel.h"
#include "progression/conditions/ICondition.h"
#include "runtime/Combine.h"
#include "runtime/Rounding.h"
#include "runtime/Scheduler.h"

namespace Tovrik {
namespace {

// The bound is inclusive: with a threshold of 10, a value of 9 gives false and 10 gives true. The
// stream does not end at the first true, so it can return to false when the value drops, for
// example after a resource is spent.
template <class Number>
Observable<bool> Reaches(const Observable<Number>& value, double threshold)
{
    return value.Select([threshold](Number now) { return threshold <= now; });
}

/// Ends on the value itself rather than on the ratio, which can round up to 1 too early.
Observable<float> RatioUntilReached(const Observable<double>& value, double threshold)
{
    // With a threshold of 1,000,000,000 and a value of 999,999,999, the quotient already becomes
    // 1.0f, yet the comparison in double is still false and the stream goes on.
    return value.TakeUntil([threshold](double now) { return threshold <= now; })
        .Select([threshold](double now) { return static_cast<float>(now / threshold); });
}

// Tests a single flag, so a state that carries other flags beside Unlocked still counts as open.
bool IsOpen(UnlockState state)
{
    return HasFlag(state, UnlockState::Unlocked);
}

class GameCondition : public ICondition {
public:
    explicit GameCondition(std::shared_ptr<GameModel> game) : game(std::move(game)) {}

protected:
    std::shared_ptr<GameModel> game;
};

/// A kind whose progress jumps from 0 to 1.
class AllOrNothing : public GameCondition {
public:
    using GameCondition::GameCondition;

    // Ends with the first true, so progress cannot fall from 1 back to 0 even if the bool stream
    // later turns false.
    Observable<float> ProgressStream(const ConditionModel& condition) const override
    {
        return BooleanStream(condition).TakeUntil([](bool holds) { return holds; }).Select([](bool holds) {
            return holds ? 1.0f : 0.0f;
        });
    }
};

struct None final : AllOrNothing {
    using AllOrNothing::AllOrNothing;

    Observable<bool> BooleanStream(const ConditionModel&) const override
    {
        // Emits one true and completes, so the derived progress goes straight to 1 without a 0
        // before it.
        return Observable<bool>::Return(true);
    }
};

struct Never final : AllOrNothing {
    using AllOrNothing::AllOrNothing;

    // Neither emits nor completes, so the derived progress is silent too: a subscriber gets no
    // initial 0 and no end.
    Observable<bool> BooleanStream(const ConditionModel&) const override { return Observable<bool>::Never(); }
};

struct ResourceQuantity final : GameCondition {
    using GameCondition::GameCondition;

    Observable<bool> BooleanStream(const ConditionModel& condition) const override
    {
        return Reaches(*game->Resources->At(condition.ResourceModel()), condition.Threshold);
    }

    Observable<float> ProgressStream(const ConditionModel& condition) const override
    {
        // Copied because the lambdas below run after this call has returned, when the condition
        // reference may no longer be valid.
        const double threshold = condition.Threshold;
        const auto generator = game->GeneratorCollection->TryGetValue(condition.ConditionId);
        // An id that names no generator stands for a plain resource, whose quantity is followed
        // directly.
        if (!generator)
            return RatioUntilReached(*game->Resources->At(condition.ResourceModel()), threshold);

        // Units of a generator count only once it is unlocked.
        using Owned = std::optional<double>;
        // A locked generator yields an empty value rather than 0. With a threshold of 0, an owned
        // count of 0 would pass the end test, whereas an empty value fails it, so the stream
        // cannot end before the unlock.
        const auto whenOpen = [](double owned, UnlockState state) {
            return IsOpen(state) ? Owned(owned) : Owned();
        };
        // A change in either source causes a new evaluation. With a threshold of 25 and 30 units
        // owned, progress reads 0 while the generator is locked; the unlock alone then produces
        // 1.2 and ends the stream. The overshoot is passed on, so the receiver has to limit it.
        return CombineLatest(whenOpen, generator->QtyOwned(), generator->Unlocked)
            .TakeUntil([threshold](const Owned& owned) { return owned && threshold <= *owned; })
            .Select([threshold](const Owned& owned) {
                return owned ? static_cast<float>(*owned / threshold) : 0;
            });
    }
};

struct IndustryUnlocked final : AllOrNothing {
    using AllOrNothing::AllOrNothing;

    Observable<bool> BooleanStream(const ConditionModel& condition) const override
    {
        // Unlike a generator, an industry that is still marked as new does not count.
        return game->Industries->Get(condition.ConditionId)->UnlockedState.Select([](UnlockState state) {
            return state == UnlockState::Unlocked;
        });
    }
};

struct GeneratorUnlocked final : AllOrNothing {
    using AllOrNothing::AllOrNothing;

    Observable<bool> BooleanStream(const ConditionModel& condition) const override
    {
        // The id must name an existing generator here; there is no fallback for other ids as in
        // the progress of ResourceQuantity.
        return game->GeneratorCollection->Get(condition.ConditionId)->Unlocked.Select(IsOpen);
    }
};

struct GeneratorObjectiveLevelReached final : GameCondition {
    using GameCondition::GameCondition;

    Observable<bool> BooleanStream(const ConditionModel& condition) const override
    {
        const auto& generator = game->GeneratorCollection->Get(condition.ConditionId);
        return Reaches(generator->ObjectiveLevelClaimed, condition.Threshold);
    }
};

struct RankReached final : GameCondition {
    using GameCondition::GameCondition;

    Observable<bool> BooleanStream(const ConditionModel& condition) const override
    {
        // A null rank reads as not reached. The threshold is captured by value because the stream
        // outlives the call.
        return game->Rank.Select([threshold = condition.Threshold](const std::shared_ptr<RankModel>& rank) {
            return rank && threshold <= rank->Rank;
        });
    }
};

struct ResearcherRankReached final : GameCondition {
    using GameCondition::GameCondition;

    Observable<bool> BooleanStream(const ConditionModel& condition) const override
    {
        return Reaches(game->ResearcherCollection->Get(condition.ConditionId)->Level, condition.Threshold);
    }
};

struct Statistic final : GameCondition {
    using GameCondition::GameCondition;

    Observable<bool> BooleanStream(const ConditionModel& condition) const override
    {
        return Reaches(*game->Stats->At(condition.ConditionId), condition.Threshold);
    }

    Observable<float> ProgressStream(const ConditionModel& condition) const override
    {
        return RatioUntilReached(*game->Stats->At(condition.ConditionId), condition.Threshold);
    }
};

/// An absent flag reads 0, but removing one goes unnoticed.
struct FlagValue final : GameCondition {
    using GameCondition::GameCondition;

    Observable<bool> BooleanStream(const ConditionModel& condition) const override
    {
        // The threshold is a value to match, not a minimum: if 2 is wanted, a flag that reads 3
        // does not satisfy the condition.
        const auto wanted = static_cast<std::uint8_t>(Saturate<int>(condition.Threshold));
        // A flag that matches at the time of the call gives one true and ends the stream, so a
        // later change away from the wanted value is not reported to that subscriber.
        if (game->Flags.ValueOr(condition.ConditionId) == wanted)
            return Observable<bool>::Return(true);
        return FlagChanges(*game, condition.ConditionId).Select([wanted](std::uint8_t value) {
            return value == wanted;
        });
    }
};

struct TutorialCompleted final : GameCondition {
    using GameCondition::GameCondition;

    Observable<bool> BooleanStream(const ConditionModel& condition) const override
    {
        // ObserveAdd reports only additions still to come. Without this check, a tutorial finished
        // earlier would leave the subscriber waiting for an event that has already passed.
        if (game->CompletedTutorials.Contains(condition.ConditionId))
            return Observable<bool>::Return(true);
        // The name is copied into the predicate, which runs later than this call. Nothing is
        // emitted until the match, so a subscriber sees no false in the meantime.
        return game->CompletedTutorials.ObserveAdd()
            .First([name = condition.ConditionId](const CollectionEvent<std::string>& added) {
                return added.Value == name;
            })
            .Select([] { return true; });
    }
};

/// Runs on frame time, which neither time away nor a time warp shortens.
struct Delay final : GameCondition {
    using GameCondition::GameCondition;

    Observable<bool> BooleanStream(const ConditionModel& condition) const override
    {
        // The threshold is a number of seconds here: 1.5 gives a single true after a second and a
        // half, with no false before it.
        return Scheduler::Timer(TimeSpan::FromSeconds(condition.Threshold)).Select([] { return true; });
    }
};

/// A snapshot of the rank reached in the event that the operations point to; ask again for a later one.
struct RankReachedInLte final : GameCondition {
    using GameCondition::GameCondition;

    Observable<bool> BooleanStream(const ConditionModel& condition) const override
    {
        // Borrows the shape of the progress stream and ignores its ratio: a reached rank gives
        // true and completes, one not reached gives false and stays open. The answer is computed
        // once, when the lambda is created.
        return ProgressStream(condition).Select(
            [reached = condition.Threshold <= Rank()] { return reached; });
    }

    Observable<float> ProgressStream(const ConditionModel& condition) const override
    {
        if (condition.Threshold <= Rank())
            return Observable<float>::Return(1);
        // Sends one ratio and then stays open, because completion would signal that the condition
        // is met. Rank 3 with a threshold of 5 gives 0.6.
        return Observable<float>::Never().StartWith(static_cast<float>(Rank() / condition.Threshold));
    }

    // An event without recorded progress counts as rank 0, so a threshold of 0 is met at once and
    // never gets to the division above.
    int Rank() const
    {
        const auto progress = game->LteProgressCollection->TryGetValue(game->SpecOpsLteProgressModel->LteId);
        return progress ? progress->Rank : 0;
    }
};

} // namespace

// A kind defined above has no effect until it is entered here. Assignment replaces whatever the
// map held for that type.
void AddStateConditions(ConditionMap& kinds, const std::shared_ptr<GameModel>& game)
{
    using Type = EConditionType;
    kinds[Type::None] = std::make_unique<None>(game);
    kinds[Type::Never] = std::make_unique<Never>(game);
    kinds[Type::ResourceQuantity] = std::make_unique<ResourceQuantity>(game);
    kinds[Type::IndustryUnlocked] = std::make_unique<IndustryUnlocked>(game);
    kinds[Type::GeneratorUnlocked] = std::make_unique<GeneratorUnlocked>(game);
    kinds[Type::GeneratorObjectiveLevelReached] = std::make_unique<GeneratorObjectiveLevelReached>(game);
    kinds[Type::RankReached] = std::make_unique<RankReached>(game);
    kinds[Type::ResearcherRankReached] = std::make_unique<ResearcherRankReached>(game);
    kinds[Type::Statistic] = std::make_unique<Statistic>(game);
    kinds[Type::FlagValue] = std::make_unique<FlagValue>(game);
    kinds[Type::TutorialCompleted] = std::make_unique<TutorialCompleted>(game);
    kinds[Type::Delay] = std::make_unique<Delay>(game);
    kinds[Type::RankReachedInLte] = std::make_unique<RankReachedInLte>(game);
}

} // namespace Tovrik
