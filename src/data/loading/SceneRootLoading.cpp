#include "data/loading/SceneRootLoading.h"

#include "core/IDateTimeService.h"
#include "core/NumberFormat.h"
#include "core/extensions/BuildArtifact.h"
#include "core/logging/QelLogger.h"
#include "data/DataService.h"
#include "data/PreferenceKeys.h"
#include "data/import/DataImportCommand.h"
#include "data/save/StorageNotice.h"
#include "data/views/PrivacyPolicyModal.h"
#include "debug/webserver/DebwickRoutes.h"
#include "engine/Device.h"
#include "engine/EngineLog.h"
#include "engine/Preferences.h"
#include "model/events/LteModel.h"
#include "model/lifecycle/LifecycleEvents.h"
#include "platform/account/IPlatformAccount.h"
#include "platform/backend/IPlayFabWrapper.h"
#include "platform/sdk/FirebaseService.h"
#include "runtime/MessageBroker.h"
#include "runtime/Scheduler.h"
#include "ui/localization/LocalizationService.h"
#include "ui/navigation/GenericModals.h"
#include "ui/theme/ThemeService.h"

namespace Tovrik {
namespace {

constexpr const char* VERSION_FORMAT = "{0}.{1}";

constexpr const char* HOLD_KEY_CONNECTION_CHECK = "connection-check";
constexpr const char* HOLD_KEY_LOGO = "logo";
constexpr const char* HOLD_KEY_DATA_PROTECTION = "data-protection";
constexpr const char* HOLD_KEY_LOGIN = "login";
constexpr const char* HOLD_KEY_SERVER_TIME = "dateTimeService";
constexpr const char* HOLD_KEY_IMPORT = "data-import";
constexpr const char* HOLD_KEY_THEME = "theme-setup";

/// How long the game scene has to build itself behind the loading screen.
constexpr int HAND_OVER_FRAMES = 10;

const QelLogger& Logger()
{
    return QelLogger::GetLogger<SceneRootLoading>();
}

/// The build's own version is added only where it says something new.
std::string VersionText()
{
    const auto build = BuildArtifact::Load();
    if (build && build->Version == Application::Version())
        return Application::Version();
    return Format(VERSION_FORMAT, Application::Version(), build ? build->Version : "BuildArtifactMissing");
}

std::string TypeOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return TypeName(typeid(failure));
    } catch (...) {
        return "unknown";
    }
}

} // namespace

void SceneRootLoading::Start()
{
    Logger().Debug("Starting...");
    Scenes::CurrentContainer().Resolve<DebwickRoutesManager>()->Initialize();
    txt_GameVersion->SetText(RichText::Escape(VersionText()));
    go_PlayFabId->SetActive(false);
    go_PlayFabId->Clicked().Subscribe([this] { CopyPlayerId(); }).AddTo(Lifetime());
    // The screen gets a frame to itself before the work begins.
    Scheduler::AfterFrames(1, [this] { Begin(); }).AddTo(Lifetime());
}

void SceneRootLoading::Begin()
{
    StartLoadingLog();
    holdController.MonitorHolds()
        .Subscribe([this](const std::string& summary) { HandOver(summary).AddTo(Lifetime()); })
        .AddTo(Lifetime());
    CheckNetwork();
    if (Preferences::GetString(PreferenceKeys::PRIVACY_POLICY_ACCEPTED).empty())
        AskForConsent();
    else
        Login();
}

void SceneRootLoading::StartLoadingLog()
{
    constexpr const char* LINE = "[{0}] {1}\n{2}\n\n";
    EngineLog::Messages()
        .Subscribe([this](const EngineLogMessage& message) {
            constexpr std::array KINDS{"Log", "Warning", "Error", "Exception"};
            loadingLog +=
                Format(LINE, KINDS.at(static_cast<std::size_t>(message.Kind)), message.Text, message.Origin);
        })
        .AddTo(Lifetime());
    QelLogger::LogPublished()
        .Subscribe([this](const LogEntry& entry) {
            loadingLog += Format(LINE, ToString(entry.LogLevel), entry.GetFormattedMessage(),
                                 entry.Exception.value_or(""));
        })
        .AddTo(Lifetime());
}

