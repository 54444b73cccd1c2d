#pragma once

#include "runtime/ReactiveProperty.h"

#include <memory>

namespace Tovrik {

struct SpecOpsModel;

/// `Unavailable` in an event game; in the evergreen game the others follow from the rank.
enum class SpecOpsState { Unavailable, Locked, Upcoming, Unlocked };

/// Runs the special operations of the evergreen game. They live in the game model's `ActiveSpecOps`.
class ISpecOpsService {
public:
    virtual ~ISpecOpsService() = default;

    /// The number of slots, with those of an active season pass.
    virtual int MaxSpecOps() const = 0;
    virtual int SpecOpsUnlockRank() const = 0;
    /// Both in gold.
    virtual const ReactiveProperty<int>& ReplaceSpecOpsCost() const = 0;
    virtual const ReactiveProperty<int>& SkipSpecOpsCooldownTimerCost() const = 0;
    virtual const ReactiveProperty<Tovrik::SpecOpsState>& SpecOpsState() const = 0;

    /// Pays the operation and frees its slot. Whether it is completed is the caller's concern.
    virtual void ClaimSpecOps(std::shared_ptr<SpecOpsModel> operation) = 0;
    /// Swaps the operation for a new one. The caller has taken the price.
    virtual void RefreshSpecOps(std::shared_ptr<SpecOpsModel> operation) = 0;
    /// Ends the wait for the next operation. The caller has taken the price.
    virtual void SkipTimeRemaining() = 0;
    /// Follows the operation's condition until it is met. Does nothing if that is already under way or done.
    virtual void WireSpecOpsConditionMonitor(const std::shared_ptr<SpecOpsModel>& operation) = 0;
};

} // namespace Tovrik
