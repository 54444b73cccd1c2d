#pragma once

#include "engine/Component.h"
#include "runtime/Observable.h"

namespace Tovrik {

/// Marks an arrow that points the player somewhere: a tutorial's, an idle hint's, the low-goods arrow. A
/// control with a pointer of its own, as the hand of a generator that waits for a tap, gives way while any of
/// them shows, so that one thing at a time points.
class ShownArrow final : public Component {
public:
    /// Whether any shows, now and at each change.
    static Observable<bool> AnyShown();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Tovrik
