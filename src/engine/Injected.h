#pragma once

#include "engine/Component.h"
#include "engine/Scenes.h"
#include "runtime/Container.h"

#include <memory>

namespace Tovrik {

/// A component's dependency. It is resolved from the game's container (`Scenes::SetContainer`) when it
/// is first used, and kept for as long as the component lives.
template <class T>
class Injected {
public:
    explicit Injected(Component*) {}

    const std::shared_ptr<T>& Shared() const
    {
        if (!instance)
            instance = Scenes::CurrentContainer().template Resolve<T>();
        return instance;
    }

    T* operator->() const { return Shared().get(); }
    T& operator*() const { return *Shared(); }
    operator const std::shared_ptr<T>&() const { return Shared(); }

private:
    mutable std::shared_ptr<T> instance;
};

} // namespace Tovrik
