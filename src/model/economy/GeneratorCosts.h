#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tovrik {

struct ResourceModel;

/// One line of a generator's price. Discounts are divisors, and no discount takes a cost below one unit.
class CostModel {
public:
    explicit CostModel(std::shared_ptr<ResourceModel> resource = nullptr, double baseCost = 0);

    std::shared_ptr<ResourceModel> Resource;

    /// The price actually charged for one unit.
    double DiscountedCost() const;
    double BaseCost() const { return baseCost; }
    void SetBaseCost(double value) { baseCost = value; }
    double DiscountMultiplier() const { return discountMultiplier; }

    /// Both throw `std::invalid_argument` unless the discount is above 0.
    void AddDiscount(double discount);
    void RemoveDiscount(double discount);

    std::string ToString() const;

private:
    double baseCost;
    double discountMultiplier = 1;
};

struct ResourceDiscount {
    std::shared_ptr<ResourceModel> Resource;
    double Discount = 1;
};

/// The price of one unit of a generator: a line for each resource, in the order of the balance.
class GeneratorCostCollection {
public:
    auto begin() const { return costs.begin(); }
    auto end() const { return costs.end(); }
    int Count() const { return static_cast<int>(costs.size()); }
    const CostModel& operator[](int index) const { return costs.at(index); }

    /// Throws `std::invalid_argument` for a second cost in the same resource.
    void Add(CostModel cost);
    bool Remove(const CostModel& cost);

    bool ContainsResource(const std::shared_ptr<ResourceModel>& resource) const;
    /// Throws `KeyNotFoundError` for a resource that the generator does not cost.
    CostModel& GetByResource(const std::shared_ptr<ResourceModel>& resource);

    /// Discounts in resources that the generator does not cost are skipped.
    void AddDiscounts(std::span<const ResourceDiscount> discounts);
    void RemoveDiscounts(std::span<const ResourceDiscount> discounts);

private:
    std::vector<CostModel> costs;
};

} // namespace Tovrik
