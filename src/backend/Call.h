#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrik::Backend {

struct Bounds;
class Ledger;
class Database;
class Title;
using Json = nlohmann::json;

/// Milliseconds since 1970.
using Timestamp = std::int64_t;
Timestamp ToTimestamp(std::chrono::system_clock::time_point time);
std::string ToIso8601(Timestamp time);

constexpr Timestamp MINUTE = 60'000;
constexpr Timestamp HOUR = 60 * MINUTE;

/// A reason to refuse a call, as the client knows it.
struct ErrorCode {
    std::string_view Name;
    int Number;
    int HttpStatus = 400;
};

namespace Errors {
constexpr ErrorCode INVALID_PARAMS{"InvalidParams", 1000};
constexpr ErrorCode ACCOUNT_NOT_FOUND{"AccountNotFound", 1001};
constexpr ErrorCode ACCOUNT_ALREADY_LINKED{"AccountAlreadyLinked", 1011};
constexpr ErrorCode LINKED_ACCOUNT_ALREADY_CLAIMED{"LinkedAccountAlreadyClaimed", 1012};
constexpr ErrorCode ACCOUNT_NOT_LINKED{"AccountNotLinked", 1014};
constexpr ErrorCode INVALID_AUTH_CODE{"InvalidGoogleToken", 1026};
constexpr ErrorCode ITEM_NOT_FOUND{"ItemNotFound", 1047};
constexpr ErrorCode INSUFFICIENT_FUNDS{"InsufficientFunds", 1059};
constexpr ErrorCode BODY_TOO_LARGE{"BodyTooLarge", 1068, 413};
constexpr ErrorCode INVALID_REQUEST{"InvalidRequest", 1071};
constexpr ErrorCode NOT_AUTHENTICATED{"NotAuthenticated", 1074, 401};
constexpr ErrorCode NO_REMAINING_USES{"NoRemainingUses", 1105};
constexpr ErrorCode TOO_MANY_REQUESTS{"TooManyRequests", 1199, 429};
constexpr ErrorCode INTERNAL{"InternalServerError", 1110, 500};
constexpr ErrorCode SERVICE_UNAVAILABLE{"ServiceUnavailable", 1123, 503};
constexpr ErrorCode LINKED_DEVICE_ALREADY_CLAIMED{"LinkedDeviceAlreadyClaimed", 1118};
constexpr ErrorCode UNKNOWN_ENDPOINT{"InvalidAPIEndpoint", 1131, 404};
constexpr ErrorCode UNKNOWN_FUNCTION{"CloudScriptNotFound", 1136};
constexpr ErrorCode INVALID_CURRENCY_CODE{"InvalidCurrencyCode", 1179};
constexpr ErrorCode ENTITY_TOKEN_EXPIRED{"EntityTokenExpired", 1336, 401};
/// The database may grow no larger (`ServerOptions::MaxDatabaseBytes`). The game tells it as any failed call
/// of its kind: a save as a failed cloud save, which leaves the local one as it was.
constexpr ErrorCode STORAGE_FULL{"StorageFull", 1500, 507};
} // namespace Errors

/// Ends a call with an error envelope and undoes whatever it had changed. The message goes to the
/// client, which logs it, so it never quotes a secret.
class Refusal : public std::runtime_error {
public:
    Refusal(ErrorCode code, const std::string& message) : std::runtime_error(message), Code(code) {}

    ErrorCode Code;
};

/// The values that the JSON of one request body may hold, in all its parses together: far more than any
/// request needs, and few enough that parsing them takes a few megabytes at most.
constexpr std::size_t MAX_JSON_VALUES = 65'536;

/// Reads JSON from outside; refuses what is malformed, nested deeply enough to exhaust the stack or holds
/// more than `MAX_JSON_VALUES` values.
Json ParseUntrusted(std::string_view text);
/// The same, with the values taken from `budget`, which the parses of one body share.
Json ParseUntrusted(std::string_view text, std::size_t& budget);
std::string ToText(const Json& json);

/// Checked access to the members of a request's JSON object. A null member counts as absent; a
/// missing or ill-typed one refuses the call.
class Fields {
public:
    static constexpr std::size_t MAX_NAME_LENGTH = 256;
    static constexpr int MAX_INT = std::numeric_limits<int>::max();

    /// Null stands for the empty object. `object` must outlive the reader.
    explicit Fields(const Json& object);

    bool Has(const char* name) const;
    /// Null when absent.
    const Json& Value(const char* name) const;
    /// A short text that is not empty: an id, a key or a code.
    std::string Name(const char* name) const;
    int Int(const char* name, int min, int max = MAX_INT) const;
    /// False when absent.
    bool Flag(const char* name) const;
    /// Empty when absent.
    std::vector<std::string> Names(const char* name) const;
    Fields Object(const char* name) const;

private:
    const Json& object;
};

/// Everything that the handler of one call may use. The whole call is one transaction.
struct Call {
    Database& Db;
    const Backend::Title& Title;
    Timestamp Now;
    /// The address under which the caller reaches this server.
    std::string BaseUrl;
    /// The owner of the ticket: the only player whom the call may read or change. Empty in a login.
    std::string Player;
    Fields Body;
    /// What the caller's address may still make the server keep.
    Bounds& Limits;
    /// The caller's address, as its connections are counted.
    std::string Peer;
    /// What the call has taken from the budgets of `Peer`, given back if the call's changes are undone.
    Ledger& Spent;
};

} // namespace Tovrik::Backend
