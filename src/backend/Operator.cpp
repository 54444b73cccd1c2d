#include "backend/Operator.h"

#include "backend/Database.h"
#include "backend/Inventory.h"
#include "backend/Players.h"
#include "backend/Telemetry.h"

#include <nlohmann/json.hpp>

namespace Tovrik::Backend {

Operator::Operator(const std::filesystem::path& dataDir)
{
    if (!std::filesystem::exists(dataDir / Database::FILE_NAME))
        throw std::runtime_error("There is no backend in " + dataDir.string());
    db = std::make_unique<Database>(dataDir);
}

Operator::~Operator() = default;

std::vector<PlayerSummary> Operator::Players()
{
    const Transaction transaction(*db);
    std::vector<PlayerSummary> players;
    for (const Row& row : db->Query(
             "SELECT id, created, last_login, rank, identity_hash IS NOT NULL FROM players ORDER BY rowid"))
        players.push_back({row.Text(0), ToIso8601(row.Int(1)), ToIso8601(row.Int(2)),
                           static_cast<int>(row.Int(3)), row.Int(4) != 0});
    return players;
}

void Operator::SetReadOnlyData(const std::string& player, const std::string& key,
                               const std::optional<std::string>& value)
{
    Transaction transaction(*db);
    RequirePlayer(player);
    if (value)
        Players::SetData(*db, player, Players::Access::ReadOnly, key, *value,
                         ToTimestamp(std::chrono::system_clock::now()));
    else
        Players::RemoveData(*db, player, Players::Access::ReadOnly, key);
    transaction.Commit();
}

std::optional<std::string> Operator::UserData(const std::string& player, const std::string& key)
{
    const Transaction transaction(*db);
    RequirePlayer(player);
    const Json data = Players::Data(*db, player, Players::Access::Writable);
    if (!data.contains(key))
        return std::nullopt;
    return data.at(key).at("Value").get<std::string>();
}

void Operator::SetUserData(const std::string& player, const std::string& key, const std::string& value)
{
    Transaction transaction(*db);
    RequirePlayer(player);
    Players::SetData(*db, player, Players::Access::Writable, key, value,
                     ToTimestamp(std::chrono::system_clock::now()));
    transaction.Commit();
}

void Operator::GrantItem(const std::string& player, const std::string& itemId, int uses)
{
    Transaction transaction(*db);
    RequirePlayer(player);
    Inventory::AddItem(*db, player, itemId, uses, "");
    transaction.Commit();
}

void Operator::GrantCurrency(const std::string& player, const std::string& code, int amount)
{
    Transaction transaction(*db);
    RequirePlayer(player);
    Inventory::AddCurrency(*db, player, code, amount);
    transaction.Commit();
}

std::vector<std::string> Operator::Records(RecordKind kind)
{
    const Transaction transaction(*db);
    return Telemetry::Records(*db, kind);
}

void Operator::RequirePlayer(const std::string& player)
{
    if (!db->First("SELECT 1 FROM players WHERE id = ?", {player}))
        throw std::runtime_error("There is no player " + player);
}

} // namespace Tovrik::Backend
