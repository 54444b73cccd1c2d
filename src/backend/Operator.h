#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovrik::Backend {

class Database;

struct PlayerSummary {
    std::string Id;
    std::string Created;
    std::string LastLogin;
    int Rank = 0;
    bool HasRecoveryCode = false;
};

enum class RecordKind { Log, Analytics, PlayerEvent };

/// What the person who runs a backend can do and players cannot. It works on the database directly,
/// whether or not a server is running on it. Naming a player who does not exist throws.
class Operator {
public:
    /// Throws when `dataDir` holds no backend.
    explicit Operator(const std::filesystem::path& dataDir);
    ~Operator();

    /// Oldest account first.
    std::vector<PlayerSummary> Players();

    /// No value removes the key.
    void SetReadOnlyData(const std::string& player, const std::string& key,
                         const std::optional<std::string>& value);
    /// A value that the player's game stored, such as a cloud save.
    std::optional<std::string> UserData(const std::string& player, const std::string& key);
    /// Stores one in the game's place, as a disk or a bug might have spoilt it.
    void SetUserData(const std::string& player, const std::string& key, const std::string& value);

    void GrantItem(const std::string& player, const std::string& itemId, int uses = 1);
    void GrantCurrency(const std::string& player, const std::string& code, int amount);

    /// The telemetry still kept, oldest first, one JSON text each.
    std::vector<std::string> Records(RecordKind kind);

private:
    void RequirePlayer(const std::string& player);

    std::unique_ptr<Database> db;
};

} // namespace Tovrik::Backend
