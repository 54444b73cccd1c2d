/*
 * Hands out well-known resources from a cache of its own and registers the instance with
 * `Resources` on each request. Most of the named functions go through `Known`, which sets the
 * fixed order and the reset flag again every time. The cache is separate from the registry, so the
 * same instances come back after `Resources::Clear`.
 */
#include "model/economy/ResourceUtility.h"

#include "core/KeyComparison.h"

namespace Tovrik::ResourceUtility {
namespace {

/// Currencies outlast a rank-up; everything else is reset.
std::shared_ptr<ResourceModel> Known(const std::string& id, int order, const std::string& currencyCode = "")
{
    auto resource = Get(id);
    // Has to follow `Get`, because registering assigns an order that this fixed one replaces.
    resource->Order = order;
    resource->Resettable = currencyCode.empty();
    if (!currencyCode.empty())
        resource->CurrencyCode = currencyCode;
    return resource;
}

} // namespace

std::shared_ptr<ResourceModel> Get(const std::string& id)
{
    static KeyedMap<std::string, std::shared_ptr<ResourceModel>> cache(KeyComparison::IgnoreCase);
    // A reference into the cache, so the assignment below fills the entry. The first spelling
    // asked for becomes the `Id`: after "gold", "Gold" returns that same instance.
    auto& resource = cache[id];
    if (!resource)
        resource = std::make_shared<ResourceModel>(ResourceModel{.Id = id});
    Resources::Add(resource);
    return resource;
}

std::shared_ptr<ResourceModel> None()
{
    return Get("none");
}

std::shared_ptr<ResourceModel> Potato()
{
    return Known("potato", 1);
}

std::shared_ptr<ResourceModel> Farmer()
{
    return Known("farmer", 2);
}

std::shared_ptr<ResourceModel> Colony()
{
    return Known("colony", 3);
}

std::shared_ptr<ResourceModel> Plantation()
{
    return Known("plantation", 4);
}

std::shared_ptr<ResourceModel> Medicine()
{
    return Known("medicine", 5);
}

std::shared_ptr<ResourceModel> Ambulance()
{
    return Known("ambulance", 6);
}

std::shared_ptr<ResourceModel> Land()
{
    return Known("land", 7);
}

std::shared_ptr<ResourceModel> Worker()
{
    return Known("worker", 8);
}

std::shared_ptr<ResourceModel> Weapon()
{
    return Known("weapon", 9);
}

std::shared_ptr<ResourceModel> Scientist()
{
    return Known(ResourceConstants::SCIENTIST, 10, "SC");
}

std::shared_ptr<ResourceModel> Gold()
{
    return Known(ResourceConstants::GOLD_ID, 11, "GO");
}

std::shared_ptr<ResourceModel> ComradePerSecond()
{
    return Known("comradegenerator", 12);
}

} // namespace Tovrik::ResourceUtility
