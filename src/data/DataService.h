#pragma once

#include "core/ICommandHandler.h"
#include "data/save/ExternalDataModel.h"
#include "platform/ads/ProcessIdfaCommand.h"
#include "runtime/Task.h"

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

namespace Tovrik {

class FirebaseService;
class IAds;
class IAssetBundleService;
class IPlatformAccount;
class IDateTimeService;
class IPlayFabWrapper;
class UniverseModel;
struct InitializeGameModelCommand;
struct ProcessJsonAbTestConfigCommand;
struct ProcessJsonBalanceCommand;
struct ProcessJsonLteScheduleCommand;
struct SaveDataToGameModelCommand;

/// The backend's answer to "DataConfig": where this version of the game finds its data.
struct TitleDataConfigModel {
    std::string LteScheduleUrl;
    std::string AbTestConfigUrl;
    std::string AssetBundleUrl;
    std::string ManifestName;
    std::string MinVersion;
    /// Addresses by the language's name in English.
    std::optional<std::map<std::string, std::string>> LocalizationConfig;
    /// Addresses by balance id.
    std::map<std::string, std::string> Balance;
};

/// Brings one game from a signed-in player to playable data: the balance, the game model with the chosen
/// saves applied, the A/B tests, the strings, the event schedule and the bundles. Each download is tried
/// twice; any other failure ends the start.
class DataService {
public:
    // A player who is locked out is shown the name of one of these.
    struct GameBalanceDownloadException : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    struct EmptyLteScheduleUrlException : std::runtime_error {
        EmptyLteScheduleUrlException() : std::runtime_error("The event schedule has no address.") {}
    };
    struct LteScheduleDownloadException : std::runtime_error {
        explicit LteScheduleDownloadException(const std::string& error)
            : std::runtime_error("Error downloading schedule: [" + error + "]")
        {}
    };
    struct AbTestConfigDownloadException : std::runtime_error {
        explicit AbTestConfigDownloadException(const std::string& error)
            : std::runtime_error("Error downloading ab test config: [" + error + "]")
        {}
    };
    struct LocalizationDownloadException : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    struct AssetBundleInitializationException : std::runtime_error {
        AssetBundleInitializationException() : std::runtime_error("The asset bundles could not be set up.") {}
    };

    using ErrorCallback = std::function<void(const std::exception_ptr&)>;

    DataService(std::shared_ptr<UniverseModel> universe, std::shared_ptr<IPlayFabWrapper> playFab,
                std::shared_ptr<IAssetBundleService> assetBundles,
                std::shared_ptr<ICommandHandler<ProcessJsonBalanceCommand>> processBalance,
                std::shared_ptr<ICommandHandler<ProcessJsonAbTestConfigCommand>> processAbTests,
                std::shared_ptr<ICommandHandler<ProcessJsonLteScheduleCommand>> processSchedule,
                std::shared_ptr<IDateTimeService> serverClock,
                std::shared_ptr<ICommandHandler<InitializeGameModelCommand>> initializeGame,
                std::shared_ptr<ICommandHandler<SaveDataToGameModelCommand>> applySave,
                std::shared_ptr<IProcessIdfaHandler> processIdfa, std::shared_ptr<IPlatformAccount> account,
                std::shared_ptr<IAds> ads, std::shared_ptr<FirebaseService> firebase);

    /// The first call runs the start and calls back once. Any later call completes at once.
    void Init(std::function<void()> onComplete, ErrorCallback onError = {});

    /// Forgets the imported saves and clears the ads' counters.
    void Reset();
    void Dispose() { lifetime.Dispose(); }

    /// What the import at login found. Services that restore themselves read their saved state here.
    ExternalDataModel ExternalData;
    /// Empty until the configuration has arrived, and when any version may play.
    std::string MinimumClientVersion;

private:
    Task<> Load();
    Observable<Unit> Configure();
    Observable<std::string> DownloadBalance();
    Observable<std::string> DownloadAbTests();
    Task<> LoadStrings();
    Observable<Unit> LoadSchedule();
    Observable<Unit> StartAssetBundles();
    Observable<Unit> StartAds();
    /// What `work` throws goes to the crash reporter, under the name of the step, and then on.
    void Reported(const char* step, const std::function<void()>& work) const;

    std::shared_ptr<UniverseModel> universe;
    std::shared_ptr<IPlayFabWrapper> playFab;
    std::shared_ptr<IAssetBundleService> assetBundles;
    std::shared_ptr<ICommandHandler<ProcessJsonBalanceCommand>> processBalance;
    std::shared_ptr<ICommandHandler<ProcessJsonAbTestConfigCommand>> processAbTests;
    std::shared_ptr<ICommandHandler<ProcessJsonLteScheduleCommand>> processSchedule;
    std::shared_ptr<IDateTimeService> serverClock;
    std::shared_ptr<ICommandHandler<InitializeGameModelCommand>> initializeGame;
    std::shared_ptr<ICommandHandler<SaveDataToGameModelCommand>> applySave;
    std::shared_ptr<IProcessIdfaHandler> processIdfa;
    std::shared_ptr<IPlatformAccount> account;
    std::shared_ptr<IAds> ads;
    std::shared_ptr<FirebaseService> firebase;
    QelLogger& logger;
    bool initialized = false;
    std::optional<TitleDataConfigModel> config;
    Lifetime lifetime;
};

} // namespace Tovrik
