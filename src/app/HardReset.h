#pragma once

#include "core/ICommandHandler.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "runtime/Observable.h"

#include <vector>

namespace Tovrik {

class DataService;
class INavigationService;
class IPlayFabWrapper;
class TimerService;

/// Wipes one store for a hard reset.
class IHardResetExtension {
public:
    virtual ~IHardResetExtension() = default;

    virtual Tovrik::SaveLocation SaveLocation() const = 0;
    /// Completes when the saves are gone, or fails.
    virtual Observable<Unit> Execute(HardResetCommand::ResetFlags flags) = 0;
};

class HardResetPreferences final : public IHardResetExtension {
public:
    Tovrik::SaveLocation SaveLocation() const override { return SaveLocation::Local; }
    Observable<Unit> Execute(HardResetCommand::ResetFlags flags) override;
};

/// Without a login there is nothing that it can wipe, and it completes at once.
class HardResetPlayFab final : public IHardResetExtension {
public:
    explicit HardResetPlayFab(std::shared_ptr<IPlayFabWrapper> playFab) : playFab(std::move(playFab)) {}

    Tovrik::SaveLocation SaveLocation() const override { return SaveLocation::Remote; }
    Observable<Unit> Execute(HardResetCommand::ResetFlags flags) override;

private:
    std::shared_ptr<IPlayFabWrapper> playFab;
};

/// Stops the game, wipes the stores and quits. The latched `HardResetEvent` keeps the game controller from
/// saving again. If a wipe fails the player is told so, and can only quit.
class HardResetCommandHandler final : public ICommandHandler<HardResetCommand> {
public:
    HardResetCommandHandler(std::shared_ptr<TimerService> timer, std::shared_ptr<DataService> data,
                            std::vector<std::shared_ptr<IHardResetExtension>> extensions,
                            std::shared_ptr<INavigationService> navigation);

    void Handle(const HardResetCommand& cmd) override;
    void Dispose() { wiping.Dispose(); }

private:
    void OnWipeFailed(const std::exception_ptr& error);

    std::shared_ptr<TimerService> timer;
    std::shared_ptr<DataService> data;
    std::vector<std::shared_ptr<IHardResetExtension>> extensions;
    std::shared_ptr<INavigationService> navigation;
    Subscription wiping;
};

/// Asks before a hard reset. A running tutorial's restrictions are lifted for the question.
class HardResetConfirmCommandHandler final : public ICommandHandler<HardResetConfirmCommand> {
public:
    HardResetConfirmCommandHandler(std::shared_ptr<ICommandHandler<HardResetCommand>> executeCommand,
                                   std::shared_ptr<INavigationService> navService);

    void Handle(const HardResetConfirmCommand& cmd) override;

private:
    void OnConfirmClicked();
    void OnCancelClicked();

    std::shared_ptr<ICommandHandler<HardResetCommand>> executeCommand;
    std::shared_ptr<INavigationService> navService;
    HardResetConfirmCommand asked;
    bool wasTracking = false;
    Lifetime lifetime;
};

} // namespace Tovrik
