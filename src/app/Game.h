#pragma once

#include "engine/Application.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

namespace Backend {
class Server;
}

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
    /// Throws, with a message fit to show, when the data folder or the content cannot be used.
    explicit Game(const LaunchOptions& options);
    ~Game();

    Application& Engine() { return *application; }

    /// That of the running game.
    static const BackendAddress& BackendInUse();
    /// The damaged files that this run found and kept under other names, once: the player is to hear of them.
    static std::vector<std::filesystem::path> TakeFilesSetAside();

private:
    /// Holds the preferences open, which also keeps a second game out of the data folder.
    struct PlayerFiles {
        explicit PlayerFiles(const std::filesystem::path& dataDirectory);
        ~PlayerFiles();
    };

    void StartBackend(const std::string& url);

    PlayerFiles files;
    std::unique_ptr<Backend::Server> backend;
    std::unique_ptr<Application> application;
};

/// Why `url` cannot be a backend's address; empty if it can.
std::string BackendUrlFault(const std::string& url);

} // namespace Tovrik
