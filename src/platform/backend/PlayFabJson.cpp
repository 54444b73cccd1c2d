/*
 * Translates between the typed records and the backend's JSON. Outgoing requests pass through
 * Write, which picks the Encode overload for the type held in the variant. Incoming text passes
 * through Parse, and the Read overloads then fill a result by way of Reader, which decides what a
 * missing, null or mistyped member means. Failures are thrown as exceptions for the caller to turn
 * into errors. Redacted and ToText prepare the same JSON for logs and for sending.
 */
#include "platform/backend/PlayFabJson.h"

#include <nlohmann/json.hpp>

namespace Tovrik {

// These names are sent as the text of RevisionSelection, so changing one changes the request.
// Every option needs a row.
EnumTable<CloudScriptRevisionOption> EnumNames(CloudScriptRevisionOption)
{
    using enum CloudScriptRevisionOption;
    static constexpr std::pair<CloudScriptRevisionOption, std::string_view> NAMES[] = {
        {Live, "Live"}, {Latest, "Latest"}, {Specific, "Specific"}};
    return NAMES;
}

namespace PlayFabJson {
namespace {

// Bounds how deep the text given to Parse may nest, and with it the recursion of Redacted, which
// calls itself once per level. A number inside 64 nested arrays is accepted, one inside 65 is not.
constexpr int MAX_DEPTH = 64;

// The encoders of nested records stand above the requests that use them, because an ordinary
// function finds only the overloads declared before it. The member names are the backend's own and
// must match it letter for letter.
Json Encode(const PlayerProfileViewConstraints& constraints)
{
    return {{"ShowCreated", constraints.ShowCreated},
            {"ShowLocations", constraints.ShowLocations},
            {"ShowTotalValueToDateInUsd", constraints.ShowTotalValueToDateInUsd}};
}

// Every switch is written out, false ones included, and the key list is sent even when it is
// empty.
Json Encode(const GetPlayerCombinedInfoRequestParams& wanted)
{
    return {{"GetUserVirtualCurrency", wanted.GetUserVirtualCurrency},
            {"GetUserAccountInfo", wanted.GetUserAccountInfo},
            {"GetUserData", wanted.GetUserData},
            {"GetUserInventory", wanted.GetUserInventory},
            {"GetUserReadOnlyData", wanted.GetUserReadOnlyData},
            {"GetPlayerProfile", wanted.GetPlayerProfile},
            {"GetTitleData", wanted.GetTitleData},
            {"TitleDataKeys", wanted.TitleDataKeys},
            {"ProfileConstraints", Encode(wanted.ProfileConstraints)}};
}

Json Encode(const EntityKey& entity)
{
    return {{"Id", entity.Id}, {"Type", entity.Type}};
}

Json Encode(const LoginWithAndroidDeviceIDRequest& request)
{
    return {{"TitleId", request.TitleId},
            {"AndroidDeviceId", request.AndroidDeviceId},
            {"InfoRequestParameters", Encode(request.InfoRequestParameters)},
            {"CreateAccount", request.CreateAccount}};
}

Json Encode(const LoginWithGoogleAccountRequest& request)
{
    return {{"TitleId", request.TitleId},
            {"ServerAuthCode", request.ServerAuthCode},
            {"InfoRequestParameters", Encode(request.InfoRequestParameters)},
            {"CreateAccount", request.CreateAccount}};
}

Json Encode(const LinkAndroidDeviceIDRequest& request)
{
    return {{"AndroidDeviceId", request.AndroidDeviceId}, {"ForceLink", request.ForceLink}};
}

Json Encode(const LinkGoogleAccountRequest& request)
{
    return {{"ServerAuthCode", request.ServerAuthCode}, {"ForceLink", request.ForceLink}};
}

Json Encode(const GetTitleNewsRequest& request)
{
    return {{"Count", request.Count}};
}

Json Encode(const UpdateUserDataRequest& request)
{
    return {{"Data", request.Data}};
}

Json Encode(const ConsumeItemRequest& request)
{
    Json body = {{"ItemInstanceId", request.ItemInstanceId}, {"ConsumeCount", request.ConsumeCount}};
    // An empty id is left out of the body altogether instead of being sent as an empty text.
    if (!request.RequestId.empty())
        body["RequestId"] = request.RequestId;
    return body;
}

Json Encode(const PurchaseItemRequest& request)
{
    return {{"CatalogVersion", request.CatalogVersion},
            {"ItemId", request.ItemId},
            {"Price", request.Price},
            {"VirtualCurrency", request.VirtualCurrency}};
}

Json Encode(const ExecuteCloudScriptRequest& request)
{
    // The parameter arrives as JSON text and is parsed so that it is embedded as a value: {"a":1}
    // goes out as an object, not as a quoted string. Malformed text throws, and Write passes that
    // on to its caller.
    Json json = {{"FunctionName", request.FunctionName},
                 {"FunctionParameter", Parse(request.FunctionParameter)},
                 {"GeneratePlayStreamEvent", request.GeneratePlayStreamEvent},
                 {"RevisionSelection", EnumName(request.RevisionSelection)}};
    // Sent only when it is set, so the other revision options go out without the member.
    if (request.SpecificRevision)
        json["SpecificRevision"] = *request.SpecificRevision;
    return json;
}

Json Encode(const WriteClientPlayerEventRequest& request)
{
    // The event's body is JSON text too and is embedded in the same way, so malformed text throws
    // here.
    return {{"EventName", request.EventName}, {"Body", Parse(request.Body)}};
}

Json Encode(const GetPlayerProfileRequest& request)
{
    return {{"PlayFabId", request.PlayFabId}, {"ProfileConstraints", Encode(request.ProfileConstraints)}};
}

Json Encode(const GetEntityProfileRequest& request)
{
    return {{"Entity", Encode(request.Entity)}};
}

Json Encode(const SetProfileLanguageRequest& request)
{
    return {{"Entity", Encode(request.Entity)}, {"Language", request.Language}};
}

// Requests without fields share this encoder and send {} rather than null. The constraint keeps it
// from swallowing a request that has fields: one without an Encode of its own fails to compile
// instead of being sent empty.
template <class Request>
requires std::is_empty_v<Request> Json Encode(const Request&)
{
    return Json::object();
}

/// Reads a value of any type that the records are made of. It is a class so that its overloads can
/// call one another in any order.
struct Reader {
    /// Leaves `value` alone when the member is absent or null.
    template <class T>
    static void Optional(const Json& object, const char* name, T& value)
    {
        // Taking the object by reference throws when the JSON is not an object, so a list or a
        // text in place of a record is an error and does not pass for absent members.
        const auto& members = object.get_ref<const Json::object_t&>();
        if (const auto member = members.find(name); member != members.end() && !member->second.is_null())
            Value(member->second, value);
    }

