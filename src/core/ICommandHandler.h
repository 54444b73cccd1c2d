#pragma once

namespace Tovrik {

/// Carries out one kind of command: a plain record that describes an action spanning several models.
/// Handling is synchronous; a command that finishes later carries its own completion and error callbacks.
template <class TCommand, class TResult = void>
class ICommandHandler {
public:
    virtual ~ICommandHandler() = default;

    virtual TResult Handle(const TCommand& cmd) = 0;
};

} // namespace Tovrik
