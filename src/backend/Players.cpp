#include "backend/Players.h"

#include "backend/Allowance.h"
#include "backend/Database.h"

#include <array>
#include <nlohmann/json.hpp>

namespace Tovrik::Backend::Players {
namespace {

constexpr std::size_t MAX_KEYS = 32;

/// In the order of the bits of a hard reset's "Flags".
constexpr std::array SAVE_KEYS = {"gameModel", "gameModelLte", "sharedGameModel"};
constexpr int ALL_SAVES = (1 << SAVE_KEYS.size()) - 1;

std::int64_t ReadOnlyColumn(Access access)
{
    return access == Access::ReadOnly ? 1 : 0;
}

/// The bytes of `value` as a text in an answer: a quote, a backslash or a control character takes more.
std::int64_t AnsweredSize(std::string_view value)
{
    std::int64_t size = 0;
    for (const char c : value) {
        switch (c) {
        case '"':
        case '\\':
        case '\b':
        case '\f':
        case '\n':
        case '\r':
        case '\t': size += 2; break;
        default: size += static_cast<unsigned char>(c) < 0x20 ? 6 : 1;
        }
    }
    return size;
}

} // namespace

Json Data(Database& db, const std::string& player, Access access)
{
    Json data = Json::object();
    for (const Row& row :
         db.Query("SELECT key, value, updated FROM player_data WHERE player = ? AND read_only = ?",
                  {player, ReadOnlyColumn(access)}))
        data[row.Text(0)] = {
            {"Value", row.Text(1)}, {"LastUpdated", ToIso8601(row.Int(2))}, {"Permission", "Private"}};
    return data;
}

void SetData(Database& db, const std::string& player, Access access, std::string_view key,
             std::string_view value, Timestamp now)
{
    db.Stores();
    db.Execute("INSERT OR REPLACE INTO player_data VALUES(?, ?, ?, ?, ?, ?)",
               {player, ReadOnlyColumn(access), key, now, value, AnsweredSize(value)});
}

void RemoveData(Database& db, const std::string& player, Access access, std::string_view key)
{
    db.Execute("DELETE FROM player_data WHERE player = ? AND read_only = ? AND key = ?",
               {player, ReadOnlyColumn(access), key});
}

Json AccountInfo(Database& db, const std::string& player)
{
    const Row row =
        db.First("SELECT created, identity_hash IS NOT NULL FROM players WHERE id = ?", {player}).value();
    Json info = {{"PlayFabId", player}, {"Created", ToIso8601(row.Int(0))}};
    if (row.Int(1) != 0)
        info["GoogleInfo"] = Json::object();
    return info;
}

Json Profile(Database& db, const std::string& player, const Fields& constraints)
{
    Json profile = {{"PlayerId", player}};
    if (constraints.Flag("ShowCreated"))
        profile["Created"] = AccountInfo(db, player).at("Created");
    // This backend does not look up where players are.
    if (constraints.Flag("ShowLocations"))
        profile["Locations"] = Json::array();
    // In US cents: what the player's real-money purchases would have cost.
    if (constraints.Flag("ShowTotalValueToDateInUsd"))
        profile["TotalValueToDateInUSD"] =
            db.First("SELECT value_to_date FROM players WHERE id = ?", {player}).value().Int(0);
    return profile;
}

Json EntityKey(const std::string& entityId)
{
    return {{"Id", entityId}, {"Type", "title_player_account"}};
}

Json UpdateUserData(const Call& call)
{
    const Json& data = call.Body.Value("Data");
    if (!data.is_object() || data.size() > MAX_KEYS)
        throw Refusal(Errors::INVALID_PARAMS, "Data must be an object with few keys");

    for (const auto& [key, value] : data.items()) {
        if (key.empty() || key.size() > Fields::MAX_NAME_LENGTH)
            throw Refusal(Errors::INVALID_PARAMS, "A key of Data is empty or too long");
        if (value.is_null())
            RemoveData(call.Db, call.Player, Access::Writable, key);
        else if (value.is_string())
            SetData(call.Db, call.Player, Access::Writable, key, value.get_ref<const std::string&>(),
                    call.Now);
        else
            throw Refusal(Errors::INVALID_PARAMS, "The values of Data must be texts");
    }

    // Counted as the values are answered, so that a value of control characters, which takes six times
    // as much in an answer, costs as much; and from the sizes kept beside the values, in an index of their
    // own, since reading the values would cost each save of a few bytes a read of all the account keeps.
    const auto keys = call.Db.First(
        "SELECT count(*), total(bytes) FROM player_data WHERE player = ? AND read_only = 0", {call.Player});
    if (std::cmp_greater(keys->Int(0), MAX_KEYS))
        throw Refusal(Errors::INVALID_PARAMS, "The player would have too many keys");
    if (const std::size_t most = call.Limits.MaxDataBytesPerAccount;
        most > 0 && std::cmp_greater(keys->Int(1), most))
        throw Refusal(Errors::INVALID_PARAMS, "The player's data would take more room than it may");

    const auto version = call.Db.First(
        "UPDATE players SET data_version = data_version + 1 WHERE id = ? RETURNING data_version",
        {call.Player});
    return {{"DataVersion", version.value().Int(0)}};
}

Json GetPlayerProfile(const Call& call)
{
    return {{"PlayerProfile", Profile(call.Db, call.Player, call.Body.Object("ProfileConstraints"))}};
}

Json GetPlayerSegments(const Call&)
{
    const Json everyone = {{"Id", "all"}, {"Name", "All Players"}};
    return {{"Segments", Json::array({everyone})}};
}

Json GetEntityProfile(const Call& call)
{
    const Row row =
        call.Db.First("SELECT entity_id, language FROM players WHERE id = ?", {call.Player}).value();
    Json profile = {{"Entity", EntityKey(row.Text(0))}};
    if (!row.Text(1).empty())
        profile["Language"] = row.Text(1);
    return {{"Profile", profile}};
}

Json SetProfileLanguage(const Call& call)
{
    call.Db.Execute("UPDATE players SET language = ? WHERE id = ?",
                    {call.Body.Name("Language"), call.Player});
    return {{"OperationResult", "Updated"}};
}

Json HardReset(const Call& call)
{
    const int flags = call.Body.Has("Flags") ? call.Body.Int("Flags", 0, ALL_SAVES) : ALL_SAVES;
    for (std::size_t bit = 0; bit < SAVE_KEYS.size(); ++bit) {
        if (flags & (1 << bit))
            RemoveData(call.Db, call.Player, Access::Writable, SAVE_KEYS[bit]);
    }
    // The operator's request has been met. Left in place, it would reset the game at every start.
    RemoveData(call.Db, call.Player, Access::ReadOnly, "hardReset");
    return Json::object();
}

Json UpdateRank(const Call& call)
{
    call.Db.Execute("UPDATE players SET rank = ? WHERE id = ?", {call.Body.Int("NewRank", 0), call.Player});
    return Json::object();
}

} // namespace Tovrik::Backend::Players
