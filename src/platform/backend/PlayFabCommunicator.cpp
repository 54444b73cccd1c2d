/*
 * Carries each request from the waiting queue to the active list, sends it through the client and
 * completes it from ProcessQueue. The transfer's callback only records an Outcome in the
 * container; the caller's task is resumed by a pass over the active list. Dispose ends the
 * callbacks before it frees the containers they refer to.
 */
#include "platform/backend/PlayFabCommunicator.h"

#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

/// Errors that ordinary play runs into: a first sign-in, a lost connection, a long absence.
bool IsExpected(PlayFabErrorCode code)
{
    using enum PlayFabErrorCode;
    return code == AccountNotFound || code == ServiceUnavailable || code == EntityTokenExpired;
}

} // namespace

PlayFabCommunicator::PlayFabCommunicator(std::string url, std::string titleId)
    : client(std::move(url), std::move(titleId))
{
    // The title is read back from the client because the parameter has already been moved from.
    logger.Info("PlayFab titleId set to [{titleId}]", Named("titleId", client.TitleId()));
}

PlayFabCommunicator::~PlayFabCommunicator() = default;

void PlayFabCommunicator::Enqueue(PlayFabRequestContainer container)
{
    // After Dispose the container is simply dropped, so its task never completes.
    if (!disposed)
        pendingTaskQueue.push_back(std::make_unique<PlayFabRequestContainer>(std::move(container)));
}

void PlayFabCommunicator::ProcessQueue()
{
    if (!pendingTaskQueue.empty()) {
        // The list holds pointers, so this reference, which the transfer's callback also captures,
        // stays valid while the list grows or shrinks.
        PlayFabRequestContainer& next = *activeTasks.emplace_back(std::move(pendingTaskQueue.front()));
        pendingTaskQueue.pop_front();
        // A request cancelled while waiting is not sent, but it is already in the active list, so
        // the loop below completes it as Cancelled.
        if (!next.Token.IsCancellationRequested())
            Begin(next);
    }

    // Whoever resumes here may dispose the queue.
    for (auto index = std::ssize(activeTasks) - 1; index >= 0 && !disposed; --index) {
        // Cancellation is tested first and wins even when an answer has already arrived.
        const bool cancelled = activeTasks[index]->Token.IsCancellationRequested();
        if (!cancelled && !activeTasks[index]->Outcome)
            continue;
        // The container leaves the list before Complete runs, since the resumed caller may call
        // Dispose and clear the list; the local keeps it alive until the call is over.
        const auto ended = std::move(activeTasks[index]);
        // Walking backwards makes erasing simple: with three entries, erasing index 1 moves only
        // the one at 2, which has been visited, and the loop goes on to 0.
        activeTasks.erase(activeTasks.begin() + index);
        Guarded([&] {
            ended->Complete(cancelled ? PlayFabResult<Unit>(TaskResultStatus::Cancelled) : *ended->Outcome);
        });
    }
}

void PlayFabCommunicator::Dispose()
{
    // Set first, so that Enqueue refuses new requests and a ProcessQueue loop further up the stack
    // stops.
    disposed = true;
    lifetime.Dispose();
    // A transfer without an outcome may still be under way, so it is moved out before its
    // container is destroyed.
    for (const auto& task : activeTasks)
        if (!task->Outcome)
            LetFinish(std::move(task->Transfer));
    pendingTaskQueue.clear();
    activeTasks.clear();
}

void PlayFabCommunicator::LetFinish(Subscription transfer)
{
    // Kept for the rest of the run: a finished transfer holds nothing, and only a hard reboot adds any.
    static auto* const sent = new std::vector<Subscription>();
    sent->push_back(std::move(transfer));
}

void PlayFabCommunicator::Begin(PlayFabRequestContainer& container)
{
    // Without a ticket the request fails here and nothing is sent. SessionEnded does not emit for
    // this, as the client sees no response.
    if (!client.IsLoggedIn() && !PlayFabClient::IsLogin(container.Request))
        return Fail(container,
                    {.Error = PlayFabErrorCode::NotAuthenticated, .ErrorMessage = "Not logged in"});

    // Writing the request can throw, for example when its embedded JSON text is malformed. The
    // request then fails with the default code Unknown, and the queue goes on.
    try {
        LogTraffic("SND >>", container.RequestName, PlayFabJson::Write(container.Request));
        container.Transfer = Http::Send(client.Prepare(container.Request),
                                        lifetime.Guard([this, &container](const HttpResponse& response) {
                                            Receive(container, response);
                                        }));
    } catch (const std::exception& fault) {
        Fail(container, {.ErrorMessage = fault.what()});
    }
}

void PlayFabCommunicator::Receive(PlayFabRequestContainer& container, const HttpResponse& response)
{
    // The data is logged before it is read, so an answer that fails to read still shows up in the
    // log.
    const auto error = client.Receive(container.Request, response, [&](const PlayFabJson::Json& data) {
        LogTraffic("RCV <<", container.ResultName, data);
        container.Read(data);
    });
    if (error)
        Fail(container, *error);
    else
        container.Outcome = Unit();
}

void PlayFabCommunicator::Fail(PlayFabRequestContainer& container, const PlayFabError& error)
{
    container.Outcome = ToException(error);

    // Custom data is attached only later, to a server function's own error.
    constexpr auto PATTERN = "PlayFab request [{0}] threw error [{1}]: [{2}]\n\t[{3}]\n\t[null]";
    const std::string details = PlayFabJson::ToText(error.ErrorDetails);
    if (IsExpected(error.Error))
        logger.Warning(PATTERN, container.RequestName, EnumName(error.Error), error.ErrorMessage, details);
    else
        logger.Error(PATTERN, container.RequestName, EnumName(error.Error), error.ErrorMessage, details);
}

void PlayFabCommunicator::LogTraffic(std::string_view direction, const std::string& typeName,
                                     const PlayFabJson::Json& record)
{
    const std::string pattern = std::string(direction) + " PlayFab: [{0}]";
    // The redacted copy and its text are built only when Trace is on; otherwise just the type's
    // name is logged.
    if (logger.CurrentLevel() <= LogLevel::Trace)
        logger.Trace(pattern + "\n{1}", typeName, PlayFabJson::ToText(PlayFabJson::Redacted(record)));
    else
        logger.Debug(pattern, typeName);
}

} // namespace Tovrik
