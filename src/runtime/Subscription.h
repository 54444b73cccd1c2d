#pragma once

#include "runtime/Callback.h"

#include <memory>
#include <vector>

namespace Tovrik {

class Lifetime;

namespace Detail {

/// Running work that can be stopped once, together with the work that was added to it.
class Scope {
public:
    virtual ~Scope() = default;

    bool IsDisposed() const { return disposed; }
    void Dispose();

    /// Ties `child` to this scope; a scope that has already ended disposes it at once.
    void Add(std::shared_ptr<Scope> child);
    void Add(Callback<void()> teardown);

protected:
    virtual void OnDisposed() {}

private:
    std::vector<std::shared_ptr<Scope>> children;
    std::size_t pruneAt = 8;
    bool disposed = false;
};

} // namespace Detail

/// The handle of a subscription, timer or other running work. The work stops when the handle is
/// disposed, destroyed or assigned over, so keep it in a member or hand it to a Lifetime.
class [[nodiscard]] Subscription {
public:
    Subscription();
    explicit Subscription(Callback<void()> onDispose);
    explicit Subscription(std::shared_ptr<Detail::Scope> scope);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    /// False once disposed, and once the stream has ended by itself.
    bool IsActive() const;
    void Dispose();

    void AddTo(Lifetime& lifetime) &&;
    void AddTo(Detail::Scope& owner) &&;

private:
    std::shared_ptr<Detail::Scope> scope;
};

/// A group of subscriptions, timers and tasks that end together, at the latest when the group is
/// destroyed. Declare it after the members that its callbacks use, so that it ends first.
class Lifetime {
public:
    Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime();

    void Add(Subscription subscription);
    void OnEnd(Callback<void()> action);

    /// Ends all that the group holds, in the order of adding. The group can be used again.
    void Clear();

    /// Ends all that the group holds, and whatever is added later at once.
    void Dispose();
    bool IsDisposed() const;

    /// Wraps a callback so that it does nothing once the group has been cleared or has ended.
    template <class Function>
    auto Guard(Function function) const
    {
        return [owner = scope, function = std::move(function)]<class... Args>(
                   Args&&... args) mutable -> std::enable_if_t<std::is_invocable_v<Function&, Args...>> {
            if (!owner->IsDisposed())
                function(std::forward<Args>(args)...);
        };
    }

private:
    std::shared_ptr<Detail::Scope> scope;
};

} // namespace Tovrik
