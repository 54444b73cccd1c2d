#pragma once

#include "model/economy/BuyModifier.h"

#include <memory>
#include <string>

namespace Tovrik {

class GeneratorModel;
struct IndustryModel;
struct ResourceModel;

/// A generator finished cycles during one tick. Ordinary and critical cycles are announced apart.
struct GeneratorCompleteEvent {
    std::shared_ptr<GeneratorModel> Generator;
    int Qty = 0;
    double TotalYield = 0;
    bool CriticalHit = false;

    std::string ToString() const;
};

/// A critical hit slow enough to show. `Generator` is the one that was produced, null for plain produce.
struct GeneratorCritDisplay {
    std::shared_ptr<GeneratorModel> Generator;
};

struct GeneratorObjectiveClaimedEvent {
    std::string IndustryId;
    std::string GeneratorId;
    double Science = 0;
};

/// A generator opened during play. One whose condition already holds at the start opens silently.
struct GeneratorUnlockEvent {
    std::shared_ptr<GeneratorModel> Generator;
    bool FirstTime = false;
};

struct GeneratorBuyEvent {
    std::shared_ptr<GeneratorModel> Generator;
    double Qty = 0;
    /// The purchase went through the confirmation.
    bool Dangerous = false;
};

struct IndustryUnlockedEvent {
    std::shared_ptr<IndustryModel> Industry;
};

struct TradeEvent {
    std::shared_ptr<ResourceModel> Resource;
    int NewLevel = 0;
    int LevelsPurchased = 0;
};

enum class PromotionState { None, Ignored, Accepted };

/// A promotion has closed; or, with `None` and no id, none was due.
struct PromotionClosed {
    Tovrik::PromotionState PromotionState = Tovrik::PromotionState::None;
    std::string PromotionId;
};

/// Travels on the replay broker.
struct BuyModifierChangedEvent {
    BuyModifier Modifier;
};

} // namespace Tovrik
