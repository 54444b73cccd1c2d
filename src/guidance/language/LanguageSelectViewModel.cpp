/*
 * Carries a chosen language from a list row through the confirmation modal to the account, the
 * device and a reboot. SelectLanguage opens the modal and keeps the choice in a field; the modal's
 * answer comes back to OnLanguageSelectResponseChosen, which reads it there. A yes writes the
 * preferences and the local save before it asks for the reboot.
 */
#include "guidance/language/LanguageSelectViewModel.h"

#include "data/save/ISaveService.h"
#include "engine/Preferences.h"
#include "guidance/language/LanguageSelectViews.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "platform/account/IPlatformAccount.h"
#include "platform/backend/IPlayFabWrapper.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {

LanguageSelectViewModel::LanguageSelectViewModel(
    std::shared_ptr<INavigationService> navigationService,
    std::shared_ptr<ICommandHandler<RebootCommand>> rebootHandler, std::shared_ptr<ISaveService> saveService,
    std::shared_ptr<IPlayFabWrapper> playFab, std::shared_ptr<IPlatformAccount> platform)
    : navigationService(std::move(navigationService)), rebootHandler(std::move(rebootHandler)),
      saveService(std::move(saveService)), playFab(std::move(playFab)), platform(std::move(platform))
{}

void LanguageSelectViewModel::SelectLanguage(DeviceLanguage targetSystemLanguage,
                                             const std::string& localizedLanguageName)
{
    navigationService->CreateModal<LanguageSelectConfirmModal>().IfOpened(
        [&](LanguageSelectConfirmModal& modal) {
            modal.Setup(localizedLanguageName, targetSystemLanguage,
                        LocalizationService::Instance()->CurrentLanguage(),
                        lifetime.Guard([this](bool response) { OnLanguageSelectResponseChosen(response); }));
            // Setup only stores the callback and a later click calls it, so the choice is in place
            // before the answer reads it.
            chosenLanguage = targetSystemLanguage;
        });
}

void LanguageSelectViewModel::OnLanguageSelectResponseChosen(bool response)
{
    if (!response)
        return;

    const std::string code = LanguageIsoUtility::GetIsoCode(chosenLanguage);
    if (const auto login = platform->LastLoginResult(); login && !code.empty()) {
        // Until the account has it, the start does not take the account's older language over this one.
        Preferences::SetString(UNSENT_ACCOUNT_LANGUAGE, code);
        // Nothing waits for this result, so the language change and the reboot go ahead without
        // knowing whether the account took it.
        std::ignore = playFab->SetTitleAccountLanguageAsync(login->EntityToken.Entity.Id, code);
    }

    LocalizationService::Instance()->SetLanguage(chosenLanguage);
    // Stored as the enumerator's number, so reordering DeviceLanguage would change what saved
    // preferences mean.
    Preferences::SetInt(LANGUAGE_PREFERENCE, static_cast<int>(chosenLanguage));
    saveService->Save({}, SaveLocation::Local);
    // The reboot may destroy the row that owns this view model.
    const auto reboot = rebootHandler;
    // The local copy keeps the handler alive through the call; no member may be used after it.
    reboot->Handle({});
}

} // namespace Tovrik