void SceneRootLoading::CheckNetwork()
{
    HoldController::Hold(HOLD_KEY_CONNECTION_CHECK);
    if (!Device::IsNetworkReachable()) {
        navigation->CreateModal<PopupModal>(PopupModal::DEFAULT_TEMPLATE_PATH)
            .IfOpened([this](PopupModal& modal) {
                modal.ShowPopup({.Header = Translate("internet.connection.header"),
                                 .Message = Translate("internet.connection.body"),
                                 .ActionButton = Translate(
                                     "purchase.failedcontent.panel.img_background.btn_action.txt_close"),
                                 .ShowVersion = true,
                                 .OnActionClicked = Lifetime().Guard([this] { CheckNetwork(); }),
                                 .OnVersionClicked = Lifetime().Guard([this] { CopyLogToClipboard(); })});
            });
        return;
    }
    HoldController::Release(HOLD_KEY_CONNECTION_CHECK);
    HoldController::Hold(HOLD_KEY_LOGO);
    Scheduler::AfterFrames(1, [] { HoldController::Release(HOLD_KEY_LOGO); }).AddTo(Lifetime());
}

void SceneRootLoading::AskForConsent()
{
    HoldController::Hold(HOLD_KEY_DATA_PROTECTION);
    // The notice covers all but the foot of the tips, which would show a line or two cut off.
    ShowTips(false);
    navigation->CreateModal<PrivacyPolicyModal>().IfOpened([this](PrivacyPolicyModal& modal) {
        modal.Setup(PrivacyPolicyModalData(Lifetime().Guard([this] { Login(); })));
    });
}

void SceneRootLoading::ShowTips(bool show)
{
    go_Tips->SetActive(show);
    go_Pudlo->SetActive(show);
}

void SceneRootLoading::Login()
{
    HoldController::Release(HOLD_KEY_DATA_PROTECTION);
    ShowTips(true);
    HoldController::Hold(HOLD_KEY_LOGIN);
    if (platformAccount->IsLoggedIn()) {
        OnLoginSuccess(*platformAccount->LastLoginResult());
        return;
    }
    loginTimeout = Scheduler::After(TimeSpan::FromSeconds(LOGIN_TIMEOUT_SECONDS), Lifetime().Guard([this] {
        FailLogin("Locking out: TimeoutException", "unable.to.authenticate", "troubles.logging.in");
    }));
    platformAccount->Login(Lifetime().Guard([this](const LoginResult& result) { OnLoginSuccess(result); }),
                           Lifetime().Guard([this](const PlayFabError& error) {
                               FailLogin(Format("Locking out, title=[{0}], error=[{1}]",
                                                "Unable to authenticate", error.ToString()),
                                         "startup.error.login.header", "startup.error.login.message");
                           }));
}

void SceneRootLoading::OnLoginSuccess(const LoginResult& result)
{
    if (loginFailed)
        return;
    loginTimeout.Dispose();
    HoldController::Hold(HOLD_KEY_SERVER_TIME);
    txt_PlayFabId->SetText(RichText::Escape(result.PlayFabId));
    go_PlayFabId->SetActive(!result.PlayFabId.empty());

    serverTimeTimeout =
        Scheduler::After(TimeSpan::FromSeconds(GETTIME_TIMEOUT_SECONDS), Lifetime().Guard([this] {
            FailLogin("Locking out: Unable to get server time", "unable.to.authenticate",
                      "troubles.logging.in");
        }));
    firebase->CrashlyticsWrapper->SetUserId(result.PlayFabId);
    dateTimeService->Start(Lifetime().Guard([this] { OnServerTime(); }));
    SyncAccountLanguage(result.EntityToken.Entity.Id).AddTo(Lifetime());
}

Task<> SceneRootLoading::SyncAccountLanguage(std::string titlePlayerId)
{
    const auto stored = co_await playFab->GetTitleAccountLanguageAsync(titlePlayerId);
    // A choice of the player's that never reached the account stands, and is sent again.
    const std::string unsent = Preferences::GetString(UNSENT_ACCOUNT_LANGUAGE);
    stored.OnSuccess([&](const std::string& code) {
        LocalizationService& localization = *LocalizationService::Instance();
        if (!unsent.empty())
            return;
        if (code.empty()) {
            // The call goes ahead although nobody waits for it.
            std::ignore = playFab->SetTitleAccountLanguageAsync(
                titlePlayerId, LanguageIsoUtility::GetIsoCode(localization.CurrentLanguage()));
            return;
        }
        const DeviceLanguage language =
            LanguageIsoUtility::GetLanguageForIsoCode(code, DeviceLanguage::English);
        if (language == localization.CurrentLanguage())
            return;
        localization.SetLanguage(language);
        NumberFormat::SetCultureForLanguage(static_cast<int>(language));
        Preferences::SetInt(LANGUAGE_PREFERENCE, static_cast<int>(language));
    });
    HoldController::Release(HOLD_KEY_LOGIN);
    if (unsent.empty())
        co_return;
    const auto sent = co_await playFab->SetTitleAccountLanguageAsync(titlePlayerId, unsent);
    if (sent.Succeeded() && Preferences::GetString(UNSENT_ACCOUNT_LANGUAGE) == unsent)
        Preferences::DeleteKey(UNSENT_ACCOUNT_LANGUAGE);
}

