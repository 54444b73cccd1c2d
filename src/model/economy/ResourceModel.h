#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

/// Something the player holds an amount of: a currency, an industry's produce, or the units of a
/// generator. Resources are told apart by identity, so always use the instance the registry gives.
struct ResourceModel {
    std::string Id;
    /// Position in the registry, which follows the balance. Lists of resources sort by it.
    int Order = 0;
    std::string Singular;
    std::string Plural;
    /// Empty for ordinary resources.
    std::string CurrencyCode;
    double StartingQty = 0;
    /// A rank-up resets the amount.
    bool Resettable = false;
    /// The amount lives in the shared save, so the evergreen game and events spend the same stock.
    bool SharedData = false;

    std::string ShortDescription() const;
    std::string LongDescription() const;
    const std::string& ToString() const { return Id; }
    /// The name that goes with this amount: singular for exactly one, else plural.
    const std::string& ToString(double amount) const { return amount == 1.0 ? Singular : Plural; }
    std::string QuantityString(double amount) const;
    /// Compares by `Order`; any resource comes before a missing one.
    int CompareTo(const ResourceModel* other) const;
};

/// The process-wide registry of the loaded balance's resources, by id and by currency code, both
/// ignoring case. Each balance load clears it; a parked game keeps its own resources alive.
class Resources {
public:
    Resources() = delete;

    /// Stands for no resource. It is always registered, first, with order 0.
    static const std::shared_ptr<ResourceModel>& None();
    static const std::vector<std::shared_ptr<ResourceModel>>& ResourceList();

    /// `None` for an empty id; throws `KeyNotFoundError` for an unknown one.
    static std::shared_ptr<ResourceModel> Get(const std::string& id);
    /// Null for an unknown id.
    static std::shared_ptr<ResourceModel> TryGet(const std::string& id);
    /// Like `Get`, but registers a bare resource for an unknown id.
    static std::shared_ptr<ResourceModel> GetOrAdd(const std::string& id);
    /// `None` for an unknown code.
    static std::shared_ptr<ResourceModel> GetByCurrency(const std::string& currencyCode);

    /// A resource with an id already registered replaces the earlier one and takes over its order.
    static void Add(std::shared_ptr<ResourceModel> resource);
    static void Clear();
};

/// Ids of the resources that every balance has.
struct ResourceConstants {
    static constexpr const char* GOLD_ID = "gold";
    static constexpr const char* TROPHY = "trophy";
    static constexpr const char* SPECOPS_RESOURCE_ID = "specops_point";
    static constexpr const char* SCIENTIST = "scientist";
};

} // namespace Tovrik
