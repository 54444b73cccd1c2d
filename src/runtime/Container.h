#pragma once

#include "runtime/Callback.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace Tovrik {

class Container;

/// A binding is missing, ambiguous or circular. The message names the chain of types that led there.
struct BindingError : std::logic_error {
    using std::logic_error::logic_error;
};

/// Tells apart several bindings of one type: a text or an enumerator.
struct BindingKey {
    BindingKey() = default;
    BindingKey(std::string text) : Text(std::move(text)) {}
    BindingKey(const char* text) : Text(text) {}

    template <class Enum>
    requires std::is_enum_v<Enum> BindingKey(Enum value)
        : Text(typeid(Enum).name() + (":" + std::to_string(static_cast<long long>(value))))
    {}

    std::string Text;
};

/// Derive from this to be called by the container that made or owns the object.
class IApplicationListener {
public:
    virtual ~IApplicationListener() = default;

    virtual void Update() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
};

/// As a constructor parameter: the binding of T under an enumerator.
template <class T, auto Key>
struct Keyed : std::shared_ptr<T> {
    Keyed(std::shared_ptr<T> object) : std::shared_ptr<T>(std::move(object)) {}
};

/// As a constructor parameter: resolves T anew at each call.
template <class T>
struct Factory {
    std::shared_ptr<T> operator()() const { return Create(); }

    Callback<std::shared_ptr<T>()> Create;
};

/// As a constructor parameter: resolves T at its first use, which lets two services need each other.
/// It does not keep a singleton alive, so the pair is still freed with the container.
template <class T>
struct Lazy {
    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }

    Callback<T&()> Get;
};

/// The dependency-injection container of one running game.
///
/// It builds a class through its longest constructor, whose parameters may be std::shared_ptr<T>,
/// std::vector<std::shared_ptr<T>> (every binding of T), Keyed, Factory, Lazy or Container&; they
/// are resolved from left to right. Binding a type twice makes a list. Dispose calls `Dispose()` on
/// the singletons and owned instances that have one, newest first; objects made per injection belong
/// to their consumers and clean up in their destructors.
class Container {
public:
    Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    /// One object, made at the first request.
    template <class T, class Class = T>
    void Singleton(const BindingKey& key = {})
    {
        Singleton<T>([](Container& self) { return self.Create<Class>(); }, key);
    }

    template <class T, class Function>
    requires std::is_invocable_v<Function, Container&>
    void Singleton(Function make, const BindingKey& key = {})
    {
        Bind(typeid(T*), key, true, [make](Container& self) { return self.Adopt<T>(make(self), true); });
    }

    /// A new object for each request.
    template <class T, class Class = T>
    void PerInjection(const BindingKey& key = {})
    {
        PerInjection<T>([](Container& self) { return self.Create<Class>(); }, key);
    }

    /// With a function that instantiates a template, this is a template binding.
    template <class T, class Function>
    requires std::is_invocable_v<Function, Container&>
    void PerInjection(Function make, const BindingKey& key = {})
    {
        Bind(typeid(T*), key, false, [make](Container& self) { return self.Adopt<T>(make(self), false); });
    }

    /// An existing object that the container owns from now on.
    template <class T, class Class>
    void Instance(std::shared_ptr<Class> object, const BindingKey& key = {})
    {
        BindObject(typeid(T*), key, Adopt<T>(std::move(object), true));
    }

    /// An existing object that the container neither calls nor disposes.
    template <class T>
    void Borrowed(std::type_identity_t<std::shared_ptr<T>> object, const BindingKey& key = {})
    {
        BindObject(typeid(T*), key, std::move(object));
    }

    /// Offers whatever is bound as `Class` under `T` too.
    template <class T, class Class>
    void Alias(const BindingKey& key = {})
    {
        Bind(typeid(T*), key, false,
             [](Container& self) -> Object { return std::shared_ptr<T>(self.Resolve<Class>()); });
    }

    /// Removes the bindings of T. Their objects are no longer called or disposed.
    template <class T>
    void Unbind(const BindingKey& key = {})
    {
        Unbind(typeid(T*), key);
    }

    template <class T>
    bool IsBound(const BindingKey& key = {}) const
    {
        return IsBound(typeid(T*), key);
    }

    template <class T>
    std::shared_ptr<T> Resolve(const BindingKey& key = {})
    {
        return std::static_pointer_cast<T>(Resolve(typeid(T*), key));
    }

