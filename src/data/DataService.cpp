/*
 * Loads what the game needs at its start. Init runs Load once, which fetches the configuration and
 * the balance, builds the game model, applies the save, and then handles the test configuration,
 * the texts, the advertising permission, the event schedule, the asset bundles and the ads. The
 * steps share `config`, which DownloadBalance makes sure of, so that step has to come first.
 * Errors travel up through Load to the callback given to Init, and those raised in a step wrapped
 * by Reported are also logged.
 */
#include "data/DataService.h"

#include "core/IDateTimeService.h"
#include "core/logging/QelLogger.h"
#include "data/InitializeGameModelCommand.h"
#include "data/JsonReader.h"
#include "data/ProcessJsonBalanceCommand.h"
#include "data/ProcessJsonLteScheduleCommand.h"
#include "data/config/AbTestingService.h"
#include "data/save/SaveCommands.h"
#include "engine/Folders.h"
#include "events/LteStateService.h"
#include "model/BalanceModel.h"
#include "model/UniverseModel.h"
#include "model/events/LteModel.h"
#include "model/progression/RankModel.h"
#include "platform/Platforms.h"
#include "platform/account/IPlatformAccount.h"
#include "platform/ads/IAds.h"
#include "platform/ads/IdfaHelper.h"
#include "platform/assets/IAssetBundleService.h"
#include "platform/assets/RemoteFileManager.h"
#include "platform/backend/IPlayFabWrapper.h"
#include "platform/sdk/FirebaseService.h"
#include "ui/localization/LocalizationService.h"

#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

// Counts attempts for one document, and each of the four downloads gets its own.
constexpr int DOWNLOAD_ATTEMPTS = 2;

/// One attempt, which fails with a `Failure` made from the error's text.
template <class Failure>
Observable<std::string> Download(const QelLogger& logger, const char* what, const std::string& url)
{
    // Nothing happens until someone subscribes, and each subscription makes a new file manager, so
    // Retry starts a fresh request. The url is copied into the lambda, but the logger is held by
    // reference and has to outlive the download.
    return Observable<std::string>::Create([=, &logger](Observer<std::string> observer) {
        // The text is formatted twice: the first pass puts in the name and turns the doubled
        // braces into single ones, giving "Downloading balance [{0}].", and the logger then fills
        // in the url.
        logger.Debug(Format("Downloading {0} [{{0}}].", what), url);
        const auto manager = std::make_shared<RemoteFileManager>();
        manager->GetFile(
            url,
            [observer](const std::string& text) {
                observer.OnNext(text);
                observer.OnCompleted();
            },
            [observer](const std::string& error) {
                observer.OnError(std::make_exception_ptr(Failure(error)));
            });
        // The captured pointer keeps the manager alive while the request runs, and ending the
        // subscription disposes of it.
        return Subscription([manager] { manager->Dispose(); });
    });
}

// Removes the cache and the regular files directly in the data folder that end in ".gamedata";
// other files and subfolders stay. If the folder can't be opened, the loop has nothing to go
// through.
void WipeCachedData()
{
    Cache().ClearCache();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Folders::Data(), ignored))
        if (entry.is_regular_file(ignored) && entry.path().string().ends_with(".gamedata"))
            std::filesystem::remove(entry.path(), ignored);
}

/// Has a downloaded document read, and throws what the handler reports. The cache is emptied first, or a
/// bad document would come back from it at every start.
template <class Command>
void Process(ICommandHandler<Command>& handler, Command command)
{
    // The callback writes to this local variable by reference, so the handler has to report its
    // error before Handle returns. If it reports several, the last one counts.
    std::exception_ptr failure;
    command.OnError = [&failure](const std::exception_ptr& error) { failure = error; };
    handler.Handle(command);
    if (failure) {
        Guarded(WipeCachedData);
        // Rethrowing keeps the error's own type, so callers can still tell the kinds of failure
        // apart.
        std::rethrow_exception(failure);
    }
}

} // namespace

