#pragma once

#include "core/logging/QelLogger.h"
#include "platform/backend/PlayFabClient.h"
#include "runtime/Subscription.h"
#include "runtime/TypeName.h"

#include <deque>

namespace Tovrik {

/// The queue that backend calls go through. Each frame starts at most one, so that a burst is spread
/// out; any number may be in flight, and none is ever retried. All traffic and every error is logged.
class PlayFabCommunicator {
public:
    /// `url` is the backend's address; `titleId` is the text of the resource "playfab-settings".
    PlayFabCommunicator(std::string url, std::string titleId);
    ~PlayFabCommunicator();

    PlayFabClient& Client() { return client; }

    /// Only queues the request. It goes ahead even if the task is dropped.
    template <class TRequest, class TResult = typename TRequest::Result>
    PlayFabTask<TResult> MakeRequestAsync(TRequest request, CancellationToken token = {})
    {
        const CompletionSource<PlayFabResult<TResult>> completion;
        const auto result = std::make_shared<TResult>();
        Enqueue({.Request = std::move(request),
                 .RequestName = TypeName(typeid(TRequest)),
                 .ResultName = TypeName(typeid(TResult)),
                 .Token = std::move(token),
                 .Read = [result](const PlayFabJson::Json& data) { PlayFabJson::Read(data, *result); },
                 .Complete =
                     [completion, result](const PlayFabResult<Unit>& outcome) {
                         if (outcome.Succeeded())
                             completion.SetResult(std::move(*result));
                         else if (outcome.Failed())
                             completion.SetResult(outcome.Exception());
                         else
                             completion.SetResult(TaskResultStatus::Cancelled);
                     }});
        return completion.GetTask();
    }

    /// Starts the oldest waiting request, then completes all that have ended, the newest first.
    void ProcessQueue();

    /// Whether a request waits to be sent, for its answer or to be completed.
    bool HasRequests() const { return !pendingTaskQueue.empty() || !activeTasks.empty(); }

    /// Requests that have not completed never will. Those already sent still reach the backend, which may be
    /// storing the player's progress; only their answers go unheard. Those still queued are dropped.
    void Dispose();

    /// Lets a request that has been sent go on to the backend, with nobody left to hear its answer.
    static void LetFinish(Subscription transfer);

private:
    /// A request on its way through the queue, with its types erased.
    struct PlayFabRequestContainer {
        PlayFabJson::AnyRequest Request;
        std::string RequestName;
        std::string ResultName;
        CancellationToken Token;
        PlayFabClient::DataReader Read;
        std::function<void(const PlayFabResult<Unit>&)> Complete;

        Subscription Transfer;
        std::optional<PlayFabResult<Unit>> Outcome;
    };

    void Enqueue(PlayFabRequestContainer container);
    void Begin(PlayFabRequestContainer& container);
    void Receive(PlayFabRequestContainer& container, const HttpResponse& response);
    void Fail(PlayFabRequestContainer& container, const PlayFabError& error);
    void LogTraffic(std::string_view direction, const std::string& typeName, const PlayFabJson::Json& record);

    QelLogger& logger = QelLogger::GetLogger<PlayFabCommunicator>();
    PlayFabClient client;
    std::deque<std::unique_ptr<PlayFabRequestContainer>> pendingTaskQueue;
    std::vector<std::unique_ptr<PlayFabRequestContainer>> activeTasks;
    bool disposed = false;
    Lifetime lifetime; // Last, so that it ends first.
};

} // namespace Tovrik
