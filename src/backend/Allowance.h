#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tovrik::Backend {

/// How many of something that the server keeps one address may have it make: `Burst` at once, and one more
/// each `Interval` after that. A zero burst or interval bounds nothing.
struct Rate {
    /// The longest that a budget may take to be whole again, `Burst` intervals, so that the times counted
    /// stay within what milliseconds since 1970 can hold for millions of years to come.
    static constexpr std::int64_t LONGEST_MILLISECONDS = std::int64_t{1} << 62;

    std::size_t Burst = 0;
    std::chrono::milliseconds Interval{0};

    bool Bounds() const { return Burst > 0 && Interval.count() > 0; }
    /// Whether a budget of it can be counted: no negative interval, and no more than the longest.
    bool Holdable() const
    {
        return Interval.count() >= 0 &&
               (!Bounds() || Burst <= static_cast<std::uint64_t>(LONGEST_MILLISECONDS / Interval.count()));
    }
};

/// The budgets of every address for one kind of thing, kept in memory only, so that they start whole again
/// with the server. Safe to use from several threads.
class Allowance {
public:
    /// Throws std::invalid_argument for a rate that is not `Holdable`.
    explicit Allowance(Rate rate);

    /// Takes one from the budget of `address` at `now` (milliseconds since 1970); false, taking nothing,
    /// when it is spent.
    bool Take(const std::string& address, std::int64_t now);
    /// Gives back one that `Take` took from the budget of `address`.
    void GiveBack(const std::string& address);

private:
    /// The addresses whose budgets are whole again are forgotten when at least this many are known, and
    /// twice as many as after the last time.
    static constexpr std::size_t SWEEP_AT = 1024;

    const Rate rate;
    std::mutex mutex;
    /// When the budget of each address will be whole again.
    std::unordered_map<std::string, std::int64_t> wholeAt;
    std::size_t sweepAt = SWEEP_AT;
};

/// What one call has taken from the budgets of its address. A call that is refused or fails makes nothing,
/// so what it took is given back unless `Keep` is reached.
class Ledger {
public:
    Ledger() = default;
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;
    ~Ledger();

    /// As `Allowance::Take`, remembering what was taken.
    bool Take(Allowance& allowance, const std::string& address, std::int64_t now);
    /// The call's changes are kept: so is what it took.
    void Keep() { taken.clear(); }

private:
    std::vector<std::pair<Allowance*, std::string>> taken;
};

/// What callers may make the server keep beyond the rows of the accounts they hold tickets of, and what
/// one account may hold of the rows that anyone may add to it by logging in.
struct Bounds {
    Allowance NewAccounts{Rate{}};
    Allowance AuthCodes{Rate{}};
    /// Leaderboards are opened by the first look at them, under any name.
    Allowance NewLeaderboards{Rate{}};
    /// Zero: no bound.
    std::size_t MaxSessionsPerAccount = 0;
    std::size_t MaxDevicesPerAccount = 0;
    /// The receipts of calls that took something: past it the oldest is dropped.
    std::size_t MaxReceiptsPerAccount = 0;
    /// The bytes of the values that an account's game keeps (its saves among them).
    std::size_t MaxDataBytesPerAccount = 0;
};

} // namespace Tovrik::Backend
