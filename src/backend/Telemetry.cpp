/*
 * Takes in logs, analytics batches and player events, and keeps them as JSON text in one table,
 * apart by kind. The input is parsed whole before Keep writes any of it, and Keep then trims the
 * kind to its newest records. The two receiving functions neither check a token nor open a
 * transaction: the caller does both, using IsValidHubToken for analytics.
 */
#include "backend/Telemetry.h"

#include "backend/Database.h"
#include "backend/Secrets.h"

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <ranges>

namespace Tovrik::Backend::Telemetry {
namespace {

// The pieces are views into the text and live no longer than it does. Empty ones are left out, so
// "a\n\nb\n" split at line ends gives "a" and "b".
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (const auto piece : std::views::split(text, separator)) {
        if (!piece.empty())
            pieces.emplace_back(piece.begin(), piece.end());
    }
    return pieces;
}

std::string PercentDecode(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must be read for an escape to count: "%2B" becomes "+", while "%2G", or "%2"
        // at the very end, stays as it is.
        const bool escaped = text[i] == '%' && i + 2 < text.size() &&
                             std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        decoded += escaped ? static_cast<char>(byte) : text[i];
        i += escaped ? 2 : 0;
    }
    return decoded;
}

void Keep(Database& db, RecordKind kind, const std::vector<Json>& records)
{
    const auto kindColumn = static_cast<std::int64_t>(kind);
    // Records that the trimming below would delete at once are never inserted; the first in the
    // list are the ones to go. The signed size lets a short list give a negative number, which
    // becomes zero.
    const auto surplus = std::max<std::ptrdiff_t>(0, std::ssize(records) - MAX_RECORDS_PER_KIND);
    for (const Json& record : records | std::views::drop(surplus)) {
        std::string text = ToText(record);
        // A record that is too large leaves a note of its size in its place.
        if (text.size() > MAX_RECORD_BYTES)
            text = ToText({{"DroppedBytes", text.size()}});
        db.Execute("INSERT INTO records(kind, body) VALUES(?, ?)", {kindColumn, text});
    }
    // The subquery finds the newest record that is one too many. With a limit of 3 and ids 1 to 5
    // it gives 2, so 3, 4 and 5 stay. With 3 records or fewer it gives NULL, and nothing is
    // deleted.
    db.Execute("DELETE FROM records WHERE kind = ?1 AND id <= "
               "(SELECT id FROM records WHERE kind = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
               {kindColumn, MAX_RECORDS_PER_KIND});
}

} // namespace

void ReceiveLogs(Database& db, std::string_view lines)
{
    std::vector<Json> records;
    // One budget for all the lines together, so that many small lines cannot hold more values than
    // one large one.
    std::size_t budget = MAX_JSON_VALUES;
    for (const std::string_view line : Split(lines, '\n'))
        records.push_back(ParseUntrusted(line, budget));
    Keep(db, RecordKind::Log, records);
}

void ReceiveAnalytics(Database& db, std::string_view batch)
{
    std::size_t budget = MAX_JSON_VALUES;
    const Json items = ParseUntrusted(batch, budget);
    if (!items.is_array())
        throw Refusal(Errors::INVALID_PARAMS, "A batch must be a list");
    std::vector<Json> records;
    for (const Json& item : items) {
        // Body is a text that itself holds JSON, so it is parsed a second time, on what the batch
        // left of the budget.
        const auto* body = Fields(item).Value("Body").get_ptr<const std::string*>();
        if (!body)
            throw Refusal(Errors::INVALID_PARAMS, "Body must be a text");
        records.push_back(ParseUntrusted(*body, budget));
    }
    Keep(db, RecordKind::Analytics, records);
}

Json WritePlayerEvent(const Call& call)
{
    const Json& body = call.Body.Value("Body");
    if (!body.is_object() && !body.is_null())
        throw Refusal(Errors::INVALID_PARAMS, "Body must be an object");
    // 16 bytes give an id of 32 characters, which is both stored with the event and returned.
    const std::string eventId = RandomHex(16);
    const Json event = {{"EventId", eventId},
                        {"EventName", call.Body.Name("EventName")},
                        {"Player", call.Player},
                        {"Timestamp", ToIso8601(call.Now)},
                        {"Body", body}};
    Keep(call.Db, RecordKind::PlayerEvent, std::vector(1, event));
    return {{"EventId", eventId}};
}

bool IsValidHubToken(std::string_view authorization, std::string_view key, Timestamp now)
{
    constexpr std::string_view SCHEME = "SharedAccessSignature ";
    if (!authorization.starts_with(SCHEME))
        return false;

    std::map<std::string_view, std::string> token;
    for (const std::string_view pair : Split(authorization.substr(SCHEME.size()), '&')) {
        // Cut at the first "=" only, since a Base64 signature may end in more of them.
        if (const auto equals = pair.find('='); equals != std::string_view::npos)
            token[pair.substr(0, equals)] = pair.substr(equals + 1);
    }

    // A missing "se" gives an empty text and so an expiry of zero, which has passed. The reference
    // stays good while the lookups below add entries, as a std::map does not move them.
    const std::string& expiry = token["se"];
    std::int64_t expirySeconds = 0;
    std::from_chars(expiry.data(), expiry.data() + expiry.size(), expirySeconds);
    // The time is in milliseconds and the expiry in seconds: "se=100" holds up to 99,999 and no
    // longer at 100,000. The signature covers "sr" and "se" as they were sent, still
    // percent-encoded; only "sig" is decoded.
    return expirySeconds > now / 1000 &&
           SecretsMatch(PercentDecode(token["sig"]), Sign(key, token["sr"] + "\n" + expiry));
}

// Gives the stored texts from the oldest to the newest, without parsing them.
std::vector<std::string> Records(Database& db, RecordKind kind)
{
    std::vector<std::string> records;
    for (const Row& row :
         db.Query("SELECT body FROM records WHERE kind = ? ORDER BY id", {static_cast<std::int64_t>(kind)}))
        records.push_back(row.Text(0));
    return records;
}

} // namespace Tovrik::Backend::Telemetry
