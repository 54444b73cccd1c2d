#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "engine/Http.h"

namespace Tovrik {

/// Stands in for the network while it lives. A request waits until the test answers it, unless `Server`
/// is set; either way the game hears of the answer in the next frame.
class FakeHttp {
public:
    FakeHttp() { Http::UseTransport(std::make_shared<Transport>(*this)); }
    ~FakeHttp() { Http::UseTransport(nullptr); }
    FakeHttp(const FakeHttp&) = delete;
    FakeHttp& operator=(const FakeHttp&) = delete;

    static HttpResponse Ok(std::string body) { return {.Code = 200, .Body = std::move(body)}; }
    static HttpResponse Status(int code) { return {.Code = code, .Error = "HTTP " + std::to_string(code)}; }
    static HttpResponse Offline() { return {.Error = "Connection refused"}; }

    /// Answers the request with this index in `Requests`.
    void Answer(std::size_t index, HttpResponse response)
    {
        state->Answered.at(index) = true;
        waiting.at(index)(std::move(response));
    }

    /// The indices of the requests that were given up before they had an answer.
    const std::vector<std::size_t>& Abandoned() const { return state->Abandoned; }

    /// How many of the requests had `part` in their address.
    int CountOf(std::string_view part) const
    {
        return static_cast<int>(std::ranges::count_if(Requests, [&](const HttpRequest& request) {
            return request.Url.find(part) != std::string::npos;
        }));
    }

    std::function<HttpResponse(const HttpRequest&)> Server;
    /// Every request so far.
    std::deque<HttpRequest> Requests;

private:
    struct Transport final : IHttpTransport {
        explicit Transport(FakeHttp& owner) : Owner(owner) {}

        Subscription Start(const HttpRequest& request, std::function<void(HttpResponse)> onFinished) override
        {
            const std::size_t index = Owner.Requests.size();
            Owner.Requests.push_back(request);
            Owner.waiting.push_back(onFinished);
            Owner.state->Answered.push_back(Owner.Server != nullptr);
            if (Owner.Server)
                onFinished(Owner.Server(request));
            return Subscription([state = Owner.state, index] {
                if (!state->Answered.at(index))
                    state->Abandoned.push_back(index);
            });
        }

        FakeHttp& Owner;
    };

    // Shared with the transfers, which may be given up after this stand-in is gone.
    struct State {
        std::vector<bool> Answered;
        std::vector<std::size_t> Abandoned;
    };

    std::deque<std::function<void(HttpResponse)>> waiting;
    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace Tovrik
