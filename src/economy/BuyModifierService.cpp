/*
 * Steps the buy choice through the offered list and announces where it lands. GameModel holds the
 * index, while this class holds the list and the modifier found at that index. NextModifier and a
 * change of the one-percent setting both end in UpdateModifier, which is the one place that
 * publishes. WireData has to supply the list before either is of use.
 */
#include "economy/BuyModifierService.h"

#include "core/ReplayBroker.h"
#include "model/GameModel.h"
#include "model/economy/EconomyEvents.h"

namespace Tovrik {
namespace {

/// Spares the player the tutorial on a button that they have already found.
constexpr const char* MODIFIER_USED_FLAG = "FTUE_BuyModifierUsed";

} // namespace

BuyModifierService::BuyModifierService(std::shared_ptr<GameModel> model) : model(std::move(model)) {}

void BuyModifierService::WireData(std::vector<BuyModifier> offered, int toggleableIndex)
{
    // The list and index are stored before subscribing, because the callback reads both.
    modifiers = std::move(offered);
    toggleableModifierIndex = toggleableIndex;
    model->BuyOnePercent.Subscribe([this] { UpdateModifier(); }).AddTo(lifetime);
}

void BuyModifierService::NextModifier()
{
    if (modifiers.empty())
        return;
    if (!model->Flags.ContainsKey(MODIFIER_USED_FLAG))
        model->Flags.Set(MODIFIER_USED_FLAG, 1);
    model->BuyModifierIndex.Set(model->BuyModifierIndex.Value() + 1);
    UpdateModifier();
}

void BuyModifierService::UpdateModifier()
{
    // With four modifiers, toggleable index 2 and the setting off, a step from 1 reaches 2 and is
    // sent on to 3. The next step makes 4, which the remainder below wraps to 0.
    if (!model->BuyOnePercent.Value() && model->BuyModifierIndex.Value() == toggleableModifierIndex)
        return NextModifier();
    model->BuyModifierIndex.Set(model->BuyModifierIndex.Value() % static_cast<int>(modifiers.size()));
    const BuyModifier modifier = modifiers.at(model->BuyModifierIndex.Value());
    currentModifier.Set(modifier);
    ReplayBroker::Default()->Publish(BuyModifierChangedEvent{modifier});
}

} // namespace Tovrik
