#pragma once

#include <functional>

namespace Tovrik {

enum class InviteResult { Completed, Cancelled, Failed };

/// The screen from which a player sends invitations.
class IInviteScreen {
public:
    virtual ~IInviteScreen() = default;

    /// Answers once.
    virtual void Show(std::function<void(InviteResult)> onResult) = 0;
};

} // namespace Tovrik