    // Throws when the member is absent. A null member is passed on to Value, which throws for the
    // types that are required here.
    template <class T>
    static void Required(const Json& object, const char* name, T& value)
    {
        Value(object.at(name), value);
    }

    // These rely on the library's own type check: a number where a text is expected throws. A
    // double also accepts a whole number.
    static void Value(const Json& json, std::string& value) { json.get_to(value); }
    static void Value(const Json& json, bool& value) { json.get_to(value); }
    static void Value(const Json& json, double& value) { json.get_to(value); }

    // The library would convert silently, cutting 2.5 down to 2 and wrapping a number that is too
    // large, so the range is checked first. For a 32-bit int, 3000000000 and 2.5 are both refused.
    template <std::signed_integral T>
    static void Value(const Json& json, T& value)
    {
        // The parser stores numbers without a minus sign as unsigned and those with one as signed.
        // Each is compared in its own type, so that a value above the signed 64-bit range is not
        // misread as negative.
        const bool fits = json.is_number_unsigned()
                              ? std::in_range<T>(json.get<std::uint64_t>())
                              : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
        if (!fits)
            throw std::runtime_error("A number is not whole or out of range");
        json.get_to(value);
    }

    // A time must be a text that DateTime can parse; anything else throws and leaves the value as
    // it was.
    static void Value(const Json& json, DateTime& value)
    {
        const auto time = DateTime::Parse(json.get<std::string>());
        if (!time)
            throw std::runtime_error("A time is malformed");
        value = *time;
    }

    // Reached only for a member that is present, since Optional filters out absent and null ones.
    // An empty object therefore gives a record with default values, while a missing one leaves the
    // optional empty.
    template <class T>
    static void Value(const Json& json, std::optional<T>& value)
    {
        Value(json, value.emplace());
    }

    // Elements are appended to what the vector already holds. Unlike a null member, a null element
    // is not skipped: it goes to Value, and in a list of texts it throws.
    template <class T>
    static void Value(const Json& json, std::vector<T>& values)
    {
        for (const Json& element : json.get_ref<const Json::array_t&>())
            Value(element, values.emplace_back());
    }

    // Each entry is read into its key's slot, so entries the map held under other keys remain.
    template <class T>
    static void Value(const Json& json, std::map<std::string, T>& values)
    {
        for (const auto& [key, element] : json.get_ref<const Json::object_t&>())
            Value(element, values[key]);
    }

