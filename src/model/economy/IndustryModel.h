#pragma once

#include "model/economy/GeneratorModel.h"

namespace Tovrik {

/// One production chain: a primary resource and the generators that lead down to it. An industry with an
/// unlock cost is bought open once, and stays open through rank-ups.
struct IndustryModel {
    /// In lower case, also the key of its name.
    std::string Id;
    int SortingOrder = 0;
    /// Empty when the industry needs no purchase.
    std::string UnlockCostResourceId;
    double UnlockCostResourceQty = 0;
    std::vector<std::shared_ptr<ConditionModel>> VisibleConditions;
    std::vector<std::shared_ptr<ConditionModel>> InteractableConditions;
    /// What its first generator produces.
    std::shared_ptr<ResourceModel> PrimaryResource;
    ReactiveProperty<UnlockState> UnlockedState;
    /// Its tab can be used. Not saved: the conditions decide it at every start.
    ReactiveProperty<bool> Interactive;
    /// The primary resource, then each generator's own.
    std::vector<std::shared_ptr<ResourceModel>> Resources;
    GeneratorCollection Generators;

    std::string ToString() const { return "IndustryModel Id=[" + Id + "]"; }
};

class IndustryCollection final : public MappedCollection<std::string, std::shared_ptr<IndustryModel>> {
public:
    IndustryCollection() : MappedCollection(KeyComparison::IgnoreCase) {}

    std::string GetKey(const std::shared_ptr<IndustryModel>& industry) const override { return industry->Id; }
};

} // namespace Tovrik
