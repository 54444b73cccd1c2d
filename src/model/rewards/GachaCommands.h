#pragma once

#include "engine/Handle.h"
#include "runtime/Callback.h"

#include <memory>
#include <string>

namespace Tovrik {

class BalanceModel;
class SceneObject;
struct ThemedTextColor;
struct ThemedTriColor;

/// The edge of a speech bubble from which it points at what it describes.
enum class EInfoPointPosition { None, Top, TopRight, Bottom, BottomLeft };

/// Opens a bubble that lists what a capsule can hold. Nothing happens while another is open.
struct ShowGachaRewardInfoCommand {
    std::string GachaId;
    /// Whose loot table to show.
    std::shared_ptr<Tovrik::BalanceModel> BalanceModel;
    /// The bubble hangs on this.
    Handle<SceneObject> ParentTransform;
    /// Otherwise the science is the table's plain range.
    bool IsModifiedByRank = false;
    /// Null leaves the bubble its own colours.
    std::shared_ptr<const ThemedTextColor> TextColor;
    std::shared_ptr<const ThemedTriColor> RootTriColor;
    bool GetForEvergreen = false;
    EInfoPointPosition PointPosition = EInfoPointPosition::None;
    Callback<void()> OnClosedHandler;
};

} // namespace Tovrik