// Balance maps a balance id to a url, and LocalizationConfig, which may be absent, maps the name
// of a language to one.
static void ReadJson(const JsonReader& json, TitleDataConfigModel& config)
{
    json.Read(JSON_FIELD(config, LteScheduleUrl), JSON_FIELD(config, AbTestConfigUrl),
              JSON_FIELD(config, AssetBundleUrl), JSON_FIELD(config, ManifestName),
              JSON_FIELD(config, MinVersion), JSON_FIELD(config, LocalizationConfig),
              JSON_FIELD(config, Balance));
}

// ExternalData is made from the `universe` parameter, which is also moved into the member of that
// name. Members are built in the order of their declaration, so ExternalData has to stay declared
// before `universe`, or it would read through an emptied pointer.
DataService::DataService(std::shared_ptr<UniverseModel> universe, std::shared_ptr<IPlayFabWrapper> playFab,
                         std::shared_ptr<IAssetBundleService> assetBundles,
                         std::shared_ptr<ICommandHandler<ProcessJsonBalanceCommand>> processBalance,
                         std::shared_ptr<ICommandHandler<ProcessJsonAbTestConfigCommand>> processAbTests,
                         std::shared_ptr<ICommandHandler<ProcessJsonLteScheduleCommand>> processSchedule,
                         std::shared_ptr<IDateTimeService> serverClock,
                         std::shared_ptr<ICommandHandler<InitializeGameModelCommand>> initializeGame,
                         std::shared_ptr<ICommandHandler<SaveDataToGameModelCommand>> applySave,
                         std::shared_ptr<IProcessIdfaHandler> processIdfa,
                         std::shared_ptr<IPlatformAccount> account, std::shared_ptr<IAds> ads,
                         std::shared_ptr<FirebaseService> firebase)
    : ExternalData(universe->ActiveLte->Id, QelLogger::GetLogger<DataService>()),
      universe(std::move(universe)), playFab(std::move(playFab)), assetBundles(std::move(assetBundles)),
      processBalance(std::move(processBalance)), processAbTests(std::move(processAbTests)),
      processSchedule(std::move(processSchedule)), serverClock(std::move(serverClock)),
      initializeGame(std::move(initializeGame)), applySave(std::move(applySave)),
      processIdfa(std::move(processIdfa)), account(std::move(account)), ads(std::move(ads)),
      firebase(std::move(firebase)), logger(QelLogger::GetLogger<DataService>())
{}

void DataService::Init(std::function<void()> onComplete, ErrorCallback onError)
{
    // The flag is set before the loading starts, so a second call can't start another load.
    if (std::exchange(initialized, true)) {
        onComplete();
        return;
    }
    logger.Debug("Initializing...");
    // The lambdas use this object, so the subscription is tied to its lifetime. Without an error
    // callback the failure goes to the general report and is not lost.
    Load()
        .AsObservable()
        .Subscribe(
            [this, onComplete] {
                logger.Debug("Initialization complete.");
                onComplete();
            },
            [onError](const std::exception_ptr& error) {
                onError ? onError(error) : ReportUnhandledError(error);
            })
        .AddTo(lifetime);
}

// Takes the id of the event that is active now, so a change of ActiveLte has to come before this
// call. The downloaded configuration is kept, and a later balance download uses it again.
void DataService::Reset()
{
    ExternalData = ExternalDataModel(universe->ActiveLte->Id, logger);
    universe->ActiveBalance->Reset();
}

