/*
 * Builds web requests from typed requests and turns the responses into parsed data or an error,
 * keeping the session between the two. A successful login stores a ticket and an entity token, and
 * Prepare then adds one of them to later requests. Receive catches what parsing or reading throws
 * and returns it as an error, so a malformed answer does not escape as an exception.
 */
#include "platform/backend/PlayFabClient.h"

#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

using PlayFabJson::Json;

constexpr const char* CLIENT_NAME = "TovrikClient-1";
constexpr int HTTP_OK = 200;

std::string_view PathOf(const PlayFabJson::AnyRequest& request)
{
    return std::visit([](const auto& typed) { return typed.PATH; }, request);
}

} // namespace

PlayFabClient::PlayFabClient(std::string backendUrl, std::string titleId)
    : url(std::move(backendUrl)), titleId(std::move(titleId))
{
    // The paths bring their own leading slash, so an address ending in "//" loses both before they
    // are joined.
    while (url.ends_with('/'))
        url.pop_back();
}

bool PlayFabClient::IsLogin(const PlayFabJson::AnyRequest& request)
{
    // Any request whose Result is LoginResult counts as a login, so there is no list of logins to
    // keep up.
    return std::visit([]<class T>(const T&) { return std::is_same_v<typename T::Result, LoginResult>; },
                      request);
}

HttpRequest PlayFabClient::Prepare(const PlayFabJson::AnyRequest& request) const
{
    const std::string_view path = PathOf(request);
    HttpRequest http{.Method = "POST",
                     .Url = url + std::string(path),
                     .Headers = {{"X-ReportErrorAsSuccess", "true"}, {"X-PlayFabSDK", CLIENT_NAME}},
                     .Body = PlayFabJson::ToText(PlayFabJson::Write(request))};
    // A request carries at most one credential: the entity token for profile paths, the ticket for
    // the others, nothing for a login.
    if (path.starts_with("/Profile/"))
        http.Headers.emplace_back("X-EntityToken", entityToken);
    else if (!IsLogin(request))
        http.Headers.emplace_back("X-Authorization", sessionTicket);
    http.Headers.emplace_back("Content-Type", "application/json");
    return http;
}

std::optional<PlayFabError> PlayFabClient::Receive(const PlayFabJson::AnyRequest& request,
                                                   const HttpResponse& response, const DataReader& read)
{
    PlayFabError error{.ApiEndpoint = std::string(PathOf(request)),
                       .HttpCode = static_cast<int>(response.Code)};
    try {
        const Json envelope = PlayFabJson::Parse(response.Body);
        // Both codes must be 200, because X-ReportErrorAsSuccess lets a refusal arrive as HTTP 200
        // with, say, 400 in the envelope.
        if (response.Code != HTTP_OK || envelope.at("code") != HTTP_OK) {
            PlayFabJson::Read(envelope, error);
            if (!IsLogin(request) && (error.Error == PlayFabErrorCode::NotAuthenticated ||
                                      error.Error == PlayFabErrorCode::EntityTokenExpired))
                sessionEnded.OnNext();
            return error;
        }
        const Json data = envelope.value("data", Json::object());
        // Reading comes before OpenSession, so a login whose data cannot be read throws here and
        // leaves the former session in place.
        read(data);
        if (IsLogin(request))
            OpenSession(data);
        return std::nullopt;
    } catch (const std::exception& fault) {
        error.Error =
            response.Succeeded() ? PlayFabErrorCode::JsonParseError : PlayFabErrorCode::ServiceUnavailable;
        error.ErrorMessage = response.Succeeded() ? fault.what() : response.Error;
        return error;
    }
}

void PlayFabClient::OpenSession(const Json& login)
{
    // Whatever can throw is evaluated before either member changes, so ticket and token are
    // replaced together or not at all. A login without an entity token stores an empty one.
    std::string ticket = login.at("SessionTicket");
    entityToken = login.value("EntityToken", Json::object()).value("EntityToken", "");
    sessionTicket = std::move(ticket);
}

} // namespace Tovrik
