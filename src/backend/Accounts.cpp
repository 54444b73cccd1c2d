/*
 * Logs players in, checks their sessions, and ties devices and identities to accounts. Both logins
 * find or create a player and end in `OpenSession`, which stores one row for two secrets, a ticket
 * and an entity token; a later call presents either one and passes through `UseSession`. An
 * identity takes two calls: `IssueAuthCode` trades a recovery code for a short-lived code, which
 * `LoginWithIdentity` or `LinkIdentity` then spends. The tables hold these secrets and credentials
 * as hashes, and a call that may not go on throws a `Refusal`.
 */
#include "backend/Accounts.h"

#include "backend/Allowance.h"
#include "backend/Database.h"
#include "backend/Inventory.h"
#include "backend/Players.h"
#include "backend/Secrets.h"
#include "backend/Title.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace Tovrik::Backend::Accounts {
namespace {

// Counted from the last renewal, not from the login, so a session in regular use has no fixed end.
constexpr Timestamp SESSION_LIFE = 24 * HOUR;
/// A session in use is extended at most this often, so that most reads write nothing.
constexpr Timestamp SESSION_RENEWAL_INTERVAL = HOUR;
constexpr Timestamp AUTH_CODE_LIFE = 5 * MINUTE;
/// Device ids and recovery codes are all that guards an account; short ones could be guessed.
constexpr std::size_t MIN_CREDENTIAL_LENGTH = 16;

/// `session` is player, expiry, row id and order of use. A game logs in again only when its session has
/// ended, so use keeps a session alive.
std::string UseSession(Database& db, const std::optional<Row>& session, Timestamp now, ErrorCode whenExpired)
{
    // No row means that the secret is unknown, or that its session was replaced or cleared away.
    // `whenExpired` is therefore only seen while the expired row still stands, since the next
    // login of any player deletes it.
    if (!session)
        throw Refusal(Errors::NOT_AUTHENTICATED, "This call needs a valid session; log in first");
    const std::string& player = session->Text(0);
    // Both updates below find the session by its row id. With two sessions of one player at order
    // 4 and 5, a call on the first raises it to 6; its next call finds no other at 6 or above and
    // writes nothing.
    const std::int64_t rowid = session->Int(2);
    if (session->Int(1) <= now)
        throw Refusal(whenExpired, "The session has expired; log in again");
    // Renews once less than 23 of the 24 hours are left. A session opened at 0:00 is left alone by
    // a call at 0:30, while one at 1:30 moves its end from 24:00 to 25:30.
    if (session->Int(1) < now + SESSION_LIFE - SESSION_RENEWAL_INTERVAL)
        db.Execute("UPDATE sessions SET expires = ? WHERE rowid = ?", {now + SESSION_LIFE, rowid});
    // Only a change of the account's order of use is written, so that the calls of a game whose session is
    // the account's last used, as one alone always is, write nothing.
    db.Execute("UPDATE sessions SET used = (SELECT max(used) FROM sessions WHERE player = ?1) + 1 "
               "WHERE rowid = ?2 AND EXISTS(SELECT 1 FROM sessions WHERE player = ?1 AND rowid <> ?2 AND "
               "used >= ?3)",
               {player, rowid, session->Int(3)});
    return player;
}

// The length is checked on the credential itself, in bytes, because its hash no longer shows it:
// 16 pass, 15 are refused.
std::string HashCredential(const Call& call, const char* field)
{
    const std::string credential = call.Body.Name(field);
    if (credential.size() < MIN_CREDENTIAL_LENGTH)
        throw Refusal(Errors::INVALID_PARAMS, std::string(field) + " is too short to keep an account safe");
    return HashSecret(credential);
}

/// Returns the identity that the call's authorisation code stands for. The code stays spent even when
/// the call is then refused.
std::string SpendAuthCode(const Call& call)
{
    // Reading and deleting in one statement means that a code can be found only once.
    const auto code =
        call.Db.First("DELETE FROM auth_codes WHERE code_hash = ? RETURNING identity_hash, expires",
                      {HashSecret(call.Body.Name("ServerAuthCode"))});
    if (!code || code->Int(1) <= call.Now)
        throw Refusal(Errors::INVALID_AUTH_CODE, "The authorisation code is unknown, used or expired");
    // Keeps the deletion if a later step throws. Anything the call had written earlier would be
    // kept as well, so callers spend the code before they write.
    call.Db.KeepChangesSoFar();
    return code->Text(0);
}

// The new row has no device and no identity yet; the caller must attach its credential, or no
// later login finds the account.
std::string CreatePlayer(const Call& call)
{
    // Comes before the allowance is taken, so a login that does not ask for an account uses none
    // of it up.
    if (!call.Body.Flag("CreateAccount"))
        throw Refusal(Errors::ACCOUNT_NOT_FOUND, "User not found");
    // Accounts are never removed, so one address must not be able to fill the disk with them.
    if (!call.Spent.Take(call.Limits.NewAccounts, call.Peer, call.Now))
        throw Refusal(Errors::TOO_MANY_REQUESTS, "This address has made as many accounts as it may for now");
    std::string player = RandomHex(8);
    call.Db.Execute("INSERT INTO players(id, entity_id, created, last_login) VALUES(?1, ?2, ?3, ?3)",
                    {player, RandomHex(8), call.Now});
    return player;
}

// A section whose flag is not set is left out of the result, not returned empty.
Json CombinedInfo(const Call& call, const std::string& player)
{
    const Fields wanted = call.Body.Object("InfoRequestParameters");
    Json info = Json::object();
    if (wanted.Flag("GetUserAccountInfo"))
        info["AccountInfo"] = Players::AccountInfo(call.Db, player);
    if (wanted.Flag("GetPlayerProfile"))
        info["PlayerProfile"] = Players::Profile(call.Db, player, wanted.Object("ProfileConstraints"));
    if (wanted.Flag("GetUserData"))
        info["UserData"] = Players::Data(call.Db, player, Players::Access::Writable);
    if (wanted.Flag("GetUserReadOnlyData"))
        info["UserReadOnlyData"] = Players::Data(call.Db, player, Players::Access::ReadOnly);
    if (wanted.Flag("GetUserInventory"))
        info["UserInventory"] = Inventory::Items(call.Db, player);
    if (wanted.Flag("GetUserVirtualCurrency"))
        info["UserVirtualCurrency"] = Inventory::Currencies(call.Db, player);
    if (wanted.Flag("GetTitleData"))
        info["TitleData"] = call.Title.Data(wanted.Names("TitleDataKeys"));
    return info;
}

// The player must already have a row, as `value()` throws without one.
Json OpenSession(const Call& call, const std::string& player, bool newlyCreated)
{
    // Read before `last_login` is overwritten below, so the reply can tell when the previous login
    // was.
    const Row account =
        call.Db.First("SELECT entity_id, last_login FROM players WHERE id = ?", {player}).value();
    // The reply is the only place where the two secrets appear in plain form; the row gets their
    // hashes, from which they cannot be handed out again.
    const std::string ticket = NewSecret();
    const std::string entityToken = NewSecret();
    const Timestamp expires = call.Now + SESSION_LIFE;

    // Expired sessions of every player go first, so that none fills a place counted below. With a
    // limit of 3, the next delete spares the player's 2 most recently used and so leaves room for
    // the new one; a limit of 0 means no limit.
    call.Db.Execute("DELETE FROM sessions WHERE expires <= ?", {call.Now});
    // Anyone who knows a device id may log in with it as often as they like, so a new session replaces the
    // account's least recently used one once it has as many as it may.
    if (const std::size_t most = call.Limits.MaxSessionsPerAccount; most > 0)
        call.Db.Execute("DELETE FROM sessions WHERE rowid IN (SELECT rowid FROM sessions WHERE player = ? "
                        "ORDER BY used DESC, rowid DESC LIMIT -1 OFFSET ?)",
                        {player, static_cast<std::int64_t>(most - 1)});
    // The new session gets the highest order of use, 1 if the player has no other, and so is the
    // last in line to be replaced.
    call.Db.Execute(
        "INSERT INTO sessions(ticket_hash, entity_token_hash, player, expires, used) "
        "VALUES(?1, ?2, ?3, ?4, coalesce((SELECT max(used) FROM sessions WHERE player = ?3), 0) + 1)",
        {HashSecret(ticket), HashSecret(entityToken), player, expires});
    call.Db.Execute("UPDATE players SET last_login = ? WHERE id = ?", {call.Now, player});

    Json result = {{"PlayFabId", player},
                   {"SessionTicket", ticket},
                   {"NewlyCreated", newlyCreated},
                   {"EntityToken",
                    {{"EntityToken", entityToken},
                     {"TokenExpiration", ToIso8601(expires)},
                     {"Entity", Players::EntityKey(account.Text(0))}}}};
    // For a new account the stored time is that of its creation, in this same call, and not an
    // earlier login.
    if (!newlyCreated)
        result["LastLoginTime"] = ToIso8601(account.Int(1));
    if (call.Body.Has("InfoRequestParameters"))
        result["InfoResultPayload"] = CombinedInfo(call, player);
    return result;
}

} // namespace