Task<> DataService::Load()
{
    // Holding the pointer across the waits means that the balance which is filled, used for the
    // game model and given to the save is one and the same object, whatever the universe points to
    // by then.
    const std::shared_ptr<BalanceModel> balance = universe->ActiveBalance;
    // The login that the start began with, even if another one comes in meanwhile.
    const ProcessIdfaCommand idfa{account->LastLoginResult()};
    const std::string balanceJson = co_await DownloadBalance();
    // The order matters: the game model is built from the filled balance, and the save is applied
    // to that model with the balance's ranks. If the balance can't be processed, neither of the
    // later two calls runs.
    Reported("GetGameBalance", [&] {
        Process(*processBalance, {.Balance = balance, .JsonData = balanceJson});

        initializeGame->Handle({balance});
        applySave->Handle({ExternalData, *balance->Ranks});
    });

    // After the save, which holds the player's enrolments.
    const std::string abTestJson = co_await DownloadAbTests();
    Reported("GetAbTestConfigStream", [&] { Process(*processAbTests, {.JsonData = abTestJson}); });

    co_await LoadStrings();
    co_await processIdfa->Handle(idfa);
    // The three run side by side, and the wait ends when all have completed. Only the schedule
    // emits a value, and that is the one Last returns. An empty schedule url throws while this
    // line is still being put together, before the bundles or ads are started.
    co_await LoadSchedule().Merge(StartAssetBundles()).Merge(StartAds()).Last();
}

// Logs the step's name and then the error, and throws the same error on, so a wrapped step still
// stops the load. Anything not derived from std::exception passes through without a log entry.
void DataService::Reported(const char* step, const std::function<void()>& work) const
{
    try {
        work();
    } catch (const std::exception& error) {
        firebase->CrashlyticsWrapper->Log(Format("location=>DataService:{0}", step));
        firebase->CrashlyticsWrapper->LogException(error);
        throw;
    }
}

Observable<Unit> DataService::Configure()
{
    using Reply = ExecuteCloudScriptResult;
    const auto request = [this](Observer<Reply> observer) {
        logger.Trace("Executing initial login tasks...");
        // "1.2" for version 1.2.3: a patch release uses the same data.
        playFab->ExecuteCloudScript(
            "DataConfig", {{"DataVersion", Helper::GetMajorMinorVersion()}},
            [observer](const Reply& reply) {
                observer.OnNext(reply);
                observer.OnCompleted();
            },
            [observer](const PlayFabError& error) {
                observer.OnError(std::make_exception_ptr(ToException(error)));
            });
    };
    return Observable<Reply>::Create(request).Select([this](const Reply& reply) {
        // The result is optional and is dereferenced just below, so a reply without one has to end
        // here.
        if (!reply.FunctionResult)
            throw std::runtime_error("Game data configuration returned from CloudScript call is null.");
        logger.Trace("Processing game data config [{0}]", *reply.FunctionResult);
        // Assigned only after the parsing has succeeded. If that throws, `config` stays empty and
        // the next attempt asks for the configuration again.
        config = ParseJson<TitleDataConfigModel>(*reply.FunctionResult);
        MinimumClientVersion = config->MinVersion;
        return Unit();
    });
}

Observable<std::string> DataService::DownloadBalance()
{
    // The test is deferred, so it is made anew on each attempt. If the first attempt gets the
    // configuration but fails on the balance, the second finds `config` set and repeats just the
    // download; if the configuration itself failed, it is requested again.
    return Observable<Unit>::Defer([this] { return config ? Observable<Unit>::Return({}) : Configure(); })
        .SelectMany([this] {
            // The balance belongs to the active event, whose BalanceId is the key. A missing entry
            // and an empty url are treated alike.
            const auto url = config->Balance.find(universe->ActiveLte->BalanceId);
            if (url == config->Balance.end() || url->second.empty())
                throw GameBalanceDownloadException("Game balance url not set.");
            return Download<GameBalanceDownloadException>(logger, "balance", url->second);
        })
        .Retry(DOWNLOAD_ATTEMPTS);
}

Observable<std::string> DataService::DownloadAbTests()
{
    // Needs `config`, so DownloadBalance must have finished. Without a url an empty list takes the
    // place of the download, and Load can process it like any other document.
    if (config->AbTestConfigUrl.empty()) {
        logger.Warning("Ab Test Config url not set, defaulting to empty test config");
        return Observable<std::string>::Return(R"({"AbTestConfig":[]})");
    }
    return Download<AbTestConfigDownloadException>(logger, "ab test config", config->AbTestConfigUrl)
        .Retry(DOWNLOAD_ATTEMPTS);
}

