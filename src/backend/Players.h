#pragma once

#include "backend/Call.h"

/// What the backend keeps about one player: the profile, and two maps of texts. The game writes one
/// map (the cloud saves) and can only read the other (the operator's switches).
namespace Tovrik::Backend::Players {

enum class Access { Writable, ReadOnly };

Json Data(Database& db, const std::string& player, Access access);
void SetData(Database& db, const std::string& player, Access access, std::string_view key,
             std::string_view value, Timestamp now);
void RemoveData(Database& db, const std::string& player, Access access, std::string_view key);

Json AccountInfo(Database& db, const std::string& player);
Json Profile(Database& db, const std::string& player, const Fields& constraints);
Json EntityKey(const std::string& entityId);

Json UpdateUserData(const Call& call);
Json GetPlayerProfile(const Call& call);
Json GetPlayerSegments(const Call& call);
Json GetEntityProfile(const Call& call);
Json SetProfileLanguage(const Call& call);

// Server functions.
Json HardReset(const Call& call);
Json UpdateRank(const Call& call);

} // namespace Tovrik::Backend::Players
