#include "backend/Allowance.h"

#include <algorithm>
#include <stdexcept>

namespace Tovrik::Backend {

Allowance::Allowance(Rate rate) : rate(rate)
{
    if (!rate.Holdable())
        throw std::invalid_argument(
            "A budget whose burst takes this long to be whole again cannot be counted");
}

bool Allowance::Take(const std::string& address, std::int64_t now)
{
    if (!rate.Bounds())
        return true;
    const std::int64_t interval = rate.Interval.count();

    const std::scoped_lock lock(mutex);
    // Swept only when it has doubled since the last sweep, so that many addresses whose budgets are all
    // still spent cost each take a look at a few entries rather than at all of them.
    if (wholeAt.size() >= sweepAt) {
        std::erase_if(wholeAt, [now](const auto& known) { return known.second <= now; });
        sweepAt = std::max(SWEEP_AT, 2 * wholeAt.size());
    }
    const auto known = wholeAt.find(address);
    // Each thing taken moves the time at which the budget is whole one interval later; the budget is
    // spent while that time would be more than `Burst` intervals away, which a holdable rate keeps within
    // what the times can hold.
    const std::int64_t from = known == wholeAt.end() ? now : std::max(known->second, now);
    if (from - now > static_cast<std::int64_t>(rate.Burst - 1) * interval)
        return false;
    wholeAt[address] = from + interval;
    return true;
}

void Allowance::GiveBack(const std::string& address)
{
    const std::scoped_lock lock(mutex);
    if (const auto known = wholeAt.find(address); known != wholeAt.end())
        known->second -= rate.Interval.count();
}

Ledger::~Ledger()
{
    for (const auto& [allowance, address] : taken)
        allowance->GiveBack(address);
}

bool Ledger::Take(Allowance& allowance, const std::string& address, std::int64_t now)
{
    if (!allowance.Take(address, now))
        return false;
    taken.emplace_back(&allowance, address);
    return true;
}

} // namespace Tovrik::Backend
