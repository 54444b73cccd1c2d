#include "engine/TextCase.h"
#include "model/GameModel.h"
#include "model/economy/EconomyEvents.h"
#include "model/events/LiveEvents.h"
#include "model/events/SpecOpsModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/rewards/RewardEvents.h"
#include "model/store/StoreEvents.h"
#include "progression/conditions/ConditionService.h"
#include "progression/conditions/ConditionUtilities.h"
#include "progression/conditions/ICondition.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {
namespace {

/// A kind that keeps a running total for each subscription, starting from the condition's initial progress.
class Counter final : public ICondition {
public:
    /// Builds the stream of what each occurrence adds; nothing that is not above 0 counts.
    using Contributions = std::function<Observable<double>(const ConditionModel&)>;
    using ProgressRule = float (*)(double total, double threshold);

    Counter(Contributions contributions, ProgressRule rule)
        : contributions(std::move(contributions)), rule(rule)
    {}

    Observable<bool> BooleanStream(const ConditionModel& condition) const override
    {
        return GetProgressChange(condition).Select(
            [threshold = condition.Threshold](double total) { return threshold <= total; });
    }

    Observable<float> ProgressStream(const ConditionModel& condition) const override
    {
        return GetProgressChange(condition)
            .Select([rule = rule, threshold = condition.Threshold](double total) {
                return rule(total, threshold);
            })
            .TakeUntil([](float progress) { return progress >= 1; });
    }

private:
    Observable<double> GetProgressChange(const ConditionModel& condition) const
    {
        return contributions(condition)
            .Where([](double step) { return step > 0; })
            .Scan(condition.InitialProgress, std::plus<double>())
            .StartWith(condition.InitialProgress);
    }

    Contributions contributions;
    ProgressRule rule;
};

/// `worth(event, id)` is what an event adds to a condition with that id.
template <class Event, class Worth>
std::unique_ptr<Counter> CountEvents(Worth worth)
{
    const auto contributions = [worth](const ConditionModel& condition) {
        return MessageBroker::Default()->Receive<Event>().Select(
            [worth, id = condition.ConditionId](const Event& event) -> double { return worth(event, id); });
    };
    const auto rule = [](double total, double threshold) {
        return ConditionUtilities::GetNormalizedProgressWithinTolerance(
            total, threshold, ConditionUtilities::FLOATING_POINT_TOLERANCE);
    };
    return std::make_unique<Counter>(contributions, rule);
}

/// Counts every rise (`direction` 1) or fall (-1) of an amount on hand, whatever its cause: even the reset
/// at a rank-up is spending.
std::unique_ptr<Counter> CountChanges(const std::shared_ptr<GameModel>& game, double direction)
{
    const auto contributions = [resources = game->Resources, direction](const ConditionModel& condition) {
        return resources->At(condition.ResourceModel())
            ->Pairwise()
            .Select([direction](const Change<double>& amount) {
                return direction * (amount.Current - amount.Previous);
            });
    };
    // The tolerance is a share of the threshold, and finer for large thresholds.
    const auto rule = [](double total, double threshold) {
        const float tolerance = threshold > ConditionService::LOW_TOLERANCE_THRESHOLD
                                    ? ConditionService::FLOATING_POINT_LOW_TOLERANCE
                                    : ConditionService::FLOATING_POINT_HIGH_TOLERANCE;
        return ConditionService::GetNormalizedProgressWithinTolerance(total, threshold, tolerance,
                                                                      1.0 / tolerance);
    };
    return std::make_unique<Counter>(contributions, rule);
}

bool Matches(const std::string& id, const std::string& name)
{
    return id == ConditionUtilities::ANY || id == name;
}

} // namespace

void AddCounterConditions(ConditionMap& kinds, const std::shared_ptr<GameModel>& game)
{
    using enum EConditionType;
    using Id = const std::string&;

    kinds[ResourcesEarnedSinceSubscription] = CountChanges(game, 1);
    kinds[ResourcesSpentSinceSubscription] = CountChanges(game, -1);
    kinds[ResearchersUpgradedSinceSubscription] =
        CountEvents<ResearcherUpgradedEvent>([](const auto&, Id) { return 1; });
    // An id that names no resource matches no trade, rather than failing in the middle of one.
    kinds[TradesSinceSubscription] = CountEvents<TradeEvent>([](const auto& trade, Id id) {
        return trade.Resource == Resources::TryGet(id) ? trade.LevelsPurchased : 0;
    });
    kinds[ResearcherCardsEarnedSinceSubscription] =
        CountEvents<ResearchersAddedEvent>([](const auto& added, Id id) {
            return Matches(id, EnumName(added.ResearcherModel->Rarity)) ? added.QuantityWithoutMaxedAdjustment
                                                                        : 0;
        });
    kinds[GachaOpenedSinceSubscription] =
        CountEvents<GachaOpenedEvent>([](const auto& opened, Id id) { return Matches(id, opened.GachaId); });
    kinds[FreeGachaOpenedSinceSubscription] = CountEvents<FreeGachaOpenedEvent>(
        [](const auto& opened, Id id) { return Matches(ToLower(id), opened.GachaId); });
    kinds[ResearchersInCardStoreClaimedSinceSubscription] =
        CountEvents<ResearcherDailyDealPurchaseEvent>([](const auto& deal, Id id) {
            return Matches(id, EnumName(deal.Researcher->Rarity)) ? deal.Quantity : 0;
        });
    kinds[AirdropsClaimedSinceSubscription] = CountEvents<AirDropEvent>([](const auto& drop, Id id) {
        return drop.Result == AirDropEvent::EResult::Claimed && Matches(id, drop.ResourceId);
    });
    // Only the claim: counting an operation's unlocking and completion too would finish "three operations"
    // with the first one.
    kinds[SpecOpsClaimedSinceSubscription] = CountEvents<SpecOpsEvent>([](const auto& news, Id id) {
        return news.EventType == SpecOpsEvent::EEventType::Claimed &&
               Matches(id, EnumName(news.SpecOpsModel->SpecOpsType));
    });
}

} // namespace Tovrik