    // Nothing is read from the object. Inside an optional, its presence alone is still recorded.
    static void Value(const Json&, UserGoogleInfo&) {}
    static void Value(const Json& json, UserDataRecord& record) { Optional(json, "Value", record.Value); }
    static void Value(const Json& json, EntityProfileBody& profile)
    {
        Optional(json, "Language", profile.Language);
    }
    // Takes the entity's key but not the token text, which PlayFabClient::OpenSession reads from
    // the same data.
    static void Value(const Json& json, EntityTokenResponse& token)
    {
        Optional(json, "Entity", token.Entity);
    }

    // An entity without an Id throws, while a missing Type keeps its default.
    static void Value(const Json& json, EntityKey& entity)
    {
        Required(json, "Id", entity.Id);
        Optional(json, "Type", entity.Type);
    }

    static void Value(const Json& json, UserAccountInfo& info)
    {
        Optional(json, "Created", info.Created);
        Optional(json, "GoogleInfo", info.GoogleInfo);
    }

    static void Value(const Json& json, LocationModel& location)
    {
        Optional(json, "City", location.City);
        Optional(json, "ContinentCode", location.ContinentCode);
        Optional(json, "CountryCode", location.CountryCode);
        Optional(json, "Latitude", location.Latitude);
        Optional(json, "Longitude", location.Longitude);
    }

    static void Value(const Json& json, PlayerProfileModel& profile)
    {
        Optional(json, "PlayerId", profile.PlayerId);
        Optional(json, "Created", profile.Created);
        Optional(json, "Locations", profile.Locations);
        Optional(json, "TotalValueToDateInUSD", profile.TotalValueToDateInUSD);
    }

    // Both ids must be there: one item lacking either makes the whole answer fail, rather than
    // dropping out of the list unnoticed.
    static void Value(const Json& json, ItemInstance& item)
    {
        Required(json, "ItemId", item.ItemId);
        Required(json, "ItemInstanceId", item.ItemInstanceId);
        Optional(json, "RemainingUses", item.RemainingUses);
    }

    // The parts correspond to the switches in GetPlayerCombinedInfoRequestParams, so a part that
    // was not asked for may be missing, and its field then keeps its default.
    static void Value(const Json& json, GetPlayerCombinedInfoResultPayload& info)
    {
        Optional(json, "AccountInfo", info.AccountInfo);
        Optional(json, "PlayerProfile", info.PlayerProfile);
        Optional(json, "TitleData", info.TitleData);
        Optional(json, "UserData", info.UserData);
        Optional(json, "UserReadOnlyData", info.UserReadOnlyData);
        Optional(json, "UserInventory", info.UserInventory);
        Optional(json, "UserVirtualCurrency", info.UserVirtualCurrency);
    }

    // A single item with a missing or malformed Timestamp fails the whole list; its texts may be
    // absent.
    static void Value(const Json& json, TitleNewsItem& item)
    {
        Optional(json, "NewsId", item.NewsId);
        Required(json, "Timestamp", item.Timestamp);
        Optional(json, "Title", item.Title);
        Optional(json, "Body", item.Body);
    }

    static void Value(const Json& json, LogStatement& statement)
    {
        Optional(json, "Level", statement.Level);
        Optional(json, "Message", statement.Message);
    }

    static void Value(const Json& json, ScriptExecutionError& error)
    {
        Optional(json, "Error", error.Error);
        Optional(json, "Message", error.Message);
        Optional(json, "StackTrace", error.StackTrace);
    }

