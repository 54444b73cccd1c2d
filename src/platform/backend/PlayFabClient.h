#pragma once

#include "engine/Http.h"
#include "platform/backend/PlayFabJson.h"
#include "runtime/Subject.h"

namespace Tovrik {

/// The backend's protocol: addresses, headers, envelopes, and the session that a login opens. It turns
/// requests into web requests and responses into results; sending them is up to its caller.
class PlayFabClient {
public:
    using DataReader = std::function<void(const PlayFabJson::Json& data)>;

    PlayFabClient(std::string url, std::string titleId);

    const std::string& TitleId() const { return titleId; }
    bool IsLoggedIn() const { return !sessionTicket.empty(); }

    /// Logins are the only calls that need no session.
    static bool IsLogin(const PlayFabJson::AnyRequest& request);

    HttpRequest Prepare(const PlayFabJson::AnyRequest& request) const;

    /// Hands the data of a successful answer to `read`, or returns why the call failed: the backend's
    /// own error, ServiceUnavailable when it was not reached, JsonParseError when it made no sense.
    std::optional<PlayFabError> Receive(const PlayFabJson::AnyRequest& request, const HttpResponse& response,
                                        const DataReader& read);

    /// Emits, before the call fails, when the backend refuses a call for want of a session: the session has
    /// ended or expired, and only a login opens another. The ticket stands until a login replaces it.
    Observable<Unit> SessionEnded() const { return sessionEnded; }

private:
    void OpenSession(const PlayFabJson::Json& login);

    std::string url;
    std::string titleId;
    std::string sessionTicket;
    std::string entityToken;
    Subject<Unit> sessionEnded;
};

} // namespace Tovrik
