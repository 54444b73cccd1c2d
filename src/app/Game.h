#pragma once

#include "app/UnusableFile.h"
#include "engine/Application.h"
#include "engine/Preferences.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovrik {

namespace Backend {
class Server;
}
class LocalizedFontService;

struct LaunchOptions {
    ApplicationOptions Engine;
    /// Empty runs the backend inside this process.
    std::string BackendUrl;
};

/// Where the game's services are. The secrets are known only for the embedded backend.
struct BackendAddress {
    std::string Url;
    std::string HubKey;
    std::string LogToken;
};

/// One run of the game, the same for a player and for the journey driver: the player's files, the engine,
/// the backend and the first scene. Destroying it takes them down in the reverse order.
class Game {
public:
    /// Throws, with a message fit to show, when the content cannot be used, or another game holds the data
    /// folder. A file of the player's that cannot be used shows a window in place of the game.
    explicit Game(const LaunchOptions& options);
    ~Game();

    Application& Engine() { return *application; }
    /// What keeps the game from starting; the window that says so quits when the player has read it.
    const std::optional<UnusableFile>& Unusable() const { return files.Unusable; }

    /// That of the running game.
    static const BackendAddress& BackendInUse();
    /// The kind of `Preferences::SetAsideNotice` of a damaged `backend.sqlite` of the embedded backend, which
    /// the preferences keep until the player has heard of it, as they keep their own.
    static constexpr const char* BACKEND_SET_ASIDE = "backend";
    /// The copy of the embedded backend's file kept before a log was read into it, set aside for the account
    /// that the file lost.
    static constexpr const char* BACKEND_COPY_SET_ASIDE = "backend.copy";
    /// That of a log that lay beside `preferences.sqlite` but cannot be its own, kept under another name
    /// while the file itself opened as it was.
    static constexpr const char* PREFERENCES_LOG_SET_ASIDE = "preferences.log";
    /// That of a log or journal that lay beside the embedded backend's `backend.sqlite` but cannot be its
    /// own.
    static constexpr const char* BACKEND_LOG_SET_ASIDE = "backend.log";
    /// What this run found of the player's files that the player is to hear of, beside the damaged files that
    /// the preferences keep the notices of.
    struct FilesSetAside {
        /// `preferences.sqlite` was gone from a folder in which the game had started before: the device id or
        /// the embedded backend's file was left.
        bool PreferencesWereMissing = false;
    };
    /// Once: a second call finds nothing.
    static FilesSetAside TakeFilesSetAside();
    /// Once the sign-in has shown whether the embedded backend still knew the account: where it did not, the
    /// copy of its file and log that it kept before SQLite read that log is set aside, and where that copy is
    /// now is returned; where it did, the copy goes. Nothing where no copy waits.
    static std::optional<std::filesystem::path> SettleBackendCopy(bool accountLost);
    /// Whether the copy of the embedded backend's file that waits, if one does, holds an account: the file
    /// itself may then have lost one, though nothing else recorded that this device had signed in.
    static bool BackendCopyHoldsAccounts();
    /// Whether that copy holds an account that the file itself no longer holds, as a start killed after its
    /// sign-in made a new account for that loss, and before it told of it, leaves it.
    static bool BackendCopyHoldsAccountsLost();

private:
    /// Holds the preferences open, which also keeps a second game out of the data folder.
    struct PlayerFiles {
        PlayerFiles(const std::filesystem::path& dataDirectory, bool embeddedBackend);
        ~PlayerFiles();

        std::optional<UnusableFile> Unusable;
    };

    void StartBackend(const std::string& url);
    static void FinishBackendSetAside();
    void ShowUnusable();

    PlayerFiles files;
    std::unique_ptr<Backend::Server> backend;
    std::unique_ptr<Application> application;
    /// Only for the window about an unusable file, which has no container to hold it.
    std::shared_ptr<LocalizedFontService> fonts;
};

/// Why `url` cannot be a backend's address; empty if it can.
std::string BackendUrlFault(const std::string& url);

} // namespace Tovrik
