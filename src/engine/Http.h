#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Observable.h"

namespace Tovrik {

struct HttpRequest {
    std::string Method = "GET";
    /// Anything but an http or https address ends as a network error.
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    /// The request fails after this many real seconds without a byte sent or received.
    float TimeoutSeconds = 30;
    /// A longer answer fails as a network error.
    std::size_t MaxResponseSize = 64 << 20;
};

struct HttpResponse {
    /// The status; 0 when no whole answer arrived.
    std::int64_t Code = 0;
    std::string Body;
    /// What went wrong; empty on success.
    std::string Error;

    bool IsNetworkError() const { return Code == 0; }
    bool IsHttpError() const { return Code >= 300; }
    bool Succeeded() const { return !IsNetworkError() && !IsHttpError(); }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// What carries requests: the network, unless a test brings its own.
class IHttpTransport {
public:
    virtual ~IHttpTransport() = default;

    /// Calls `onFinished` once, on the main thread, unless the result is disposed first.
    virtual Subscription Start(const HttpRequest& request, std::function<void(HttpResponse)> onFinished) = 0;
};

/// Web requests. They never block, and are answered on the main thread at the start of a frame, in the
/// order in which they were sent if several are ready.
namespace Http {

/// Disposing the result aborts the request, and `onResponse` is then not called.
Subscription Send(const HttpRequest& request, HttpCallback onResponse);

/// The same as a stream, which a coroutine can await. Failures are values, never stream errors.
Observable<HttpResponse> Request(const HttpRequest& request);

/// How many requests still wait for their answer from the transport.
int RequestsInFlight();

/// Blocks, in real time, until no request is in flight; false if that took longer than `seconds`. A
/// driver with a stepped clock does this before each frame, so that every answer takes one frame.
bool WaitForRequests(double seconds = 60);

/// Hands over the answers that have arrived.
void DeliverResponses();

/// Also closes the idle connections, which a server that is stopping would wait for.
void AbortAll();

/// Null returns to the network.
void UseTransport(std::shared_ptr<IHttpTransport> transport);

} // namespace Http

} // namespace Tovrik