Task<> DataService::LoadStrings()
{
    // Having no localization section is allowed and leaves the texts as they are, unlike a section
    // without a usable language, which fails below.
    if (!config->LocalizationConfig) {
        logger.Debug("Title data does not have localization information, ignoring remote localization.");
        co_return;
    }
    const std::map<std::string, std::string>& urls = *config->LocalizationConfig;
    LocalizationService& localization = *LocalizationService::Instance();
    const bool isServed = urls.contains(std::string(EnumName(localization.CurrentLanguage())));
    // With tables for English and French and a game set to German, the English table is fetched.
    // It is also stored under English, because the chosen language is what gets passed on with the
    // table.
    const DeviceLanguage language = isServed ? localization.CurrentLanguage() : DeviceLanguage::English;
    const auto url = urls.find(std::string(EnumName(language)));
    if (url == urls.end())
        throw KeyNotFoundError("The data configuration has no string table for [English].");

    const std::string table =
        co_await Download<LocalizationDownloadException>(logger, "localization data", url->second)
            .Retry(DOWNLOAD_ATTEMPTS);
    logger.Trace("Processing localization data: [{0}]", table);
    Reported("DownloadLocalizationStream", [&] { localization.SetDownloadedLanguage(language, table); });
}

Observable<Unit> DataService::LoadSchedule()
{
    // Thrown by the call itself and not through the returned stream, so neither Retry nor an
    // observer's error callback sees it.
    if (config->LteScheduleUrl.empty())
        throw EmptyLteScheduleUrlException();
    return Download<LteScheduleDownloadException>(logger, "schedule", config->LteScheduleUrl)
        .Retry(DOWNLOAD_ATTEMPTS)
        .Select([this](const std::string& json) {
            Reported("GetLteScheduleStream", [&] {
                // The time is read once the document has arrived, so a slow download doesn't make
                // the schedule start from an old moment.
                Process(*processSchedule, {.LteCollection = universe->LteSchedule,
                                           .JsonData = json,
                                           .Now = serverClock->UtcNow(),
                                           .NumDaysForSchedule = LteStateService::NUM_DAYS_FOR_SCHEDULE});
            });
            return Unit();
        });
}

Observable<Unit> DataService::StartAds()
{
    // Deferred so that the login is looked up when the stream is subscribed to. There may be none,
    // in which case the ads start with an empty player id. The stream then completes without a
    // value.
    return Observable<Unit>::Defer([this] {
        const std::shared_ptr<LoginResult> login = account->LastLoginResult();
        ads->Initialize(login ? login->PlayFabId : "", true,
                        IdfaHelper::RequestIdfaPermissionsEnabled(login.get()));
        return Observable<Unit>::Empty();
    });
}

Observable<Unit> DataService::StartAssetBundles()
{
    return Observable<Unit>::Create([this](Observer<Unit> observer) {
        AssetBundleServiceConfiguration bundles;
        // Covers just the settings. Whether the start itself worked comes through the callback
        // below, which completes the stream without a value or fails it, and with it the whole
        // load.
        Reported("InitializeAssetBundleManager", [&] {
            bundles.UseLowerCasePlatformName(true)
                .AppendHashToBundleNames(true)
                .SetBaseUri(config->AssetBundleUrl)
                .SetManifestName(config->ManifestName)
                .UnloadAllLoadedObjectsOnDispose(false)
                .SetPrioritizationStrategy(PrioritizationStrategy::PrioritizeRemote);
        });
        assetBundles->Initialize(bundles, [observer](bool succeeded) {
            if (succeeded)
                observer.OnCompleted();
            else
                observer.OnError(std::make_exception_ptr(AssetBundleInitializationException()));
        });
    });
}

} // namespace Tovrik
