#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Tovrik {

/// A template or a scene is not what the code expects of it, or a destroyed object was used.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The base of everything a `Handle` can point at: scene objects and components.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked() = default;
    ~Tracked() { Expire(); }

    /// Empties every handle to this object.
    void Expire() { *alive = false; }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

namespace Detail {
/// The name of a class as written in the code, for messages.
std::string ClassName(const std::type_info& type);
[[noreturn]] void ThrowEmptyHandle(const std::type_info& type);
} // namespace Detail

/// A weak pointer to a scene object or a component. It turns empty when its target is destroyed, and
/// using an empty one throws `SceneError`. Keep and capture these, never plain pointers.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* pointer) : target(pointer), alive(pointer ? pointer->Tracked::alive : nullptr) {}
    Handle(T& reference) : Handle(&reference) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.Get())
    {}

    /// The target, or null when there is none any more.
    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// Tells a handle whose target is gone from one that never had any.
    bool IsExpired() const { return alive && !*alive; }

    T* operator->() const
    {
        if (!Get())
            Detail::ThrowEmptyHandle(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The same component as a derived class; empty if it is not one.
    template <class U>
    Handle<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

} // namespace Tovrik
