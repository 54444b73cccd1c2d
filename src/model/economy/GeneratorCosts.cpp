#include "model/economy/GeneratorCosts.h"

#include "model/economy/ResourceModel.h"
#include "runtime/Errors.h"
#include "runtime/Format.h"

#include <algorithm>

namespace Tovrik {

namespace {

double Checked(double discount)
{
    if (!(discount > 0))
        throw std::invalid_argument("Discount must be greater than 0.");
    return discount;
}

std::string IdOf(const std::shared_ptr<ResourceModel>& resource)
{
    return resource ? resource->Id : "";
}

} // namespace

CostModel::CostModel(std::shared_ptr<ResourceModel> resource, double baseCost)
    : Resource(std::move(resource)), baseCost(baseCost)
{}

double CostModel::DiscountedCost() const
{
    return std::max(1.0, baseCost / discountMultiplier);
}

void CostModel::AddDiscount(double discount)
{
    discountMultiplier *= Checked(discount);
}

void CostModel::RemoveDiscount(double discount)
{
    discountMultiplier /= Checked(discount);
}

std::string CostModel::ToString() const
{
    return Format("CostModel Resource=[{0}] DiscountedCost=[{1}]", IdOf(Resource), DiscountedCost());
}

void GeneratorCostCollection::Add(CostModel cost)
{
    if (ContainsResource(cost.Resource))
        throw std::invalid_argument("The price already has a cost in [" + IdOf(cost.Resource) + "].");
    costs.push_back(std::move(cost));
}

bool GeneratorCostCollection::Remove(const CostModel& cost)
{
    const auto found = std::ranges::find(costs, cost.Resource, &CostModel::Resource);
    if (found == costs.end())
        return false;
    costs.erase(found);
    return true;
}

bool GeneratorCostCollection::ContainsResource(const std::shared_ptr<ResourceModel>& resource) const
{
    return std::ranges::find(costs, resource, &CostModel::Resource) != costs.end();
}

CostModel& GeneratorCostCollection::GetByResource(const std::shared_ptr<ResourceModel>& resource)
{
    const auto found = std::ranges::find(costs, resource, &CostModel::Resource);
    if (found == costs.end())
        throw KeyNotFoundError("The price has no cost in [" + IdOf(resource) + "].");
    return *found;
}

void GeneratorCostCollection::AddDiscounts(std::span<const ResourceDiscount> discounts)
{
    for (const auto& [resource, discount] : discounts)
        if (ContainsResource(resource))
            GetByResource(resource).AddDiscount(discount);
}

void GeneratorCostCollection::RemoveDiscounts(std::span<const ResourceDiscount> discounts)
{
    for (const auto& [resource, discount] : discounts)
        if (ContainsResource(resource))
            GetByResource(resource).RemoveDiscount(discount);
}

} // namespace Tovrik