    static void Value(const Json& json, GetSegmentResult& segment)
    {
        Optional(json, "Id", segment.Id);
        Optional(json, "Name", segment.Name);
    }
};

} // namespace

// The call is resolved at compile time for each type in the variant, so a new request type needs
// an Encode before this compiles.
Json Write(const AnyRequest& request)
{
    return std::visit([](const auto& typed) { return Encode(typed); }, request);
}

std::string ToText(const Json& json)
{
    // Minus one gives compact text on a single line. Invalid UTF-8 is replaced by the replacement
    // character; with the library's default handler it would throw, and a badly encoded text could
    // then fail a request or its logging.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Works on its own copy, so the record that is about to be sent or read keeps its real values.
Json Redacted(Json json)
{
    static constexpr std::string_view SECRETS[] = {"SessionTicket", "EntityToken", "ServerAuthCode",
                                                   "AndroidDeviceId"};
    // Texts, numbers and null have no members, which ends the recursion.
    if (!json.is_structured())
        return json;
    for (auto& [name, value] : json.items()) {
        // Only a text is hidden outright. A login holds an object named EntityToken with a text of
        // the same name inside, so the object is walked and the inner text replaced, while its
        // other members stay readable. In an array the names are indexes such as "0", which match
        // nothing in the list.
        const bool secret = value.is_string() && std::ranges::find(SECRETS, name) != std::end(SECRETS);
        value = secret ? Json("[redacted]") : Redacted(std::move(value));
    }
    return json;
}

Json Parse(const std::string& text)
{
    // The parser calls this as it goes, so text that nests too deeply is abandoned before the
    // whole of it has been built.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH)
            throw std::runtime_error("The JSON is nested too deeply");
        // Returning false would make the parser drop the element, so every one is kept.
        return true;
    };
    // The parser's own message quotes the text, which may hold a ticket.
    Json json = Json::parse(text, limitDepth, false);
    // With exceptions turned off, the parser reports malformed text by returning a discarded
    // value, which must not reach the callers.
    if (json.is_discarded())
        throw std::runtime_error("The text is not JSON");
    return json;
}

void Read(const Json& envelope, PlayFabError& error)
{
    // Read through an int because Reader has no overload for the enum. An absent errorCode stays
    // Unknown, and a number the enum does not name survives the cast unchanged.
    int code = static_cast<int>(PlayFabErrorCode::Unknown);
    Reader::Optional(envelope, "errorCode", code);
    error.Error = static_cast<PlayFabErrorCode>(code);
    // Replaces the HTTP status that the client had filled in: a refusal sent as HTTP 200 with code
    // 400 ends up as 400. If the member is missing this throws, and the client reports the answer
    // as unreadable or the service as unavailable.
    Reader::Required(envelope, "code", error.HttpCode);
    Reader::Optional(envelope, "status", error.HttpStatus);
    Reader::Optional(envelope, "errorMessage", error.ErrorMessage);
    Reader::Optional(envelope, "errorDetails", error.ErrorDetails);
}

// The player's id is the one member a login must have here. Without it this throws, and since the
// client reads the result before opening the session, no session is opened.
void Read(const Json& data, LoginResult& result)
{
    Reader::Required(data, "PlayFabId", result.PlayFabId);
    Reader::Optional(data, "NewlyCreated", result.NewlyCreated);
    Reader::Optional(data, "LastLoginTime", result.LastLoginTime);
    Reader::Optional(data, "EntityToken", result.EntityToken);
    Reader::Optional(data, "InfoResultPayload", result.InfoResultPayload);
}

// An answer without the list counts as a success and adds no news.
void Read(const Json& data, GetTitleNewsResult& result)
{
    Reader::Optional(data, "News", result.News);
}

// The time is all that this answer is for, so its absence is an error and not a default.
void Read(const Json& data, GetTimeResult& result)
{
    Reader::Required(data, "Time", result.Time);
}

void Read(const Json& data, UpdateUserDataResult& result)
{
    Reader::Optional(data, "DataVersion", result.DataVersion);
}

void Read(const Json& data, GetUserInventoryResult& result)
{
    Reader::Optional(data, "Inventory", result.Inventory);
    Reader::Optional(data, "VirtualCurrency", result.VirtualCurrency);
}

// A missing RemainingUses keeps the result's default and does not fail the call.
void Read(const Json& data, ConsumeItemResult& result)
{
    Reader::Optional(data, "ItemInstanceId", result.ItemInstanceId);
    Reader::Optional(data, "RemainingUses", result.RemainingUses);
}

void Read(const Json& data, PurchaseItemResult& result)
{
    Reader::Optional(data, "Items", result.Items);
}

void Read(const Json& data, ExecuteCloudScriptResult& result)
{
    Reader::Optional(data, "Logs", result.Logs);
    Reader::Optional(data, "Error", result.Error);
    // The function may return any JSON, so it is kept as text. A returned text is stored without
    // quotes, so "ok" becomes ok, while {"a":1} is written out as JSON. A missing or null result
    // leaves the field untouched.
    if (const Json returned = data.value("FunctionResult", Json()); !returned.is_null())
        result.FunctionResult = returned.is_string() ? returned.get<std::string>() : ToText(returned);
}

void Read(const Json& data, WriteEventResponse& result)
{
    Reader::Optional(data, "EventId", result.EventId);
}

void Read(const Json& data, GetPlayerSegmentsResult& result)
{
    Reader::Optional(data, "Segments", result.Segments);
}

void Read(const Json& data, GetPlayerProfileResult& result)
{
    Reader::Optional(data, "PlayerProfile", result.PlayerProfile);
}

// An answer without a profile is still a success; the result then keeps its default, which callers
// need to expect.
void Read(const Json& data, GetEntityProfileResponse& result)
{
    Reader::Optional(data, "Profile", result.Profile);
}

} // namespace PlayFabJson
} // namespace Tovrik
