#pragma once

#include "core/logging/QelLogger.h"
#include "platform/account/IPlatformAccount.h"

namespace Tovrik {

class IPlayFabWrapper;

/// Signs in with a device id, which needs nothing from the player. An account that is reached with
/// another device's id gets this device linked to it too.
class AndroidDeviceIdIdentitySource final : public IPlatformAccountIdentitySource {
public:
    AndroidDeviceIdIdentitySource(std::shared_ptr<IPlayFabWrapper> playFab, std::string currentDeviceId);

    std::string_view ExtensionId() const override { return "Platforms.AndroidDeviceIdPlatformAccount"; }
    /// True once this run has linked a device; a login does not change it.
    const ReactiveProperty<bool>& IsLinked() const override { return isLinked; }

    PlayFabTask<LoginResult> LoginAsync(std::string deviceId, bool createAccount, CancellationToken token);
    PlayFabTask<Unit> LinkAccountAsync(std::string deviceId, bool force);

    /// A login in progress ends as cancelled.
    void Dispose() { disposal.Cancel(); }

private:
    QelLogger& logger = QelLogger::GetLogger<AndroidDeviceIdIdentitySource>();
    std::shared_ptr<IPlayFabWrapper> playFab;
    std::string currentDeviceId;
    CancellationSource disposal;
    ReactiveProperty<bool> isLinked;
};

} // namespace Tovrik
