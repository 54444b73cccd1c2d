/*
 * Turns a lasting loss of the sign-in into a stopped clock and a popup. The constructor sets up
 * the whole chain, from the account's first failed login through a delay to a check of the backend
 * client.
 */
#include "platform/account/PlayFabOnlineController.h"

#include "core/TimerService.h"
#include "platform/account/IPlatformAccount.h"
#include "platform/backend/IPlayFabWrapper.h"

namespace Tovrik {
namespace {

constexpr double GRACE_SECONDS = 10;

} // namespace

PlayFabOnlineController::PlayFabOnlineController(std::shared_ptr<TimerService> timerService,
                                                 std::shared_ptr<IPlatformAccount> platformAccount,
                                                 std::shared_ptr<IConnectionLostPopup> popup,
                                                 std::shared_ptr<IPlayFabWrapper> playFabWrapper)
    : timerService(std::move(timerService)), platformAccount(std::move(platformAccount)),
      popup(std::move(popup)), playFabWrapper(std::move(playFabWrapper))
{
    // The session is checked after the delay, not before it, so a retry that succeeds within the
    // ten seconds keeps the popup away.
    watch = this->platformAccount->OnLogout()
                .Delay(TimeSpan::FromSeconds(GRACE_SECONDS))
                .Where([this] { return !this->playFabWrapper->IsClientLoggedIn(); })
                .Subscribe([this] { OnConnectionLost(); });
}

void PlayFabOnlineController::OnConnectionLost()
{
    timerService->StopClock();
    const auto login = platformAccount->LastLoginResult();
    // The last successful login outlives later failures, so its id can still be shown.
    popup->Show(login ? login->PlayFabId : "");
}

} // namespace Tovrik
