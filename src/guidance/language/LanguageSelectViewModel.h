#pragma once

#include "core/ICommandHandler.h"
#include "runtime/Subscription.h"
#include "ui/localization/DeviceLanguage.h"

#include <memory>
#include <string>

namespace Tovrik {

class INavigationService;
class IPlatformAccount;
class IPlayFabWrapper;
class ISaveService;
struct RebootCommand;

/// Changes the game's language once the player has confirmed it: on the account, on the device, and by a
/// reboot on every screen.
class LanguageSelectViewModel {
public:
    LanguageSelectViewModel(std::shared_ptr<INavigationService> navigationService,
                            std::shared_ptr<ICommandHandler<RebootCommand>> rebootHandler,
                            std::shared_ptr<ISaveService> saveService,
                            std::shared_ptr<IPlayFabWrapper> playFab,
                            std::shared_ptr<IPlatformAccount> platform);

    /// Asks the player, even about the language that is current.
    void SelectLanguage(DeviceLanguage targetSystemLanguage, const std::string& localizedLanguageName);

private:
    void OnLanguageSelectResponseChosen(bool response);

    std::shared_ptr<INavigationService> navigationService;
    std::shared_ptr<ICommandHandler<RebootCommand>> rebootHandler;
    std::shared_ptr<ISaveService> saveService;
    std::shared_ptr<IPlayFabWrapper> playFab;
    std::shared_ptr<IPlatformAccount> platform;
    DeviceLanguage chosenLanguage = DeviceLanguage::English;
    Lifetime lifetime;
};

} // namespace Tovrik