// The columns must stay in the order that `UseSession` reads by index. An unknown and an expired
// ticket are refused with the same error.
std::string AuthenticateTicket(Database& db, std::string_view ticket, Timestamp now)
{
    const auto session = db.First("SELECT player, expires, rowid, used FROM sessions WHERE ticket_hash = ?",
                                  {HashSecret(ticket)});
    return UseSession(db, session, now, Errors::NOT_AUTHENTICATED);
}

// The same row as for the ticket, found by its other secret, so using either one keeps both alive.
std::string AuthenticateEntityToken(Database& db, std::string_view token, Timestamp now)
{
    const auto session = db.First(
        "SELECT player, expires, rowid, used FROM sessions WHERE entity_token_hash = ?", {HashSecret(token)});
    return UseSession(db, session, now, Errors::ENTITY_TOKEN_EXPIRED);
}

// Does not look whether an account has this identity; that is settled when the code is spent.
Json IssueAuthCode(const Call& call)
{
    const std::string identity = HashCredential(call, "RecoveryCode");
    const std::string code = NewSecret();
    call.Db.Execute("DELETE FROM auth_codes WHERE expires <= ?", {call.Now});
    // Taken only after the recovery code has passed its length check, so a malformed request costs
    // nothing.
    if (!call.Spent.Take(call.Limits.AuthCodes, call.Peer, call.Now))
        throw Refusal(Errors::TOO_MANY_REQUESTS,
                      "This address has asked for as many authorisation codes as it may for now");
    // The stored identity is the hash of the recovery code, the same value that
    // `players.identity_hash` holds, so spending the code gives what the account is looked up by.
    call.Db.Execute("INSERT INTO auth_codes VALUES(?, ?, ?)",
                    {HashSecret(code), identity, call.Now + AUTH_CODE_LIFE});
    return {{"ServerAuthCode", code}};
}

