#pragma once

#include <functional>

namespace Tovrik {

/// Lets the player say who they are to the game services, ahead of a link. The choice is on trial until it
/// is kept, so one that the player backs out of never signs a later start in to another account.
class IIdentityChooser {
public:
    virtual ~IIdentityChooser() = default;

    /// `onChosen` is not called if the player backs out.
    virtual void Choose(std::function<void()> onChosen) = 0;
    virtual void Keep() = 0;
    /// Ends a trial; an identity that has been kept stays.
    virtual void Discard() = 0;
};

} // namespace Tovrik
