#pragma once

#include "core/ICommandHandler.h"
#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "model/data/SaveLocation.h"
#include "runtime/Container.h"
#include "runtime/Task.h"
#include "runtime/Time.h"

#include <memory>

namespace Tovrik {

class BalanceModel;
class GameModel;
class INavigationService;
class ISaveService;
class LoadingModal;
class QelLogger;
class TimerService;
struct GeneratorCompleteEvent;
struct OfflineEarnings;
struct StorageProblem;

/// The controller of the running game, one for each container. It starts every service in the one order
/// that works, credits production, keeps the save cadence, and answers the back key and the quit request.
///
/// A service joins with a line such as `Get<NewsService>().WireData();` in the step where it belongs:
///
///   GameController.cpp           `Init`: everything that must be wired before the clock starts
///   GameControllerStartFlow.cpp  what faces the player and the outside world; the welcome-back sequence
///   GameControllerSession.cpp    saving, going to the background, quitting and the back key
class GameController final : public IApplicationListener {
public:
    /// Seconds between timed saves, and at least between those that include the cloud.
    static constexpr float SAVE_INTERVAL = 60;
    static constexpr float CLOUD_SAVE_INTERVAL = 120;
    /// Seconds for which a quit waits for the cloud.
    static constexpr float QUIT_TIMEOUT = 10;
    static constexpr int DAYS_BETWEEN_REFERRAL_OFFERS = 7;
    /// A loaded game of this many saves or fewer is new enough for the campaign of its install link.
    static constexpr std::uint32_t HIGHEST_SAVE_VERSION_TO_CONSIDER_NEW_PLAYER = 10;

    /// `Asking` while the player chooses between trying the quit's save again and quitting without it.
    enum class QuittingState { NA, Saving, Asking, Done };

    explicit GameController(Container& container);

    /// Once, when the game scene starts and before its views bind. False for an event that is already
    /// over: that game is not started, and only shows the way back.
    bool Init();
    void Update() override;
    void Dispose();

private:
    /// For singletons only: the container keeps them alive.
    template <class Service>
    Service& Get() const
    {
        return *container.Resolve<Service>();
    }

    template <class Command>
    void Send(const Command& command) const
    {
        container.Resolve<ICommandHandler<Command>>()->Handle(command);
    }

    /// Starts a scene component, or else a bound service. One that is missing or fails is logged, and does
    /// not hold up the others.
    template <class Controller, class Function>
    void FindComponentAndExecute(Function start) const
    {
        Controller* found = nullptr;
        if constexpr (std::is_base_of_v<Component, Controller>)
            found = Scenes::FindComponent<Controller>().Get();
        else
            found = container.TryResolve<Controller>().get();
        ExecuteIfFound(typeid(Controller), found != nullptr, [&] { start(*found); });
    }
    void ExecuteIfFound(const std::type_info& type, bool found, Callback<void()> start) const;

    void WireSavedProgress();
    /// Whether there is a game to play.
    bool WireEventClock();
    void WireFeatures();
    void SetupSeasons();
    void SetupSpecOps();
    void WireBrokers();
    void OnGeneratorComplete(const GeneratorCompleteEvent& event) const;
    void OnLocalizationChanged();
    void SettleBackendInventory();

    void StartGameFlow(const OfflineEarnings& offline);
    void StartLeaderboard();
    void OnGameStarted();
    Task<> WelcomeBackFlow(Task<> loadingComplete, OfflineEarnings offline);
    Task<> ShowWelcomeBack(OfflineEarnings offline);
    void TellOfFilesSetAside();
    /// The player has read of these, which the preferences no longer need to keep.
    void ForgetToldFiles(const std::vector<Preferences::SetAsideNotice>& told) const;
    /// At most once a week, from the rank that the balance names, until the player has invited somebody.
    Task<> ShowReferralModal();
    /// Signals once the player is on the main screen with nothing open.
    Observable<bool> WhenOnRoot() const;

    void StartSaveCadence();
    void OnSaveTick();
    void SaveAndFlush(SaveLocation location);
    void WatchDepartures();
    void OnGoingToBackground();
    /// Tells the player at once when the saves stop reaching the disk.
    void WatchLocalSaves();
    bool OnApplicationWantsToQuit();
    bool ShutDown();
    void SaveAndQuit();
    void FinishQuitting();
    void AskBeforeLosingPlay(const StorageProblem& problem);
    void Leave();
    void OnBackKey();

    Container& container;
    std::shared_ptr<BalanceModel> activeBalance;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<ISaveService> saveService;
    std::shared_ptr<TimerService> timerService;
    std::shared_ptr<INavigationService> navigationService;
    QelLogger& logger;

    QuittingState quitting = QuittingState::NA;
    /// The spinner of the quit's save.
    Handle<LoadingModal> quitSpinner;
    DateTime nextCloudSave;
    bool userInteractionSinceLastCloudSave = false;
    /// Also holds the welcome-back sequence, so no step of it runs after a reboot.
    Lifetime lifetime;
};

} // namespace Tovrik