Json LoginWithDevice(const Call& call)
{
    const std::string device = HashCredential(call, "AndroidDeviceId");
    // A device whose account is gone, as a tool that keeps no foreign keys may leave it, is a device unknown.
    if (const auto known = call.Db.First(
            "SELECT player FROM devices JOIN players ON players.id = devices.player WHERE device_hash = ?",
            {device}))
        return OpenSession(call, known->Text(0), false);

    const std::string player = CreatePlayer(call);
    // Replaces because the device may still have a row that points to a player who is gone, which
    // the join above passes over.
    call.Db.Execute("INSERT OR REPLACE INTO devices VALUES(?, ?)", {device, player});
    return OpenSession(call, player, true);
}

Json LoginWithIdentity(const Call& call)
{
    // Spent before the account is looked up, so a login refused for want of `CreateAccount` needs
    // a fresh code for its next try.
    const std::string identity = SpendAuthCode(call);
    if (const auto known = call.Db.First("SELECT id FROM players WHERE identity_hash = ?", {identity}))
        return OpenSession(call, known->Text(0), false);

    const std::string player = CreatePlayer(call);
    call.Db.Execute("UPDATE players SET identity_hash = ? WHERE id = ?", {identity, player});
    return OpenSession(call, player, true);
}

Json LinkDevice(const Call& call)
{
    const std::string device = HashCredential(call, "AndroidDeviceId");
    // `ForceLink` lifts only this check; the limit on devices below holds for a forced link too.
    if (!call.Body.Flag("ForceLink") &&
        call.Db.First("SELECT 1 FROM devices WHERE device_hash = ? AND player <> ?", {device, call.Player}))
        throw Refusal(Errors::LINKED_DEVICE_ALREADY_CLAIMED, "The device belongs to another account");
    // A device that the account already has adds nothing to the count, so linking it again works
    // even at the limit. With a limit of 5, an account that holds 4 may add one and an account
    // that holds 5 may not.
    if (const std::size_t most = call.Limits.MaxDevicesPerAccount;
        most > 0 &&
        !call.Db.First("SELECT 1 FROM devices WHERE device_hash = ? AND player = ?", {device, call.Player})) {
        const auto held =
            call.Db.First("SELECT count(*) FROM devices WHERE player = ?", {call.Player})->Int(0);
        // `held` is signed and `most` unsigned; `std::cmp_greater_equal` compares their values
        // without converting one to the other's type.
        if (std::cmp_greater_equal(held, most))
            throw Refusal(Errors::INVALID_PARAMS, "The account has as many devices as it may");
    }
    // Replacing the row is what moves a device over from another account when the link is forced.
    call.Db.Execute("INSERT OR REPLACE INTO devices VALUES(?, ?)", {device, call.Player});
    return Json::object();
}

