#pragma once

#include "data/loading/HoldController.h"
#include "engine/Injected.h"
#include "engine/Storage.h"
#include "engine/Template.h"
#include "engine/widgets/Label.h"
#include "runtime/Task.h"

namespace Tovrik {

class BalanceModel;
class DataImportCommand;
class DataService;
class FirebaseService;
class IDateTimeService;
class INavigationService;
class IPlatformAccount;
class IPlayFabWrapper;
class ThemeService;
struct LoginResult;
struct LteModel;
struct PlayFabError;

/// Leads from launch, or a reboot, to a playable game: consent, login, server time, data import and theme,
/// with the network check beside them. Each step holds the barrier while it works; once all are through the
/// game scene is loaded underneath and this one goes. A step that fails keeps its hold and ends in a popup.
class SceneRootLoading final : public Component {
public:
    static constexpr const char* SCENE_PATH = "Scenes/Loading";
    static constexpr const char* GAME_SCENE_PATH = "Scenes/Game";
    static constexpr int LOGIN_TIMEOUT_SECONDS = 60;
    static constexpr int GETTIME_TIMEOUT_SECONDS = 15;

    /// Everything logged since the loading began, for the player to hand to support.
    void CopyLogToClipboard() const;
    /// A full disk or a folder that refused a write since the loading began, which is then the likeliest
    /// cause of any step that fails.
    std::optional<StorageProblem> StorageProblemOfThisStart() const;

private:
    void Start() override;

    void Begin();
    void StartLoadingLog();
    void CheckNetwork();
    void AskForConsent();
    void ShowTips(bool show);
    void Login();
    void OnLoginSuccess(const LoginResult& result);
    Task<> SyncAccountLanguage(std::string titlePlayerId);
    void OnServerTime();
    void OnImportComplete();
    Task<> HandOver(std::string summary);

    void FailLogin(const std::string& logLine, const char* headerToken, const char* messageToken);
    void FailStep(const std::exception_ptr& error, const char* headerToken, const char* messageToken);
    void LockOut(const char* headerToken, const char* messageToken);
    void CopyPlayerId();

    Ref<SceneObject> go_PlayFabId{this, "go_PlayFabId"};
    Ref<Label> txt_PlayFabId{this, "txt_PlayFabId"};
    Ref<Label> txt_GameVersion{this, "txt_GameVersion"};
    Ref<SceneObject> go_Tips{this, "go_Tips"};
    Ref<SceneObject> go_Pudlo{this, "go_Pudlo"};
    /// Rises from the player's id and fades, within a second.
    Setting<Template> copiedFeedback{this, "copiedFeedback"};

    Injected<IPlatformAccount> platformAccount{this};
    Injected<DataImportCommand> dataImport{this};
    Injected<DataService> dataService{this};
    Injected<INavigationService> navigation{this};
    Injected<IDateTimeService> dateTimeService{this};
    Injected<BalanceModel> balance{this};
    Injected<LteModel> activeLte{this};
    Injected<ThemeService> themeService{this};
    Injected<IPlayFabWrapper> playFab{this};
    Injected<FirebaseService> firebase{this};

    HoldController holdController;
    /// Once the player has been told to quit, a late answer must not carry the loading on behind the popup.
    bool loginFailed = false;
    Subscription loginTimeout;
    Subscription serverTimeTimeout;
    std::string loadingLog;
    std::uint64_t storageReportsAtStart = Storage::Reports();
};

} // namespace Tovrik
