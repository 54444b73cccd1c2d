#pragma once

#include "core/OrderedMap.h"
#include "model/economy/ResourceModel.h"
#include "runtime/ReactiveProperty.h"

namespace Tovrik {

/// The amount of one resource that the player holds.
class ResourceOnHandQuantity final : public ReactiveProperty<double> {
public:
    using ReactiveProperty::ReactiveProperty;

    void Add(double amount) { Set(Value() + amount); }
    void Subtract(double amount) { Set(Value() - amount); }
};

/// What the player holds of every resource in one game, in the order of the registry.
class ResourceOnHandMap final
    : public OrderedMap<std::shared_ptr<ResourceModel>, std::shared_ptr<ResourceOnHandQuantity>> {
public:
    /// The amount of the resource that the registry has under this id. That is the active game's: a
    /// parked game's resources are no longer registered.
    const std::shared_ptr<ResourceOnHandQuantity>& ById(const std::string& id) const
    {
        return At(Resources::Get(id));
    }
};

} // namespace Tovrik
