#include "app/Game.h"

#include "app/ApplicationInit.h"
#include "app/GameRoot.h"
#include "app/Modules.h"
#include "app/UnusableFileWindow.h"
#include "backend/Database.h"
#include "backend/Server.h"
#include "core/logging/LoggerBootstrap.h"
#include "core/logging/QelLogger.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/EngineLog.h"
#include "engine/Files.h"
#include "engine/Folders.h"
#include "engine/Preferences.h"
#include "engine/Screen.h"
#include "engine/Storage.h"
#include "engine/Template.h"
#include "platform/account/DeviceIdentity.h"
#include "platform/sdk/IosKeychain.h"
#include "standins/support/LocalSupportDesk.h"
#include "ui/localization/LocalizationService.h"
#include "ui/localization/LocalizedFontService.h"

#include <algorithm>
#include <fmt/format.h>
#include <ranges>

namespace Tovrik {
namespace {

static_assert(std::string_view(Game::PREFERENCES_LOG_SET_ASIDE) == Preferences::PREFERENCES_LOG_SET_ASIDE,
              "a log kept aside at a start and one kept aside during play are told alike");

BackendAddress address;
bool embeddedBackend = false;
Game::FilesSetAside filesSetAside;

void ShutDown()
{
    GameRoot::TearDown();
    ApplicationInit::Dispose();
    QelLogger::Reset();
}

/// What a disk that refused a start's write is told as.
UnusableFile UnusableOf(const StorageProblem& problem, const std::string& reason)
{
    if (problem.Fault == StorageFault::Full)
        return {UnusableFile::Problem::NoRoom, Folders::Data(), {}, reason};
    // No right and no room is known to mend it.
    if (problem.Fault == StorageFault::Unknown)
        return {UnusableFile::Problem::Failing, problem.Folder, {}, reason};
    return {Storage::IsReadOnly(problem.Folder) ? UnusableFile::Problem::ReadOnly
                                                : UnusableFile::Problem::NoAccess,
            problem.Folder,
            {},
            reason};
}

std::chrono::system_clock::time_point EngineTime()
{
    return std::chrono::system_clock::time_point(
        std::chrono::milliseconds(Clock::UtcNow().ToUnixMilliseconds()));
}

} // namespace

Game::PlayerFiles::PlayerFiles(const std::filesystem::path& dataDirectory, bool embeddedBackend)
{
    Folders::UseDataDir(dataDirectory);
    Unusable = FindUnusablePreferences();
    if (Unusable)
        return;
    try {
        Preferences::Open(Folders::Data());
    } catch (const DataFolderInUseError& error) {
        // As when the player starts the game again while it is behind other windows.
        Unusable = UnusableFile{UnusableFile::Problem::InUse, Folders::Data(), {}, error.what()};
        return;
    } catch (const PreferencesBusyError& error) {
        // As a program of the player's that has the file open in a write of its own.
        Unusable = UnusableFile{
            UnusableFile::Problem::Busy, Folders::Data() / "preferences.sqlite", {}, error.what()};
        return;
    } catch (const PreferencesError& error) {
        // A first start on a full disk has no room even for the table of a new file.
        if (!error.Problem())
            throw;
        Unusable = UnusableOf(*error.Problem(), error.what());
        return;
    }
    Unusable = FindUnusableFiles(embeddedBackend);
    if (!Unusable) {
        // The cache is the game's alone. A folder named with --data-dir may also hold files and folders of
        // the player's own, whatever they are named, so beside the saves and the records only the drafts of
        // the files that the game writes there go.
        Files::ClearDrafts(Folders::Cache());
        // The new file for damaged preferences, the copies of the preferences and of their journal made
        // before the journal is played back and the record of what a start is about to set aside too.
        Files::ClearDrafts(Folders::Data(),
                           {"device-id", IosKeychain::FILE_NAME, "preferences.sqlite",
                            "preferences.sqlite.before-journal", "preferences.sqlite.before-journal-journal",
                            "preferences.sqlite.setting-aside"});
        Files::ClearDrafts(Folders::State(),
                           {"notifications.json", "review-request.txt", SupportConversation::FILE_NAME});
    }
}

Game::PlayerFiles::~PlayerFiles()
{
    EngineLog::Guard("Closing the preferences", Preferences::Close);
}

Game::Game(const LaunchOptions& options)
    : files(options.Engine.DataDirectory, options.BackendUrl.empty()),
      application(std::make_unique<Application>(options.Engine))
{
    if (files.Unusable) {
        ShowUnusable();
        return;
    }
    // The embedded backend makes its file at a start after the preferences are opened, so a folder that has
    // it without them has lost them, and the device id may have gone with them.
    const bool backendWithoutPreferences = Preferences::WereMissing() && options.BackendUrl.empty() &&
                                           std::filesystem::exists(Folders::Data() / "backend.sqlite");
    // Kept until the player has heard of it, as the damaged files are: also through a start that the
    // backend's file stops.
    if (const std::vector<std::filesystem::path> logs = Preferences::LogsSetAside(); !logs.empty()) {
        for (const std::filesystem::path& log : logs)
            Preferences::AddUntold({PREFERENCES_LOG_SET_ASIDE, log});
        EngineLog::Guard("Keeping the notice of the log set aside", Preferences::Save);
    }
    const std::uint64_t reports = Storage::Reports();
    try {
        StartBackend(options.BackendUrl);
    } catch (const Backend::NewerDatabaseError& error) {
        files.Unusable = UnusableFile{UnusableFile::Problem::NewerVersion,
                                      Folders::Data() / Backend::Database::FILE_NAME,
                                      {},
                                      error.what()};
        ShowUnusable();
        return;
    } catch (const Backend::DatabaseBusyError& error) {
        files.Unusable = UnusableFile{
            UnusableFile::Problem::Busy, Folders::Data() / Backend::Database::FILE_NAME, {}, error.what()};
        ShowUnusable();
        return;
    } catch (const std::exception& error) {
        // The embedded backend cannot open its file on a disk with no room for its shared memory, and the
        // game cannot start without it: the player is told so in the game's own window.
        const std::optional<StorageProblem> problem = Storage::ReportedSince(reports);
        if (!problem)
            throw;
        files.Unusable = UnusableOf(*problem, error.what());
        ShowUnusable();
        return;
    }
    // Kept until the player has heard of it, as a kill before then would otherwise lose the only notice.
    if (backend && backend->SetAside()) {
        Preferences::AddUntold({BACKEND_SET_ASIDE, *backend->SetAside()});
        EngineLog::Guard("Keeping the notice of the backend's damaged file", Preferences::Save);
    }
    if (backend && !backend->LogsSetAside().empty()) {
        for (const std::filesystem::path& log : backend->LogsSetAside())
            Preferences::AddUntold({BACKEND_LOG_SET_ASIDE, log});
        EngineLog::Guard("Keeping the notice of the backend's log set aside", Preferences::Save);
    }
    // What an earlier run in this process found is no news to this one.
    std::ignore = TakeLostDeviceId();
    // A first start has none of these files; the device id alone left means that the preferences were lost.
    filesSetAside = {.PreferencesWereMissing = Preferences::WereMissing() &&
                                               (std::filesystem::exists(Folders::Data() / "device-id") ||
                                                backendWithoutPreferences)};
    LoggerBootstrap::EngineInitialize();
    Device::SetBackendUrl(address.Url);
    RegisterModuleComponents();
    Template::Require("Prefabs/WindowBackdrop").Instantiate(Screen::Surround());
    try {
        GameRoot::Boot();
    } catch (...) {
        ShutDown();
        throw;
    }
}

Game::~Game()
{
    ShutDown();
}

void Game::ShowUnusable()
{
    fmt::print(stderr, "tovrik: {}\n", files.Unusable->Describe());
    RegisterModuleComponents();
    Template::Require("Prefabs/WindowBackdrop").Instantiate(Screen::Surround());
    // The saved choice if the preferences could be read, as at any start; otherwise they are empty.
    LocalizationService::Instance()->SetPackagedLanguage(static_cast<DeviceLanguage>(
        Preferences::GetInt(LANGUAGE_PREFERENCE, static_cast<int>(Application::Language()))));
    fonts = std::make_shared<LocalizedFontService>();
    UnusableFileWindow::Show(*files.Unusable);
}

void Game::StartBackend(const std::string& url)
{
    embeddedBackend = url.empty();
    if (!embeddedBackend) {
        address = {url.substr(0, url.find_last_not_of('/') + 1), {}, {}};
        return;
    }
    // Recorded before it moves, so that a game ended before it told of it tells of it at the next start.
    Backend::Database::WatchSetAside(
        [](const std::filesystem::path& kept, Backend::Database::SetAsideKind kind) {
            using enum Backend::Database::SetAsideKind;
            Preferences::WillSetAside({kind == CopyBeforeLog  ? BACKEND_COPY_SET_ASIDE
                                       : kind == LogNotItsOwn ? BACKEND_LOG_SET_ASIDE
                                                              : BACKEND_SET_ASIDE,
                                       kept});
        });
    FinishBackendSetAside();
    // The embedded backend keeps its file beside the player's, so its full disk is the player's too.
    Backend::Database::WatchFailures([](int status, int systemError, const std::filesystem::path& folder) {
        if (const auto fault = Storage::FaultOfSqlite(status, systemError, folder))
            Storage::Report({*fault, folder});
    });
    // It keeps the one player's account, whose data has its own bound, so it needs none in all; and the last
    // room of the disk is for the player's saves, of which a full disk is told as above.
    backend = std::make_unique<Backend::Server>(Backend::ServerOptions{.DataDir = Folders::Data(),
                                                                       .CheckEveryPage = true,
                                                                       .ShareDir = Folders::Share(),
                                                                       .MaxDatabaseBytes = 0,
                                                                       .Clock = EngineTime});
    address = {backend->Url(), backend->HubKey(), backend->LogToken()};
}

void Game::FinishBackendSetAside()
{
    // A game killed after it moved the damaged file, and before it moved the log of changes or the journal
    // that belong to it, left them beside no file: a new one would take them for its own.
    const std::filesystem::path file = Folders::Data() / Backend::Database::FILE_NAME;
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(file, error)))
        return;
    const std::vector<Preferences::SetAsideNotice> untold = Preferences::Untold();
    const auto last = std::ranges::find(untold | std::views::reverse, std::string_view(BACKEND_SET_ASIDE),
                                        &Preferences::SetAsideNotice::Of);
    if (last == untold.rend())
        return;
    for (const char* side : {"-wal", "-journal"})
        if (const std::filesystem::path beside = file.string() + side, kept = last->KeptAs.string() + side;
            std::filesystem::exists(beside, error) && !std::filesystem::exists(kept, error))
            std::filesystem::rename(beside, kept, error);
}

