#pragma once

#include "engine/Component.h"
#include "runtime/Scheduler.h"
#include "store/catalogue/StoreItemModel.h"

namespace Tovrik {

/// A card of the store. It sits on the root of its template, and is filled once.
class IStoreItemView : public Component {
public:
    /// Seconds.
    static constexpr float BUTTON_INTERACTION_DELAY = 1;

    virtual void Init(const StoreItemModelPtr& model, StoreItemClickHandler onClick) = 0;

protected:
    /// False for a second after it has been true, so that a double tap buys once.
    bool AcceptTap()
    {
        if (lockedUntil && Scheduler::Now() < *lockedUntil)
            return false;
        lockedUntil = Scheduler::Now() + TimeSpan::FromSeconds(BUTTON_INTERACTION_DELAY);
        return true;
    }

private:
    std::optional<TimeSpan> lockedUntil;
};

} // namespace Tovrik
