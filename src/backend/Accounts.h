#pragma once

#include "backend/Call.h"

/// Who a caller is. An account is reached by any of its device ids or by its one recovery identity;
/// a login opens a session, which lasts until it has gone unused for a day.
namespace Tovrik::Backend::Accounts {

/// Both return the session's player, or refuse.
std::string AuthenticateTicket(Database& db, std::string_view ticket, Timestamp now);
std::string AuthenticateEntityToken(Database& db, std::string_view token, Timestamp now);

/// Exchanges a recovery code for an authorisation code, which one login or link may spend.
Json IssueAuthCode(const Call& call);

Json LoginWithDevice(const Call& call);
Json LoginWithIdentity(const Call& call);
Json LinkDevice(const Call& call);
Json LinkIdentity(const Call& call);
Json UnlinkIdentity(const Call& call);

} // namespace Tovrik::Backend::Accounts