    /// Null when T is not bound.
    template <class T>
    std::shared_ptr<T> TryResolve(const BindingKey& key = {})
    {
        return IsBound<T>(key) ? Resolve<T>(key) : nullptr;
    }

    /// Every binding of T under the key, in the order of binding.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll(const BindingKey& key = {})
    {
        std::vector<std::shared_ptr<T>> all;
        for (auto& object : ResolveAll(typeid(T*), key))
            all.push_back(std::static_pointer_cast<T>(object));
        return all;
    }

    /// Builds a class, bound or not, with its dependencies.
    template <class Class>
    std::shared_ptr<Class> Create()
    {
        return Construct<Class>(std::make_index_sequence<MAX_DEPENDENCIES>());
    }

    // Passed on to each IApplicationListener in the order of making; each call is a boundary.
    void Update();
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);
    void OnApplicationQuit();

    /// May be called more than once. Afterwards nothing is called and nothing new is made, but the
    /// objects live until the container is destroyed.
    void Dispose();
    bool IsDisposed() const { return disposed; }

    using Object = std::shared_ptr<void>;

    /// Resolves by `typeid(T*)`, for callers that keep types in tables.
    Object Resolve(std::type_index type, const BindingKey& key);

private:
    static constexpr std::size_t MAX_DEPENDENCIES = 48;

    struct Binding;
    using Address = std::pair<std::type_index, std::string>;

    struct Managed {
        const void* identity;
        Object owned;
        Callback<void()> dispose;
        std::weak_ptr<IApplicationListener> listener;
    };

    /// Turns into whatever a constructor asks for.
    struct Argument {
        operator Container&() const { return container; }

        template <class T>
        operator std::shared_ptr<T>() const
        {
            return container.Resolve<std::remove_const_t<T>>();
        }

        template <class T>
        operator std::vector<std::shared_ptr<T>>() const
        {
            return container.ResolveAll<T>();
        }

        template <class T, auto Key>
        operator Keyed<T, Key>() const
        {
            return container.Resolve<T>(Key);
        }

        template <class T>
        operator Factory<T>() const
        {
            return {[owner = std::weak_ptr(container.self)] { return Lock(owner).template Resolve<T>(); }};
        }

        template <class T>
        operator Lazy<T>() const
        {
            return {[resolve = container.ResolveLater(typeid(T*))]() -> T& {
                return *static_cast<T*>(resolve());
            }};
        }

        Container& container;
    };

    template <std::size_t>
    using ArgumentAt = Argument;

    template <class Class, std::size_t... Index>
    std::shared_ptr<Class> Construct(std::index_sequence<Index...>)
    {
        if constexpr (std::is_constructible_v<Class, ArgumentAt<Index>...>) {
            return std::shared_ptr<Class>(new Class{ArgumentAt<Index>{*this}...});
        } else {
            static_assert(sizeof...(Index) > 0,
                          "The class is abstract, or has no constructor that can be injected");
            return Construct<Class>(std::make_index_sequence<sizeof...(Index) - (sizeof...(Index) > 0)>());
        }
    }

    template <class T, class Class>
    Object Adopt(std::shared_ptr<Class> object, bool owned)
    {
        Object bound = std::shared_ptr<T>(object);
        if (!object)
            return bound;
        Managed entry{object.get(), owned ? bound : nullptr};
        if constexpr (std::is_base_of_v<IApplicationListener, Class>)
            entry.listener = object;
        if constexpr (requires { object->Dispose(); })
            entry.dispose = [target = object.get()] { target->Dispose(); };
        Manage(std::move(entry));
        return bound;
    }

    static Container& Lock(const std::weak_ptr<Container*>& owner);

    void Bind(std::type_index type, const BindingKey& key, bool shared, Callback<Object(Container&)> make);
    void BindObject(std::type_index type, const BindingKey& key, Object object);
    void Unbind(std::type_index type, const BindingKey& key);
    bool IsBound(std::type_index type, const BindingKey& key) const;
    std::vector<Object> ResolveAll(std::type_index type, const BindingKey& key);
    Callback<void*()> ResolveLater(std::type_index type);
    Object Provide(Binding& binding);
    [[noreturn]] void Fail(const char* problem, const Address& address) const;
    void Manage(Managed entry);
    void Notify(const Callback<void(IApplicationListener&)>& call);

    std::map<Address, std::vector<std::shared_ptr<Binding>>> bindings;
    std::vector<Managed> managed;
    std::vector<const Binding*> chain; ///< The bindings being resolved, outermost first.
    std::shared_ptr<Container*> self;
    bool disposed = false;
};

} // namespace Tovrik
