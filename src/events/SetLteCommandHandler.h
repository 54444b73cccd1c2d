#pragma once

#include "core/ICommandHandler.h"
#include "model/events/LteCommands.h"

namespace Tovrik {

class ILteLoadingScreenService;
class ISaveService;
class UniverseModel;
struct RebootCommand;

/// The one way between the evergreen game and an event. It only changes which game is active and parks the
/// other in the universe; the next start builds the new game. A switch to the active game does nothing.
class SetLteCommandHandler final : public ICommandHandler<SetLteCommand> {
public:
    SetLteCommandHandler(std::shared_ptr<UniverseModel> universe, std::shared_ptr<ISaveService> saveService,
                         std::shared_ptr<ICommandHandler<RebootCommand>> rebootCommand,
                         std::shared_ptr<ILteLoadingScreenService> lteLoadingScreenService);

    void Handle(const SetLteCommand& cmd) override;
    void Dispose() { lifetime.Dispose(); }

private:
    void Switch(const SetLteCommand& cmd);

    std::shared_ptr<UniverseModel> universe;
    std::shared_ptr<ISaveService> saveService;
    std::shared_ptr<ICommandHandler<RebootCommand>> rebootCommand;
    std::shared_ptr<ILteLoadingScreenService> lteLoadingScreenService;
    Lifetime lifetime;
};

/// The developers' switch between the evergreen game and the event that starts last.
class LteToggleViewModel {
public:
    LteToggleViewModel(std::shared_ptr<LteModel> activeLte, std::shared_ptr<LteCollection> ltes,
                       std::shared_ptr<ICommandHandler<SetLteCommand>> lteHandler);

    void ToggleLte();

private:
    std::shared_ptr<LteModel> activeLte;
    std::shared_ptr<LteCollection> ltes;
    std::shared_ptr<ICommandHandler<SetLteCommand>> lteHandler;
};

} // namespace Tovrik
