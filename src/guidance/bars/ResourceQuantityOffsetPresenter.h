#pragma once

#include "engine/widgets/Label.h"
#include "runtime/ReactiveProperty.h"

#include <list>
#include <string>

namespace Tovrik {

/// A counter of one resource, on the label of its object. It can hold back part of the amount and let that
/// flow in later, so that the number rises just as an animation arrives.
class ResourceQuantityOffsetPresenter final : public Component {
public:
    static constexpr float TIME_TO_COMPLETE_ANIMATION = 1;

    void SetResource(const std::string& resourceId, const Observable<double>& amountOnHand);

    /// Every counter of the resource shows this much less, until `ConsumeOffsets` drains what they hold.
    static void ApplyOffset(const std::string& resourceId, double amount);
    static void ConsumeOffsets(const std::string& resourceId);

private:
    void Consume();
    void UpdateOffset();

    double pendingOffsets = 0;
    /// What is left of each running drain.
    std::list<double> draining;
    ReactiveProperty<double> offsetAmount;
    Ref<Label> text{this};
};

} // namespace Tovrik
