/*
 * Stores bindings by type and key text, makes their objects on request and passes application
 * events on to them. Provide runs a binding's make function, which comes back into Resolve for
 * each constructor dependency, while `chain` records the nesting. What is made or handed over
 * enters `managed` once complete, so constructor dependencies stand before the objects built from
 * them. Notify therefore walks that list forwards, and Dispose and the destructor walk it
 * backwards.
 */
#include "runtime/Container.h"

#include "runtime/Errors.h"
#include "runtime/TypeName.h"

#include <algorithm>

namespace Tovrik {
namespace {

std::string NameOf(const std::pair<std::type_index, std::string>& address)
{
    auto name = TypeName(address.first);
    name.pop_back(); // Types are listed by their pointers, which need no complete class.
    return address.second.empty() ? name : name + " (" + address.second + ")";
}

} // namespace

struct Container::Binding {
    Address address;
    bool shared = false;
    Callback<Object(Container&)> make; ///< Empty once the one shared object exists.
    Object object;
};

// Factory and Lazy keep weak references to `self`, so once the destructor resets it, a late call
// throws BindingError instead of reaching a dead container.
Container::Container() : self(std::make_shared<Container*>(this)) {}

Container::~Container()
{
    Dispose();
    self.reset();
    // Bindings hold shared objects too; unless they let go first, the loop below could not free
    // anything in its order.
    bindings.clear();

    // Newest first, so that each object goes before those it was built from.
    while (!managed.empty())
        managed.pop_back();
}

void Container::Bind(std::type_index type, const BindingKey& key, bool shared,
                     Callback<Object(Container&)> make)
{
    const Address address{type, key.Text};
    bindings[address].push_back(
        std::make_shared<Binding>(Binding{.address = address, .shared = shared, .make = std::move(make)}));
}

void Container::BindObject(std::type_index type, const BindingKey& key, Object object)
{
    Bind(type, key, true, {});
    bindings[{type, key.Text}].back()->object = std::move(object);
}

void Container::Unbind(std::type_index type, const BindingKey& key)
{
    const auto removed = bindings.extract({type, key.Text});
    if (!removed)
        return;
    // A singleton not yet made has a null object, and so do the `owned` fields of per-injection
    // entries. Without the first test, unbinding the one would drop the others.
    for (const auto& binding : removed.mapped())
        std::erase_if(managed,
                      [&](const Managed& entry) { return entry.owned && entry.owned == binding->object; });
}

bool Container::IsBound(std::type_index type, const BindingKey& key) const
{
    return bindings.contains({type, key.Text});
}

Container::Object Container::Resolve(std::type_index type, const BindingKey& key)
{
    const Address address{type, key.Text};
    const auto found = bindings.find(address);
    if (found == bindings.end())
        Fail("No binding", address);
    if (found->second.size() > 1)
        Fail("More than one binding", address);
    // The temporary copy keeps the binding alive even if its make function unbinds the type.
    return Provide(*std::shared_ptr(found->second.front()));
}

std::vector<Container::Object> Container::ResolveAll(std::type_index type, const BindingKey& key)
{
    std::vector<Object> objects;
    if (const auto found = bindings.find({type, key.Text}); found != bindings.end()) {
        // Iterates over a copy, as making an object may add or remove bindings.
        for (const auto& binding : std::vector(found->second))
            objects.push_back(Provide(*binding));
    }
    return objects;
}

Callback<void*()> Container::ResolveLater(std::type_index type)
{
    // `seen` finds the object again without keeping it alive; `own` is filled just for an object
    // that no binding or `managed` entry holds.
    return [owner = std::weak_ptr(self), type, seen = std::weak_ptr<void>(), own = Object()]() mutable {
        if (const auto object = seen.lock())
            return object.get();
        auto object = Lock(owner).Resolve(type, {});
        seen = object;

        // An object made for this consumer alone has nobody else to hold it.
        if (object.use_count() == 1)
            own = object;
        return object.get();
    };
}

Container& Container::Lock(const std::weak_ptr<Container*>& owner)
{
    if (const auto container = owner.lock())
        return **container;
    throw BindingError("The container no longer exists");
}

Container::Object Container::Provide(Binding& binding)
{
    // Tested before `disposed`, so objects that already exist can still be resolved after Dispose.
    if (!binding.make)
        return binding.object;
    if (disposed)
        Fail("The container is disposed and makes nothing", binding.address);
    // If A needs B and B needs A, the chain is A, B when A comes up again, and the message reads
    // "[A -> B -> A]".
    if (std::ranges::find(chain, &binding) != chain.end())
        Fail("Circular binding", binding.address);

    chain.push_back(&binding);
    Object object;
    try {
        object = binding.make(*this);
    } catch (...) {
        // A binding left in the chain would make its next request look circular.
        chain.pop_back();
        throw;
    }
    chain.pop_back();

    if (binding.shared) {
        binding.object = object;
        binding.make = {};
    }
    return object;
}

void Container::Fail(const char* problem, const Address& address) const
{
    std::string path;
    for (const auto* binding : chain)
        path += NameOf(binding->address) + " -> ";
    throw BindingError(std::string(problem) + " for [" + path + NameOf(address) + "]");
}

void Container::Manage(Managed entry)
{
    if (!entry.owned && entry.listener.expired())
        return;
    // Dead listeners must go before the search: a new object can have the address of a freed one
    // and would be taken for already listed.
    std::erase_if(managed, [](const Managed& each) { return !each.owned && each.listener.expired(); });
    if (std::ranges::find(managed, entry.identity, &Managed::identity) == managed.end())
        managed.push_back(std::move(entry));
}

void Container::Notify(const Callback<void(IApplicationListener&)>& call)
{
    // Works on a copy because a listener may change `managed` during its call.
    std::vector<std::weak_ptr<IApplicationListener>> listeners;
    for (const auto& entry : managed) {
        if (!entry.listener.expired())
            listeners.push_back(entry.listener);
    }
    const std::weak_ptr alive = self;
    for (const auto& each : listeners) {
        // A listener may even destroy the container, so `alive` is checked before the member
        // `disposed` is read.
        if (alive.expired() || disposed)
            return;
        if (const auto listener = each.lock())
            Guarded([&] { call(*listener); });
    }
}

void Container::Update()
{
    Notify([](IApplicationListener& listener) { listener.Update(); });
}

void Container::OnApplicationPause(bool paused)
{
    Notify([=](IApplicationListener& listener) { listener.OnApplicationPause(paused); });
}

void Container::OnApplicationFocus(bool focused)
{
    Notify([=](IApplicationListener& listener) { listener.OnApplicationFocus(focused); });
}

void Container::OnApplicationQuit()
{
    Notify([](IApplicationListener& listener) { listener.OnApplicationQuit(); });
}

void Container::Dispose()
{
    // The flag is set first, so a nested Dispose returns at once and nothing new is made
    // meanwhile.
    if (std::exchange(disposed, true))
        return;
    // The copy also keeps each owned object alive, since `dispose` holds only a raw pointer to it.
    const auto ending = managed;
    for (auto entry = ending.rbegin(); entry != ending.rend(); ++entry) {
        if (entry->owned && entry->dispose)
            Guarded(entry->dispose);
    }
}

} // namespace Tovrik
