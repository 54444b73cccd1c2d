#pragma once

#include "core/OrderedMap.h"
#include "model/events/SpecOpsModel.h"
#include "runtime/Callback.h"

#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

using SpecOpsModelPtr = std::shared_ptr<SpecOpsModel>;
using SpecOpsTypeWeights = OrderedMap<SpecOpsType, int>;

namespace SpecOpsConstants {

/// The game flag for the first unlock, which fills the slots.
inline constexpr const char* ENABLED_FLAG = "SpecOpsEnabled";
/// The game flag for an operation that waits to be claimed.
inline constexpr const char* CLAIM_READY_FLAG = "SpecOpsClaimReady";
inline constexpr const char* NEW_BADGE_TOKEN = "store.bubblebutton.newcards";
inline constexpr const char* CLAIM_BADGE_TOKEN = "lte.badge.claim";
inline constexpr const char* WINDOW_TEMPLATE = "Prefabs/Windows/SpecOpsWindow";

} // namespace SpecOpsConstants

/// Draws a new operation: its type, then its task, then its reward.
struct BuildSpecOpsCommand {
    /// Not called when the balance has nothing left to offer.
    Callback<void(const SpecOpsModelPtr&, SpecOpsType)> OnComplete;
    int CurrentRank = 0;
    const SpecOpsTypeWeights& SpecOpsTypeSelectionWeights;
    /// The new operation shares both type and condition id with none of these.
    std::vector<SpecOpsModelPtr> CurrentSpecOpsModels;
};

/// Draws a main reward. Its handler returns the balance's row, or null when none fits.
struct BuildSpecOpsRewardCommand {
    Tovrik::SpecOpsRewardSize SpecOpsRewardSize = Tovrik::SpecOpsRewardSize::None;
    int Rank = 0;
};

/// Builds the operation that an event's chain names. Its handler returns null when the balance cannot.
struct BuildLteProgressSpecOpsCommand {
    int SpecOpId = 0;
    int Rank = 0;
};

/// Makes the type just drawn the least likely, and every other type more likely.
struct UpdateSpecOpsTypeSelectionWeightsCommand {
    SpecOpsTypeWeights& SpecOpsTypeSelectionWeights;
    SpecOpsType SelectedSpecOpsType = SpecOpsType::None;
};

/// Pays and celebrates an operation's reward and points.
struct ClaimSpecOpsCommand {
    SpecOpsModelPtr SpecOpsModel;
    /// Called after the payment and before the claim is announced.
    Callback<void(const SpecOpsModelPtr&)> OnComplete;
};

/// The tabs of the operations window.
enum class SpecOpsTarget { SpecOps, Rewards };

struct ShowSpecOpsCommand {
    SpecOpsTarget Target = SpecOpsTarget::SpecOps;
};

} // namespace Tovrik
