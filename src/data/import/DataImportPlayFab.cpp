#include "data/import/DataImportPlayFab.h"

#include "core/extensions/SimpleConfigFile.h"
#include "core/extensions/Text.h"
#include "core/logging/QelLogger.h"
#include "data/DataService.h"
#include "data/PreferenceKeys.h"
#include "data/config/ClientOverrideService.h"
#include "data/import/StoredSaves.h"
#include "data/loading/SceneRootLoading.h"
#include "data/save/ExternalDataModel.h"
#include "data/save/StorageNotice.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "model/UniverseModel.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "platform/account/IPlatformAccount.h"
#include "platform/backend/IPlayFabWrapper.h"
#include "ui/localization/LocalizationService.h"
#include "ui/navigation/GenericModals.h"

namespace Tovrik {
namespace {

/// The cloud saves, the read-only data, the profile and the data service.
constexpr int PARTS = 4;

std::array<int, 3> VersionNumbers(const std::string& version)
{
    const std::vector<std::string> parts = Split(version, '.');
    std::array<int, 3> numbers{};
    for (std::size_t i = 0; i < std::min(parts.size(), numbers.size()); ++i) {
        const std::optional<int> number = ParseInt(parts[i]);
        if (!number)
            throw std::invalid_argument(Format("[{0}] is not a version.", version));
        numbers[i] = *number;
    }
    return numbers;
}

/// What the player can quote to support: "GameBalanceDownload".
std::string FailureName(const std::exception_ptr& error)
{
    std::string name;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        name = TypeName(typeid(failure));
    } catch (...) {
    }
    name = name.starts_with("std::") ? ""
                                     : ReplaceAll(name.substr(name.find_last_of(":+") + 1), "Exception", "");
    return name.empty() ? "Generic" : name;
}

bool IsSaveFromAnotherVersion(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const SaveFromAnotherVersionError&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::string ValueOf(const UserDataMap& data, const std::string& key)
{
    return data.contains(key) ? data.at(key).Value : "";
}

/// A full disk met during this start is the likelier cause of a failed call or download, and the one that the
/// player can do something about.
StorageNotice UnlessTheDisk(StorageNotice failure)
{
    const auto loading = Scenes::FindComponent<SceneRootLoading>();
    const std::optional<StorageProblem> problem =
        loading ? loading->StorageProblemOfThisStart() : std::nullopt;
    return problem ? StorageNotice::ForStart(*problem) : failure;
}

} // namespace

bool MeetsMinimumVersion(const std::string& version, const std::string& minimum)
{
    return minimum.empty() || VersionNumbers(version) >= VersionNumbers(minimum);
}

DataImportPlayFab::DataImportPlayFab(std::shared_ptr<IPlatformAccount> platformAccount,
                                     std::shared_ptr<INavigationService> navigation,
                                     std::shared_ptr<ICommandHandler<HardResetCommand>> hardReset,
                                     std::shared_ptr<DataService> dataService,
                                     std::shared_ptr<IClientOverrideService> clientOverrides,
                                     std::shared_ptr<IPlayFabWrapper> playFab,
                                     std::shared_ptr<UniverseModel> universe)
    : platformAccount(std::move(platformAccount)), navigation(std::move(navigation)),
      hardReset(std::move(hardReset)), dataService(std::move(dataService)),
      clientOverrides(std::move(clientOverrides)), playFab(std::move(playFab)), universe(std::move(universe)),
      logger(QelLogger::GetLogger<DataImportPlayFab>())
{}

Observable<Unit> DataImportPlayFab::Go(ExternalDataModel& data, bool isEvergreen)
{
    return Observable<Unit>::Create([this, &data, isEvergreen](Observer<Unit> subscriber) {
        observer = subscriber;
        pendingParts = PARTS;
        try {
            login = platformAccount->LastLoginResult();
            if (!login)
                throw std::logic_error("The import needs a login.");
            QelLogger::SetCommonProperty("PlayFabId", login->PlayFabId);
            ReadCloudSaves(data, isEvergreen);
            ReadReadOnlyData();
            ReadProfile();
            RequestSegments(data);
            dataService->Init(
                lifetime.Guard([this] { OnDataLoaded(); }),
                lifetime.Guard([this](const std::exception_ptr& error) { OnDataError(error); }));
        } catch (...) {
            lifetime.Clear();
            subscriber.OnError(std::current_exception());
        }
    });
}

void DataImportPlayFab::PartDone()
{
    if (--pendingParts == 0)
        observer->OnCompleted();
}

void DataImportPlayFab::ReadCloudSaves(ExternalDataModel& data, bool isEvergreen)
{
    const UserDataMap& stored = login->InfoResultPayload.UserData;
    const char* key = PreferenceKeys::GameSave(isEvergreen);
    if (stored.contains(PreferenceKeys::SHARED_GAME_MODEL))
        logger.Debug("Attempting to use PlayFab for shared save data.");
    if (stored.contains(key))
        logger.Debug("Attempting to use PlayFab for save data.");
    OfferSaves(data,
               {"cloud", key, ValueOf(stored, key), ValueOf(stored, PreferenceKeys::SHARED_GAME_MODEL)});
    PartDone();
}

void DataImportPlayFab::ReadReadOnlyData()
{
    const UserDataMap& settings = login->InfoResultPayload.UserReadOnlyData;
    clientOverrides->SetClientOverrides(settings);
    if (IsTrue(ValueOf(settings, "hardReset")))
        ShowForcedReset();
    else
        PartDone();
}

void DataImportPlayFab::ReadProfile()
{
    if (const auto& profile = login->InfoResultPayload.PlayerProfile) {
        std::ranges::copy(profile->Locations, std::back_inserter(universe->Locations));
        PartDone();
        return;
    }
    playFab->GetPlayerProfile(login->PlayFabId, lifetime.Guard([this](const GetPlayerProfileResult& result) {
        login->InfoResultPayload.PlayerProfile = result.PlayerProfile;
        ReadProfile();
    }),
                              lifetime.Guard([this](const PlayFabError& error) { OnBackendError(error); }));
}

void DataImportPlayFab::RequestSegments(ExternalDataModel& data)
{
    playFab->GetPlayerSegments(lifetime.Guard([&data](const GetPlayerSegmentsResult& result) {
        data.PlayerSegments.clear();
        for (const GetSegmentResult& segment : result.Segments)
            data.PlayerSegments.push_back(segment.Name);
    }),
                               lifetime.Guard([this](const PlayFabError& error) { OnBackendError(error); }));
}

void DataImportPlayFab::OnDataLoaded()
{
    const std::string& minimum = dataService->MinimumClientVersion;
    bool isMet = false;
    try {
        isMet = MeetsMinimumVersion(Application::Version(), minimum);
    } catch (const std::invalid_argument&) {
        OnDataError(std::current_exception());
        return;
    }
    if (isMet) {
        PartDone();
        return;
    }
    LockOut(
        Translate("error.update.required.title"), Translate("error.update.required.body"),
        Format("Game version [{0}] is less than the required version [{1}]", Application::Version(), minimum),
        Translate("error.update.required.action"),
        [] { Device::OpenUrl(SimpleConfigFile::LoadConfig("links").ValueOr("store-page")); });
}

void DataImportPlayFab::ShowForcedReset()
{
    navigation->CreateModal<PopupModal>().IfOpened([this](PopupModal& modal) {
        modal.ShowPopup(
            {.Header = Translate("settings mobile.content.panel.items.go_settings.btn_hardreset.txt_label"),
             .Message = Translate("force.reset.message"),
             .ActionButton = Translate("reset"),
             .OnActionClicked = [hardReset = hardReset] {
                 hardReset->Handle({HardResetEvent::EType::Manual,
                                    HardResetCommand::ResetFlags::All,
                                    SaveLocation::All,
                                    {}});
             }});
        // Its action runs however it is closed, and the back key is no consent to losing a game.
        modal.IgnoreBackButton = true;
    });
}

void DataImportPlayFab::OnBackendError(const PlayFabError& error)
{
    Device::SetClipboardText(login->PlayFabId);
    const StorageNotice notice =
        UnlessTheDisk({Translate("error.data.downloading.title"),
                       TranslateFormat("error.data.downloading.specific.body", EnumName(error.Error),
                                       RichText::Escape(login->PlayFabId))});
    LockOut(notice.Header, notice.Message, error.ErrorMessage, Translate("general.quit"));
}

void DataImportPlayFab::OnDataError(const std::exception_ptr& error)
{
    logger.Exception(error);
    Device::SetClipboardText(login->PlayFabId);
    const std::string name = FailureName(error);
    // Nothing was downloaded, and nothing that a new start does would help: the progress is kept for a
    // version of the game that can play it.
    if (IsSaveFromAnotherVersion(error))
        return LockOut(Translate("save.version.title"),
                       TranslateFormat("save.version.body", RichText::Escape(login->PlayFabId)),
                       name + ": " + MessageOf(error), Translate("general.quit"));
    const StorageNotice notice = UnlessTheDisk(
        {Translate("error.data.downloading.title"),
         name + "\n\n" +
             TranslateFormat("error.data.downloading.general.body", RichText::Escape(login->PlayFabId))});
    LockOut(notice.Header, notice.Message, name + ": " + MessageOf(error), Translate("general.quit"));
}

void DataImportPlayFab::LockOut(const std::string& title, const std::string& message,
                                const std::string& errorText, const std::string& button,
                                std::function<void()> extraAction)
{
    // A failed handshake is the player's network, and no fault of the game.
    const LogLevel level =
        errorText == "Unable to complete SSL connection" ? LogLevel::Warning : LogLevel::Error;
    logger.Log(level, "Locking out, title=[{0}], error=[{1}]", title, errorText);
    lifetime.Clear();
    navigation->CreateModal<PopupModal>(PopupModal::DEFAULT_TEMPLATE_PATH).IfOpened([&](PopupModal& modal) {
        modal.ShowPopup({.Header = title,
                         .Message = message,
                         .ActionButton = button,
                         .ShowVersion = true,
                         .OnActionClicked =
                             [extraAction] {
                                 if (extraAction)
                                     Guarded(extraAction);
                                 Application::Quit();
                             },
                         .OnVersionClicked =
                             [] {
                                 // The popup lies over the loading screen, which keeps the log of the start.
                                 if (const auto loading = Scenes::FindComponent<SceneRootLoading>())
                                     loading->CopyLogToClipboard();
                             }});
    });
}

} // namespace Tovrik
