#include "backend/Inventory.h"

#include "backend/Allowance.h"
#include "backend/Database.h"
#include "backend/Secrets.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Tovrik::Backend::Inventory {
namespace {

/// Real money, priced in US cents. Nothing is charged for it here, but the player's total is kept.
constexpr std::string_view REAL_MONEY = "RM";
constexpr std::string_view COMPENSATION_GOLD = "CG";
constexpr int MAX_ITEMS = 500;
/// How long the answer to a request that took something is kept for the client to ask again.
constexpr Timestamp RECEIPT_LIFETIME = Timestamp{400} * 24 * HOUR;

Json ItemInstance(const std::string& instanceId, const std::string& itemId, std::int64_t uses)
{
    return {{"ItemInstanceId", instanceId}, {"ItemId", itemId}, {"RemainingUses", uses}};
}

/// Takes at most once for each request id that the player sends: a repeat of the same call gets the first
/// answer again, so that a client that never heard it can ask once more without losing or taking twice.
/// Without an id every call takes.
template <class Take>
Json Once(const Call& call, const std::string& what, Take take)
{
    if (!call.Body.Has("RequestId"))
        return take();
    const std::string requestId = call.Body.Name("RequestId");
    if (const auto kept =
            call.Db.First("SELECT call, answer FROM receipts WHERE player = ? AND request_id = ?",
                          {call.Player, requestId})) {
        if (kept->Text(0) != what)
            throw Refusal(Errors::INVALID_PARAMS, "The request id was given to another call");
        return ParseUntrusted(kept->Text(1));
    }

    Json answer = take();
    call.Db.Execute("DELETE FROM receipts WHERE made < ?", {call.Now - RECEIPT_LIFETIME});
    call.Db.Execute("INSERT INTO receipts VALUES(?, ?, ?, ?, ?)",
                    {call.Player, requestId, what, call.Now, ToText(answer)});
    // A call that takes nothing still leaves a receipt, so a player's receipts are bounded in number too.
    if (const std::size_t most = call.Limits.MaxReceiptsPerAccount; most > 0)
        call.Db.Execute("DELETE FROM receipts WHERE rowid IN (SELECT rowid FROM receipts WHERE player = ? "
                        "ORDER BY made DESC, rowid DESC LIMIT -1 OFFSET ?)",
                        {call.Player, static_cast<std::int64_t>(most)});
    return answer;
}

} // namespace

Json Items(Database& db, const std::string& player)
{
    Json items = Json::array();
    for (const Row& row :
         db.Query("SELECT id, item_id, uses FROM items WHERE player = ? ORDER BY rowid", {player}))
        items.push_back(ItemInstance(row.Text(0), row.Text(1), row.Int(2)));
    return items;
}

Json Currencies(Database& db, const std::string& player)
{
    Json currencies = Json::object();
    for (const Row& row : db.Query("SELECT code, amount FROM currencies WHERE player = ?", {player}))
        currencies[row.Text(0)] = row.Int(1);
    return currencies;
}

Json AddItem(Database& db, const std::string& player, const std::string& itemId, int uses,
             const std::string& currency)
{
    if (itemId.empty() || uses < 1)
        throw Refusal(Errors::INVALID_PARAMS, "An item needs an id and at least one use");
    if (db.First("SELECT count(*) FROM items WHERE player = ?", {player})->Int(0) >= MAX_ITEMS)
        throw Refusal(Errors::INVALID_PARAMS, "The inventory is full");
    const std::string instanceId = RandomHex(8);
    db.Execute("INSERT INTO items VALUES(?, ?, ?, ?, ?)", {instanceId, player, itemId, uses, currency});
    return ItemInstance(instanceId, itemId, uses);
}

void AddCurrency(Database& db, const std::string& player, const std::string& code, int amount)
{
    if (code.size() != 2 || !std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; }))
        throw Refusal(Errors::INVALID_CURRENCY_CODE, "A currency code is two capital letters");
    const auto held = db.First("SELECT amount FROM currencies WHERE player = ? AND code = ?", {player, code});
    const std::int64_t balance = (held ? held->Int(0) : 0) + amount;
    if (balance < 0)
        throw Refusal(Errors::INSUFFICIENT_FUNDS, "Insufficient funds");
    if (balance > Fields::MAX_INT)
        throw Refusal(Errors::INVALID_PARAMS, "The balance would be too large");
    db.Execute("INSERT OR REPLACE INTO currencies VALUES(?, ?, ?)", {player, code, balance});
}

Json GetUserInventory(const Call& call)
{
    return {{"Inventory", Items(call.Db, call.Player)},
            {"VirtualCurrency", Currencies(call.Db, call.Player)}};
}

Json ConsumeItem(const Call& call)
{
    const std::string instanceId = call.Body.Name("ItemInstanceId");
    const int count = call.Body.Int("ConsumeCount", 1);
    return Once(call, "ConsumeItem " + instanceId, [&]() -> Json {
        const auto item =
            call.Db.First("SELECT uses FROM items WHERE id = ? AND player = ?", {instanceId, call.Player});
        if (!item)
            throw Refusal(Errors::ITEM_NOT_FOUND, "The player has no such item");

        const std::int64_t remaining = item->Int(0) - count;
        if (remaining < 0)
            throw Refusal(Errors::NO_REMAINING_USES, "The item has too few uses left");
        if (remaining == 0)
            call.Db.Execute("DELETE FROM items WHERE id = ?", {instanceId});
        else
            call.Db.Execute("UPDATE items SET uses = ? WHERE id = ?", {remaining, instanceId});
        return {{"ItemInstanceId", instanceId}, {"RemainingUses", remaining}};
    });
}

Json PurchaseItem(const Call& call)
{
    const std::string currency = call.Body.Name("VirtualCurrency");
    const int price = call.Body.Int("Price", 0);
    if (currency != REAL_MONEY)
        AddCurrency(call.Db, call.Player, currency, -price);
    else
        call.Db.Execute("UPDATE players SET value_to_date = value_to_date + ? WHERE id = ?",
                        {price, call.Player});
    return {{"Items", Json::array({AddItem(call.Db, call.Player, call.Body.Name("ItemId"), 1, currency)})}};
}

Json Revoke(const Call& call)
{
    // A real-money item that is still here was bought and not yet delivered.
    const int revoked =
        call.Db.Execute("DELETE FROM items WHERE player = ? AND currency <> ?", {call.Player, REAL_MONEY});
    return {{"Revoked", revoked}};
}

Json ConsumeCompensationGold(const Call& call)
{
    return Once(call, "ConsumeCompensationGold", [&]() -> Json {
        const auto taken =
            call.Db.First("DELETE FROM currencies WHERE player = ? AND code = ? RETURNING amount",
                          {call.Player, COMPENSATION_GOLD});
        return {{"GO", taken ? taken->Int(0) : 0}};
    });
}

} // namespace Tovrik::Backend::Inventory