Game::FilesSetAside Game::TakeFilesSetAside()
{
    return std::exchange(filesSetAside, {});
}

std::optional<std::filesystem::path> Game::SettleBackendCopy(bool accountLost)
{
    // A game that signed in elsewhere says nothing of the embedded backend's file.
    if (!embeddedBackend)
        return std::nullopt;
    try {
        if (accountLost) {
            const std::optional<std::filesystem::path> kept =
                Backend::Database::SetAsideCopyBeforeLog(Folders::Data());
            // Until the player has read of it, as a kill would otherwise lose the only notice.
            if (kept) {
                Preferences::AddUntold({BACKEND_COPY_SET_ASIDE, *kept});
                EngineLog::Guard("Keeping the notice of the backend's copy", Preferences::Save);
            }
            return kept;
        }
        Backend::Database::DropCopyBeforeLog(Folders::Data());
    } catch (const std::filesystem::filesystem_error& error) {
        fmt::print(stderr, "tovrik: the copy of the backend's file could not be settled: {}\n", error.what());
    }
    return std::nullopt;
}

bool Game::BackendCopyHoldsAccounts()
{
    return embeddedBackend && Backend::Database::CopyBeforeLogHoldsAccounts(Folders::Data());
}

bool Game::BackendCopyHoldsAccountsLost()
{
    return embeddedBackend && Backend::Database::CopyBeforeLogHoldsAccountsLost(Folders::Data());
}

const BackendAddress& Game::BackendInUse()
{
    return address;
}

std::string BackendUrlFault(const std::string& url)
{
    for (const std::string_view scheme : {"http://", "https://"})
        if (url.starts_with(scheme) && url.size() > scheme.size())
            return {};
    return "[" + url + "] is not an http or https address";
}

} // namespace Tovrik
