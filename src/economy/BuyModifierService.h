#pragma once

#include "model/economy/BuyModifier.h"
#include "runtime/ReactiveProperty.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tovrik {

class GameModel;

/// Holds the player's one choice of how much each buy button buys. Every change is also announced as a
/// `BuyModifierChangedEvent` on the replay broker, so a row that is wired later still learns of it.
class BuyModifierService {
public:
    explicit BuyModifierService(std::shared_ptr<GameModel> model);

    /// Empty until wired.
    const ReactiveProperty<std::optional<BuyModifier>>& CurrentModifier() const { return currentModifier; }

    /// The modifier at `toggleableIndex` is offered only while the one-percent setting is on.
    void WireData(std::vector<BuyModifier> modifiers, int toggleableIndex);
    void NextModifier();
    void Dispose() { lifetime.Dispose(); }

private:
    void UpdateModifier();

    std::shared_ptr<GameModel> model;
    ReactiveProperty<std::optional<BuyModifier>> currentModifier;
    std::vector<BuyModifier> modifiers;
    int toggleableModifierIndex = 0;
    Lifetime lifetime;
};

} // namespace Tovrik
