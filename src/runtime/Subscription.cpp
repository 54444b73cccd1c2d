/*
 * Ends running work in a fixed order: a scope marks itself as disposed, disposes its children in
 * the order of adding, then runs its own OnDisposed. A Subscription owns one scope and disposes it
 * when it goes, unless AddTo has handed it over to a parent scope, such as the one in a Lifetime.
 */
#include "runtime/Subscription.h"

#include "runtime/Errors.h"

#include <algorithm>

namespace Tovrik {
namespace {

class Teardown final : public Detail::Scope {
public:
    explicit Teardown(Callback<void()> action) : action(std::move(action)) {}

private:
    void OnDisposed() override
    {
        if (const auto once = std::move(action))
            Guarded(once);
    }

    Callback<void()> action;
};

} // namespace

void Detail::Scope::Dispose()
{
    if (disposed)
        return;
    // Set before any child runs, so that a nested Dispose returns at once and work added by a
    // teardown is disposed instead of stored.
    disposed = true;
    const auto ending = std::move(children);
    for (const auto& child : ending)
        child->Dispose();
    OnDisposed();
}

void Detail::Scope::Add(std::shared_ptr<Scope> child)
{
    if (disposed)
        return child->Dispose();
    // The threshold grows with the survivors: if 5 of 8 children are still running, the next sweep
    // comes at 10.
    if (children.size() >= pruneAt) {
        std::erase_if(children, [](const auto& each) { return each->IsDisposed(); });
        pruneAt = std::max<std::size_t>(8, children.size() * 2);
    }
    children.push_back(std::move(child));
}

void Detail::Scope::Add(Callback<void()> teardown)
{
    Add(std::make_shared<Teardown>(std::move(teardown)));
}

Subscription::Subscription() = default;

Subscription::Subscription(Callback<void()> onDispose)
    : scope(std::make_shared<Teardown>(std::move(onDispose)))
{}

Subscription::Subscription(std::shared_ptr<Detail::Scope> scope) : scope(std::move(scope)) {}

Subscription::Subscription(Subscription&& other) noexcept = default;

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    const Subscription previous(std::exchange(scope, std::move(other.scope)));
    return *this;
}

Subscription::~Subscription()
{
    Dispose();
}

bool Subscription::IsActive() const
{
    return scope && !scope->IsDisposed();
}

void Subscription::Dispose()
{
    if (const auto ending = std::move(scope))
        ending->Dispose();
}

void Subscription::AddTo(Lifetime& lifetime) &&
{
    lifetime.Add(std::move(*this));
}

void Subscription::AddTo(Detail::Scope& owner) &&
{
    if (scope)
        owner.Add(std::move(scope));
}

Lifetime::Lifetime() : scope(std::make_shared<Detail::Scope>()) {}

Lifetime::~Lifetime()
{
    Dispose();
}

void Lifetime::Add(Subscription subscription)
{
    std::move(subscription).AddTo(*scope);
}

void Lifetime::OnEnd(Callback<void()> action)
{
    scope->Add(std::move(action));
}

void Lifetime::Clear()
{
    // The new scope is in place before the old one ends, so what a teardown adds here survives. A
    // disposed group keeps its ended scope, as a new one would revive it.
    if (!scope->IsDisposed())
        std::exchange(scope, std::make_shared<Detail::Scope>())->Dispose();
}

void Lifetime::Dispose()
{
    // The copy keeps the scope alive should a teardown destroy this Lifetime.
    const auto ending = scope;
    ending->Dispose();
}

bool Lifetime::IsDisposed() const
{
    return scope->IsDisposed();
}

} // namespace Tovrik