Json LinkIdentity(const Call& call)
{
    const bool force = call.Body.Flag("ForceLink");
    const std::string identity = SpendAuthCode(call);
    // Linking the identity that the account already has passes both checks. An account without one
    // passes the second, since in SQL a comparison with NULL is not true.
    if (!force) {
        if (call.Db.First("SELECT 1 FROM players WHERE identity_hash = ? AND id <> ?",
                          {identity, call.Player}))
            throw Refusal(Errors::LINKED_ACCOUNT_ALREADY_CLAIMED, "The identity belongs to another account");
        if (call.Db.First("SELECT 1 FROM players WHERE identity_hash <> ? AND id = ?",
                          {identity, call.Player}))
            throw Refusal(Errors::ACCOUNT_ALREADY_LINKED, "The account has another identity");
    }
    // The identity is taken from whoever holds it before it is given, so no two players have it at
    // once, and a forced link leaves the former holder without one.
    call.Db.Execute("UPDATE players SET identity_hash = NULL WHERE identity_hash = ?", {identity});
    call.Db.Execute("UPDATE players SET identity_hash = ? WHERE id = ?", {identity, call.Player});
    return Json::object();
}

Json UnlinkIdentity(const Call& call)
{
    // The `IS NOT NULL` condition makes a count of 0 mean that there was nothing to unlink;
    // without it, an account with no identity would still count as a changed row.
    if (call.Db.Execute("UPDATE players SET identity_hash = NULL WHERE id = ? AND identity_hash IS NOT NULL",
                        {call.Player}) == 0)
        throw Refusal(Errors::ACCOUNT_NOT_LINKED, "The account has no identity");
    return Json::object();
}

} // namespace Tovrik::Backend::Accounts