void SceneRootLoading::OnServerTime()
{
    serverTimeTimeout.Dispose();
    if (loginFailed)
        return;
    HoldController::Release(HOLD_KEY_SERVER_TIME);
    HoldController::Hold(HOLD_KEY_IMPORT);
    dataImport->Execute(*dataService, *balance, Lifetime().Guard([this] { OnImportComplete(); }),
                        Lifetime().Guard([this](const std::exception_ptr& error) {
                            FailStep(error, "data.error", "data.error.message");
                        }));
}

void SceneRootLoading::OnImportComplete()
{
    HoldController::Hold(HOLD_KEY_THEME);
    themeService->SetTheme(activeLte->ThemeId,
                           Lifetime().Guard([] { HoldController::Release(HOLD_KEY_THEME); }),
                           Lifetime().Guard([this](const std::exception_ptr& error) {
                               FailStep(error, "theme.error", "theme.error.message");
                           }));
    HoldController::Release(HOLD_KEY_IMPORT);
}

Task<> SceneRootLoading::HandOver(std::string summary)
{
    Logger().Debug("All holds released, loading next scene...");
    Logger().Trace("Holds summary: \n{0}", summary);
    // A modal of this scene, such as the consent on its way out, must not be unloaded while it is registered.
    while (navigation->ModalOpen())
        co_await Scheduler::NextFrame();

    try {
        Scenes::LoadAdditive(GAME_SCENE_PATH);
    } catch (...) {
        FailStep(std::current_exception(), "data.error", "data.error.message");
        co_return;
    }
    // What the game opens from now on is its own, and stays when this scene goes.
    Scenes::SetActive(GAME_SCENE_PATH);
    co_await Scheduler::Frames(HAND_OVER_FRAMES);

    go_Pudlo->SetActive(false);
    Guarded([] { MessageBroker::Default()->Publish(SceneRootLoadingCompleteEvent{}); });
    Scheduler::AtEndOfFrame([] { Scenes::Unload(SCENE_PATH); }).AddTo(Lifetime());
}

void SceneRootLoading::FailLogin(const std::string& logLine, const char* headerToken,
                                 const char* messageToken)
{
    EngineLog::Error(logLine);
    loginFailed = true;
    loginTimeout.Dispose();
    LockOut(headerToken, messageToken);
}

void SceneRootLoading::FailStep(const std::exception_ptr& error, const char* headerToken,
                                const char* messageToken)
{
    Logger().Warning("Locking out: {0}", TypeOf(error));
    Logger().Exception(error);
    LockOut(headerToken, messageToken);
}

void SceneRootLoading::LockOut(const char* headerToken, const char* messageToken)
{
    const auto login = platformAccount->LastLoginResult();
    const std::optional<StorageProblem> problem = StorageProblemOfThisStart();
    const StorageNotice notice = problem ? StorageNotice::ForStart(*problem)
                                         : StorageNotice{Translate(headerToken), Translate(messageToken)};
    navigation->CreateModal<PopupModal>(PopupModal::DEFAULT_TEMPLATE_PATH).IfOpened([&](PopupModal& modal) {
        modal.ShowPopup({.Header = notice.Header,
                         .Message = notice.Message,
                         .ActionButton = Translate("general.quit"),
                         .ShowVersion = true,
                         .PlayFabId = login ? login->PlayFabId : "Unknown",
                         .OnActionClicked = Application::Quit,
                         .OnVersionClicked = Lifetime().Guard([this] { CopyLogToClipboard(); })});
    });
}

void SceneRootLoading::CopyLogToClipboard() const
{
    Device::SetClipboardText(loadingLog);
}

std::optional<StorageProblem> SceneRootLoading::StorageProblemOfThisStart() const
{
    return Storage::ReportedSince(storageReportsAtStart);
}

void SceneRootLoading::CopyPlayerId()
{
    const auto login = platformAccount->LastLoginResult();
    if (!login || login->PlayFabId.empty())
        return;
    Device::SetClipboardText(login->PlayFabId);
    copiedFeedback->Instantiate(go_PlayFabId)->Destroy(1);
}

} // namespace Tovrik
