/*
 * Keeps the player's slots filled with operations. Wire follows the rank until the unlock rank is
 * reached; UnlockSpecOps then fills the slots, attaches the monitors and starts the timer that
 * drives OnTick. A monitor reports completion, which raises the claim flag, and a claim frees the
 * slot for a later refill. Operations, countdown and flags live in the GameModel, while the
 * configuration, state and costs live here, so Wire has to run before anything that depends on
 * them.
 */
#include "events/specops/SpecOpsService.h"

#include "core/TimerService.h"
#include "model/GameModel.h"
#include "model/events/LiveEvents.h"
#include "model/events/SupremePass.h"
#include "model/progression/RankModel.h"
#include "progression/IConditionService.h"
#include "runtime/MessageBroker.h"
#include "runtime/Rounding.h"

#include <algorithm>

namespace Tovrik {
namespace {

constexpr int SECONDS_PER_HOUR = 3600;

} // namespace

SpecOpsService::SpecOpsService(
    std::shared_ptr<TimerService> timers, std::shared_ptr<IConditionService> conditions,
    std::shared_ptr<GameModel> gameModel, std::shared_ptr<ICommandHandler<BuildSpecOpsCommand>> build,
    std::shared_ptr<ICommandHandler<UpdateSpecOpsTypeSelectionWeightsCommand>> updateWeights,
    std::shared_ptr<ICommandHandler<ClaimSpecOpsCommand>> claim)
    : timers(std::move(timers)), conditions(std::move(conditions)), gameModel(std::move(gameModel)),
      build(std::move(build)), updateWeights(std::move(updateWeights)), claim(std::move(claim))
{}

// The configuration is stored first because OnRankChanged reads its ranks. The filter looks at the
// state on each rank change, so once unlocked, UnlockSpecOps is not run again and the timer is not
// subscribed twice.
void SpecOpsService::Wire(const SpecOpsSystemConfig& systemConfig)
{
    config = systemConfig;
    replaceCost.Set(config.ReplaceSpecOpsCost);
    gameModel->Rank.Where([this] { return state.Value() != SpecOpsState::Unlocked; })
        .Subscribe([this](const std::shared_ptr<RankModel>& rank) { OnRankChanged(rank->Rank); })
        .AddTo(lifetime);
    // Operations already completed get no monitor, so nothing else would raise the flag for those
    // in the list.
    UpdateClaimReadyFlag();
}

// The monitors are held by the operations and not by `lifetime`, so they have to be disposed one
// by one.
void SpecOpsService::Dispose()
{
    for (const auto& operation : gameModel->ActiveSpecOps)
        operation->ConditionMonitor.Dispose();
    lifetime.Dispose();
}

bool SpecOpsService::IsPassActive() const
{
    return gameModel->SupremePassModel->PurchaseState.Value() == ESupremePassPurchaseState::Active;
}

int SpecOpsService::MaxSpecOps() const
{
    const int extraSlots = IsPassActive() ? gameModel->SupremePassModel->NumExtraSpecOpsSlots.Value() : 0;
    return config.MaxActiveSpecOps + extraSlots;
}

// The list may be longer than the limit once the pass has lapsed. With 5 operations and a limit
// back at 3, no slot is free until the count falls to 2.
bool SpecOpsService::HasFreeSlot() const
{
    return gameModel->ActiveSpecOps.Count() < MaxSpecOps();
}

// The configured period is in seconds but the pass saves hours: 14400 with 1 hour saved gives
// 10800.
double SpecOpsService::SpecOpsUnlockTime() const
{
    const double hoursSaved = IsPassActive() ? gameModel->SupremePassModel->SpecOpsTimeReduction.Value() : 0;
    return config.SpecOpsUnlockTime - hoursSaved * SECONDS_PER_HOUR;
}

// With unfolding at rank 5 and unlocking at 10, rank 4 is Locked, 5 to 9 are Upcoming, and 10
// unlocks.
void SpecOpsService::OnRankChanged(int rank)
{
    if (rank >= config.SpecOpsUnlockRank)
        UnlockSpecOps();
    else
        state.Set(rank < config.SpecOpsUnfoldingRank ? SpecOpsState::Locked : SpecOpsState::Upcoming);
}

void SpecOpsService::UnlockSpecOps()
{
    state.Set(SpecOpsState::Unlocked);
    // The flag marks the first unlock. On later runs the slots and the countdown are left as they
    // were, so a restart gives no extra operations.
    if (gameModel->Flags.ValueOr(SpecOpsConstants::ENABLED_FLAG) == 0) {
        for (int slot = 0; slot < MaxSpecOps(); ++slot)
            BuildAndActivateNewSpecOps();
        gameModel->SpecOpsUnlockTimeRemaining.Set(SpecOpsUnlockTime());
        gameModel->Flags.Set(SpecOpsConstants::ENABLED_FLAG, 1);
    }
    // Wiring may complete an operation at once and so notify others, hence the loop over a copy of
    // the list. Operations just built already have a monitor and are skipped.
    for (const auto& operation : std::vector(gameModel->ActiveSpecOps.Items()))
        WireSpecOpsConditionMonitor(operation);

    // Comparing the previous state with the current one catches the purchase itself; a pass that
    // is already active here does not grant its perks again.
    gameModel->SupremePassModel->PurchaseState.Pairwise()
        .Where([](const Change<ESupremePassPurchaseState>& change) {
            return change.Current == ESupremePassPurchaseState::Active && change.Previous != change.Current;
        })
        .Subscribe([this] { OnPassPurchased(); })
        .AddTo(lifetime);
    timers->GetTimer(TimerService::Timer::Standard)
        .Subscribe([this](TimeSpan elapsed) { OnTick(static_cast<float>(elapsed.TotalSeconds())); })
        .AddTo(lifetime);
}

// The perks apply at once: the running wait is shortened too, and the new slots come filled.
void SpecOpsService::OnPassPurchased()
{
    const SupremePassDataModel& pass = *gameModel->SupremePassModel;
    // The saved hours are passed off as elapsed time. With 1 hour left and 2 saved, the countdown
    // goes to -3600, an operation is built if a slot is free, and the new, shorter period is
    // added.
    OnTick(static_cast<float>(pass.SpecOpsTimeReduction.Value()) * SECONDS_PER_HOUR);
    // Builds at most as many operations as the pass adds slots; other empty slots wait for the
    // countdown.
    for (int slots = pass.NumExtraSpecOpsSlots.Value(); slots > 0 && HasFreeSlot(); --slots)
        BuildAndActivateNewSpecOps();
}

// One call may cover several periods. With 600 left, a period of 3600 and 8000 elapsed, the
// countdown runs -7400, -3800, -200, 3400 and three operations are built, given three free slots.
// With one free slot it stops after the first and is held at 0, so the next slot to open is filled
// on the following tick.
void SpecOpsService::OnTick(float seconds)
{
    ReactiveProperty<double>& countdown = gameModel->SpecOpsUnlockTimeRemaining;
    if (countdown.Value() <= 0 && !HasFreeSlot())
        return;

    double remaining = countdown.Value() - seconds;
    while (remaining < 0 && HasFreeSlot()) {
        if (!BuildAndActivateNewSpecOps()) {
            // The slot stays empty until the next refill.
            remaining = SpecOpsUnlockTime();
            break;
        }
        remaining += SpecOpsUnlockTime();
    }
    countdown.Set(std::max(remaining, 0.0));
    // The price of skipping follows the countdown but never drops below 1.
    skipCost.Set(std::max(1, Saturate<int>(0.5 + countdown.Value() * config.SpecOpsNowCostMultiplier)));
}

bool SpecOpsService::BuildAndActivateNewSpecOps()
{
    return BuildAndActivateNewSpecOps(gameModel->ActiveSpecOps.Items());
}

// `activate` writes to a local through a reference and the result is read right after Handle, so
// the build handler has to call OnComplete before it returns. If it does not call it, the result
// is false.
bool SpecOpsService::BuildAndActivateNewSpecOps(std::vector<SpecOpsModelPtr> avoid)
{
    bool built = false;
    const auto activate = [this, &built](const SpecOpsModelPtr& operation, SpecOpsType type) {
        built = true;
        ActivateNewSpecOpsModel(operation, type);
    };
    build->Handle({.OnComplete = activate,
                   .CurrentRank = gameModel->Rank.Value()->Rank,
                   .SpecOpsTypeSelectionWeights = gameModel->SpecOpsTypeSelectionWeights,
                   .CurrentSpecOpsModels = std::move(avoid)});
    return built;
}

// The operation joins the list before it is monitored, so a condition that is already met
// completes an operation that is in place.
void SpecOpsService::ActivateNewSpecOpsModel(const SpecOpsModelPtr& operation, SpecOpsType type)
{
    gameModel->ActiveSpecOps.Add(operation);
    updateWeights->Handle({gameModel->SpecOpsTypeSelectionWeights, type});
    WireSpecOpsConditionMonitor(operation);
}

void SpecOpsService::DeactivateSpecOpsModel(const SpecOpsModelPtr& operation)
{
    gameModel->ActiveSpecOps.Remove(operation);
    operation->ConditionMonitor.Dispose();
}

// May be called again for the same operation: one that is completed or already monitored is left
// alone.
void SpecOpsService::WireSpecOpsConditionMonitor(const SpecOpsModelPtr& operation)
{
    if (operation->ConditionMonitor.IsActive() || operation->Completed.Value())
        return;
    // The operation owns its monitor, so the monitor must not own the operation.
    const std::weak_ptr<SpecOpsModel> watched = operation;
    // The completion callback uses this service and is therefore guarded by its lifetime; the
    // progress callback touches only the operation.
    operation->ConditionMonitor =
        conditions->MonitorConditionProgress(operation->CompletionConditionModel)
            .Subscribe(
                [watched](float progress) { SpecOpsModelPtr(watched)->Progress.Set(progress); },
                lifetime.Guard([this, watched] { OnSpecOpsConditionComplete(SpecOpsModelPtr(watched)); }));
}

void SpecOpsService::OnSpecOpsConditionComplete(const SpecOpsModelPtr& operation)
{
    operation->Completed.Set(true);
    gameModel->Flags.Set(SpecOpsConstants::CLAIM_READY_FLAG, 1);
    MessageBroker::Default()->Publish(SpecOpsEvent{operation, SpecOpsEvent::EEventType::Completed});
}

// Clearing needs a look at the whole list: of two completed operations, claiming one leaves the
// flag at 1. An empty list gives 0.
void SpecOpsService::UpdateClaimReadyFlag()
{
    const bool ready = std::ranges::any_of(
        gameModel->ActiveSpecOps, [](const auto& operation) { return operation->Completed.Value(); });
    gameModel->Flags.Set(SpecOpsConstants::CLAIM_READY_FLAG, ready ? 1 : 0);
}

void SpecOpsService::ClaimSpecOps(SpecOpsModelPtr operation)
{
    claim->Handle({std::move(operation), [this](const SpecOpsModelPtr& claimed) {
                       // Removal comes first, or the claimed operation would still count as ready.
                       DeactivateSpecOpsModel(claimed);
                       UpdateClaimReadyFlag();
                   }});
}

void SpecOpsService::RefreshSpecOps(SpecOpsModelPtr operation)
{
    // Copied before the removal, so that the replacement differs from the replaced operation too.
    // The countdown is not touched, and if nothing can be built the slot is left to OnTick.
    std::vector<SpecOpsModelPtr> before = gameModel->ActiveSpecOps.Items();
    DeactivateSpecOpsModel(operation);
    BuildAndActivateNewSpecOps(std::move(before));
}

// Builds nothing itself. The next tick takes the countdown below 0 and fills a free slot.
void SpecOpsService::SkipTimeRemaining()
{
    gameModel->SpecOpsUnlockTimeRemaining.Set(0);
}

} // namespace Tovrik
