/*
 * Holds what the card of a slot displays, be it a running operation or the wait for the next one,
 * along with the actions behind its buttons. Reactive properties carry values to a bound view,
 * while the plain members of the operation's card change without a signal when Init runs. Both
 * types send their paid actions through the same purchase offer command.
 */
#pragma once

#include "core/extensions/Countdown.h"
#include "events/specops/SpecOpsPurchaseViewModel.h"
#include "model/events/SpecOpsCommands.h"
#include "ui/theme/ThemeAssets.h"

namespace Tovrik {

class GachaService;
class IconService;
class ISpecOpsService;
class LteCollection;

/// What the card of one operation shows, and its two actions.
class ActiveSpecOpsViewModel {
public:
    ActiveSpecOpsViewModel(std::shared_ptr<ISpecOpsService> specOps,
                           std::shared_ptr<ICommandHandler<CreateSpecOpsPurchaseModalCommand>> offer,
                           std::shared_ptr<GachaService> capsules, std::shared_ptr<IconService> icons,
                           std::shared_ptr<GameModel> gameModel, std::shared_ptr<LteCollection> schedule);

    /// May be called again, with another operation.
    void Init(SpecOpsModelPtr shown);
    void Claim() const;
    /// Offers to replace the operation.
    void Refresh() const;

    // A view has to read the plain members again after each Init.
    std::string SpecOpName;
    std::string RewardValue;
    TextColorPtr RewardValueColor;
    std::shared_ptr<Sprite> RewardIcon;
    /// For cards only.
    TriColorPtr RewardTriColor;
    std::string PointsValue;
    std::shared_ptr<Sprite> PointsIcon;
    ReactiveProperty<std::string> ConditionDescription;
    ReactiveProperty<std::string> ConditionProgressText;
    // The finished share of the condition, where 1 is the whole threshold.
    ReactiveProperty<float> ConditionProgressValue;
    ReactiveProperty<bool> ConditionComplete;
    // Follows the season pass model, not the operation.
    ReactiveProperty<bool> IsFreeRefreshAvailable;

private:
    std::string Describe(const ConditionModel& condition) const;

    std::shared_ptr<ISpecOpsService> specOps;
    std::shared_ptr<ICommandHandler<CreateSpecOpsPurchaseModalCommand>> offer;
    std::shared_ptr<GachaService> capsules;
    std::shared_ptr<IconService> icons;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<LteCollection> schedule;
    // Null until Init.
    SpecOpsModelPtr operation;
    // Declared last and so destroyed first, ahead of the properties its subscriptions write to.
    Lifetime lifetime;
};

/// The card of a free slot: the wait for the next operation, and the price of skipping it.
class CooldownSpecOpsViewModel {
public:
    static constexpr const char* SKIP_TIMER_HEADER = "skip.specops.timer.header";
    static constexpr const char* SKIP_TIMER_BODY = "skip.specops.timer.body";

    CooldownSpecOpsViewModel(std::shared_ptr<ISpecOpsService> specOps,
                             std::shared_ptr<ICommandHandler<CreateSpecOpsPurchaseModalCommand>> offer,
                             std::shared_ptr<GameModel> gameModel);

    // Opens the offer; the wait is skipped by its success action.
    void SkipSpecOps() const;

    ReactiveProperty<std::string> TimeRemaining;
    // Gold in plain digits, without grouping: 1500 reads "1500".
    ReactiveProperty<std::string> Cost;

private:
    std::shared_ptr<ISpecOpsService> specOps;
    std::shared_ptr<ICommandHandler<CreateSpecOpsPurchaseModalCommand>> offer;
    Countdown countdown;
    // Last for the same reason as in the card above: its handlers use the countdown and both
    // texts.
    Lifetime lifetime;
};

} // namespace Tovrik
