#include "backend/Api.h"

#include "backend/Accounts.h"
#include "backend/Database.h"
#include "backend/Inventory.h"
#include "backend/Leaderboards.h"
#include "backend/Players.h"
#include "backend/Telemetry.h"
#include "backend/Title.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

namespace Tovrik::Backend {
namespace {

using Handler = Json (*)(const Call&);

enum class Proof { None, Ticket, EntityToken };

struct Route {
    Proof Needs;
    Handler Handle;
};

constexpr int DEFAULT_NEWS_COUNT = 10;

Json GetTime(const Call& call)
{
    return {{"Time", ToIso8601(call.Now)}};
}

Json GetTitleNews(const Call& call)
{
    const std::optional<Row> player =
        call.Db.First("SELECT language FROM players WHERE id = ?", {call.Player});
    return {{"News", call.Title.News(call.Body.Has("Count") ? call.Body.Int("Count", 0) : DEFAULT_NEWS_COUNT,
                                     player ? player->Text(0) : "")}};
}

Json DataConfig(const Call& call)
{
    return call.Title.DataConfig(call.BaseUrl);
}

/// There is one revision of each function, so the revision that a call asks for is ignored.
Json ExecuteFunction(const Call& call)
{
    static const std::map<std::string_view, Handler> FUNCTIONS = {
        {"ConsumeCompensationGold", Inventory::ConsumeCompensationGold},
        {"DataConfig", DataConfig},
        {"GetLeaderboardScoreAtPosition", Leaderboards::GetScoreAtPosition},
        {"GetPlayerLeaderboardScoreNew", Leaderboards::GetStanding},
        {"HardReset", Players::HardReset},
        {"RevokeInventory", Inventory::Revoke},
        {"UpdatePlayerRank", Players::UpdateRank},
        {"UpdatePlayersLeaderboardScore", Leaderboards::SubmitScore},
    };

    const std::string name = call.Body.Name("FunctionName");
    const auto function = FUNCTIONS.find(name);
    if (function == FUNCTIONS.end())
        throw Refusal(Errors::UNKNOWN_FUNCTION, "There is no server function " + name);

    const Call inner{call.Db,      call.Title,  call.Now,
                     call.BaseUrl, call.Player, call.Body.Object("FunctionParameter"),
                     call.Limits,  call.Peer,   call.Spent};
    return {{"FunctionName", name}, {"FunctionResult", function->second(inner)}, {"Logs", Json::array()}};
}

const Route& FindRoute(std::string_view path)
{
    static const std::map<std::string_view, Route> ROUTES = {
        {"/SignIn/GetAuthCode", {Proof::None, Accounts::IssueAuthCode}},
        {"/Client/LoginWithAndroidDeviceID", {Proof::None, Accounts::LoginWithDevice}},
        {"/Client/LoginWithGoogleAccount", {Proof::None, Accounts::LoginWithIdentity}},
        {"/Client/LinkAndroidDeviceID", {Proof::Ticket, Accounts::LinkDevice}},
        {"/Client/LinkGoogleAccount", {Proof::Ticket, Accounts::LinkIdentity}},
        {"/Client/UnlinkGoogleAccount", {Proof::Ticket, Accounts::UnlinkIdentity}},
        {"/Client/GetTime", {Proof::Ticket, GetTime}},
        {"/Client/GetTitleNews", {Proof::Ticket, GetTitleNews}},
        {"/Client/UpdateUserData", {Proof::Ticket, Players::UpdateUserData}},
        {"/Client/GetPlayerProfile", {Proof::Ticket, Players::GetPlayerProfile}},
        {"/Client/GetPlayerSegments", {Proof::Ticket, Players::GetPlayerSegments}},
        {"/Client/GetUserInventory", {Proof::Ticket, Inventory::GetUserInventory}},
        {"/Client/ConsumeItem", {Proof::Ticket, Inventory::ConsumeItem}},
        {"/Client/PurchaseItem", {Proof::Ticket, Inventory::PurchaseItem}},
        {"/Client/WritePlayerEvent", {Proof::Ticket, Telemetry::WritePlayerEvent}},
        {"/Client/ExecuteCloudScript", {Proof::Ticket, ExecuteFunction}},
        {"/Profile/GetProfile", {Proof::EntityToken, Players::GetEntityProfile}},
        {"/Profile/SetProfileLanguage", {Proof::EntityToken, Players::SetProfileLanguage}},
    };

    const auto route = ROUTES.find(path);
    if (route == ROUTES.end())
        throw Refusal(Errors::UNKNOWN_ENDPOINT, "There is no such call");
    return route->second;
}

std::string Authenticate(Database& db, Proof proof, const ApiRequest& request)
{
    switch (proof) {
    case Proof::Ticket: return Accounts::AuthenticateTicket(db, request.Ticket, request.Now);
    case Proof::EntityToken: return Accounts::AuthenticateEntityToken(db, request.EntityToken, request.Now);
    case Proof::None: break;
    }
    return {};
}

std::string_view StatusName(int httpStatus)
{
    switch (httpStatus) {
    case 401: return "Unauthorized";
    case 404: return "NotFound";
    case 413: return "RequestEntityTooLarge";
    case 429: return "TooManyRequests";
    case 431: return "RequestHeaderFieldsTooLarge";
    case 500: return "InternalServerError";
    case 503: return "ServiceUnavailable";
    case 505: return "HttpVersionNotSupported";
    case 507: return "InsufficientStorage";
    default: return "BadRequest";
    }
}

} // namespace

std::string AnswerCall(Database& db, const Title& title, const ApiRequest& request)
{
    const Route& route = FindRoute(request.Path);

    Json envelope = {{"code", 200}, {"status", "OK"}};
    // Every body is parsed while the database is not held, so that bodies are parsed side by side rather
    // than one at a time while every other call waits. Parsing a body costs far more than a look at the
    // session, so a stranger's body is never parsed: its session is looked at first, and again with the
    // call, for it may have ended meanwhile.
    if (route.Needs != Proof::None) {
        Transaction transaction(db, request.Peer);
        Authenticate(db, route.Needs, request);
        transaction.Commit();
    }
    const Json body = ParseUntrusted(request.Body);
    {
        Transaction transaction(db, request.Peer);
        const std::string player = Authenticate(db, route.Needs, request);
        static Bounds unbounded;
        Ledger spent;
        envelope["data"] = route.Handle({db, title, request.Now, request.BaseUrl, player, Fields(body),
                                         request.Limits ? *request.Limits : unbounded, request.Peer, spent});
        transaction.Commit();
        spent.Keep();
    }
    return ToText(envelope);
}

std::optional<Refusal> RefusalOfAnyBody(const ApiRequest& request)
{
    try {
        const Route& route = FindRoute(request.Path);
        if ((route.Needs == Proof::Ticket && request.Ticket.empty()) ||
            (route.Needs == Proof::EntityToken && request.EntityToken.empty()))
            return Refusal(Errors::NOT_AUTHENTICATED, "This call needs a valid session; log in first");
    } catch (const Refusal& refusal) {
        return refusal;
    }
    return std::nullopt;
}

std::string ErrorEnvelope(const Refusal& refusal)
{
    return ToText({{"code", refusal.Code.HttpStatus},
                   {"status", StatusName(refusal.Code.HttpStatus)},
                   {"error", refusal.Code.Name},
                   {"errorCode", refusal.Code.Number},
                   {"errorMessage", refusal.what()}});
}

} // namespace Tovrik::Backend
