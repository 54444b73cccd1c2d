#pragma once

#include "core/ICommandHandler.h"
#include "platform/backend/PlayFabModels.h"
#include "runtime/Observable.h"

#include <memory>

namespace Tovrik {

/// The start-up step that settles whether ads may track the player, with the login that the start began
/// with.
struct ProcessIdfaCommand {
    std::shared_ptr<Tovrik::LoginResult> LoginResult;
};

using IProcessIdfaHandler = ICommandHandler<ProcessIdfaCommand, Observable<Unit>>;

/// Phones that ask the player for the advertising id do it here, and the start waits for the answer. This
/// platform has no such question, so the step ends as soon as it is taken.
class ProcessIdfaCommandHandler final : public IProcessIdfaHandler {
public:
    Observable<Unit> Handle(const ProcessIdfaCommand& /*cmd*/) override
    {
        initialized = true;
        return Observable<Unit>::Return({});
    }

    bool IsInitialized() const { return initialized; }

private:
    bool initialized = false;
};

} // namespace Tovrik
