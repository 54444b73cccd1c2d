/*
 * Keeps the process-wide registry of resources behind the static `Resources` functions, and gives
 * a resource its texts and sort order. Lookups and additions go through one `Registry`, which
 * holds the same shared instances in a list and two maps. Registering a new id hands out the next
 * order number, so the sequence of additions matters.
 */
#include "model/economy/ResourceModel.h"

#include "core/KeyComparison.h"
#include "core/NumberFormat.h"
#include "model/Translate.h"
#include "runtime/Errors.h"

namespace Tovrik {

namespace {

struct Registry {
    // A cleared registry is constructed anew, so it too starts with `None` at order 0.
    Registry() { Add(Resources::None()); }

    void Add(std::shared_ptr<ResourceModel> resource)
    {
        // An unknown id gets a null entry here, which is how a new resource is told from a
        // replacement.
        auto& registered = ById[resource->Id];
        if (registered) {
            resource->Order = registered->Order;
            // Must come before the assignment below, which overwrites the old pointer. The
            // replacement goes to the end of the list but keeps its order number.
            std::erase(List, registered);
        } else {
            resource->Order = NextOrder++;
        }
        registered = resource;
        if (!resource->CurrencyCode.empty())
            ByCurrency[resource->CurrencyCode] = resource;
        List.push_back(std::move(resource));
    }

    std::vector<std::shared_ptr<ResourceModel>> List;
    KeyedMap<std::string, std::shared_ptr<ResourceModel>> ById{KeyComparison::IgnoreCase};
    KeyedMap<std::string, std::shared_ptr<ResourceModel>> ByCurrency{KeyComparison::IgnoreCase};
    int NextOrder = 0;
};

Registry& TheRegistry()
{
    // Built on first use. The constructor calls `Resources::None()`, which must not call back into
    // this function while the static is being initialised.
    static Registry registry;
    return registry;
}

} // namespace

std::string ResourceModel::ShortDescription() const
{
    return Translate("resource." + Id + ".shortdesc");
}

std::string ResourceModel::LongDescription() const
{
    return Translate("resource." + Id + ".longdesc");
}

std::string ResourceModel::QuantityString(double amount) const
{
    return CurrencyString(amount) + " " + ToString(amount);
}

int ResourceModel::CompareTo(const ResourceModel* other) const
{
    // Gives 1, 0 or -1: order 2 against 5 is 0 - 1 = -1.
    return other ? (Order > other->Order) - (Order < other->Order) : -1;
}

const std::shared_ptr<ResourceModel>& Resources::None()
{
    static const auto none = std::make_shared<ResourceModel>(ResourceModel{.Id = "None"});
    return none;
}

const std::vector<std::shared_ptr<ResourceModel>>& Resources::ResourceList()
{
    return TheRegistry().List;
}

std::shared_ptr<ResourceModel> Resources::Get(const std::string& id)
{
    if (id.empty())
        return None();
    if (auto resource = TryGet(id))
        return resource;
    throw KeyNotFoundError("Unable to find resource key [" + id + "]");
}

std::shared_ptr<ResourceModel> Resources::TryGet(const std::string& id)
{
    const auto& byId = TheRegistry().ById;
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

std::shared_ptr<ResourceModel> Resources::GetOrAdd(const std::string& id)
{
    if (!id.empty() && !TryGet(id))
        Add(std::make_shared<ResourceModel>(ResourceModel{.Id = id}));
    return Get(id);
}

std::shared_ptr<ResourceModel> Resources::GetByCurrency(const std::string& currencyCode)
{
    const auto& byCurrency = TheRegistry().ByCurrency;
    const auto found = byCurrency.find(currencyCode);
    return found == byCurrency.end() ? None() : found->second;
}

void Resources::Add(std::shared_ptr<ResourceModel> resource)
{
    TheRegistry().Add(std::move(resource));
}

void Resources::Clear()
{
    // A reference from `ResourceList` stays valid but then shows the new list, holding just
    // `None`.
    TheRegistry() = Registry();
}

} // namespace Tovrik
