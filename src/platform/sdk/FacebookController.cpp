/*
 * Activates the social SDK at launch and on each return from the background. The first instance
 * claims the static pointer and subscribes to pause changes; a later one returns before doing
 * either. A resume that comes before the SDK is initialized is skipped, since the Init callback
 * activates it.
 */
#include "platform/sdk/FacebookController.h"

#include "engine/Application.h"

namespace Tovrik {

FacebookController::FacebookController(std::shared_ptr<ISocialSdk> socialSdk) : sdk(std::move(socialSdk))
{
    if (instance)
        return;
    instance = this;
    if (sdk->IsInitialized())
        sdk->ActivateApp();
    else
        sdk->Init(lifetime.Guard([this] { sdk->ActivateApp(); }));
    Application::PauseChanged()
        .Subscribe([this](bool isPaused) { OnApplicationPause(isPaused); })
        .AddTo(lifetime);
}

FacebookController::~FacebookController()
{
    // Ends the pause subscription first, as its handler captures this.
    lifetime.Dispose();
    if (instance == this)
        instance = nullptr;
}

void FacebookController::OnGameStarted(bool dataProtectionEnabled)
{
    if (!IsInCharge())
        return;
    sdk->SetAutoLogAppEventsEnabled(!dataProtectionEnabled);
    sdk->SetAdvertiserIdCollectionEnabled(!dataProtectionEnabled);
}

void FacebookController::OnApplicationPause(bool isPaused)
{
    if (!isPaused && sdk->IsInitialized())
        sdk->ActivateApp();
}

} // namespace Tovrik
