#pragma once

#include "runtime/Subscription.h"

#include <string>

namespace Tovrik {

class IPlatformAccount;
class IPlayFabWrapper;
class TimerService;

/// The popup that tells the player that the connection is lost, and offers only to quit.
class IConnectionLostPopup {
public:
    virtual ~IConnectionLostPopup() = default;

    /// `playFabId` is empty when there has never been a login.
    virtual void Show(const std::string& playFabId) = 0;
};

/// Watches for the loss of the sign-in during play. If ten seconds after a failed login the backend
/// client still has no session, it stops the game's clock behind a popup. It looks once per start.
class PlayFabOnlineController {
public:
    PlayFabOnlineController(std::shared_ptr<TimerService> timerService,
                            std::shared_ptr<IPlatformAccount> platformAccount,
                            std::shared_ptr<IConnectionLostPopup> popup,
                            std::shared_ptr<IPlayFabWrapper> playFabWrapper);

private:
    void OnConnectionLost();

    std::shared_ptr<TimerService> timerService;
    std::shared_ptr<IPlatformAccount> platformAccount;
    std::shared_ptr<IConnectionLostPopup> popup;
    std::shared_ptr<IPlayFabWrapper> playFabWrapper;
    Subscription watch;
};

} // namespace Tovrik
