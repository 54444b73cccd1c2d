/*
 * Turns analytics events into JSON texts, holds them in a queue and posts them in batches to an
 * event hub under a signed token. AddEvent only queues; Update starts a request when the timer
 * fires or the queue is long enough. The flag `sendingRequests` goes up before a request and comes
 * down on success, on an exception while starting, or after the retry wait, so two requests never
 * overlap. A batch leaves the queue before it is posted, and OnResponse puts it back unless the
 * hub answers 201.
 */
#include "analytics/sdk/AzureEventDispatcher.h"

#include "core/extensions/Text.h"
#include "core/logging/QelLogger.h"
#include "engine/Clock.h"
#include "engine/Encoding.h"
#include "engine/Http.h"
#include "runtime/Scheduler.h"

#include <cmath>

namespace Tovrik {
namespace {

constexpr std::size_t MAX_BATCH = 2 * AzureEventDispatcher::QUEUE_MAX_LIMIT;
constexpr int REQUEST_TIMEOUT = 60;
constexpr const char* REQUEST_FORMAT = "{0}/{1}/messages?timeout={2}&api-version=2014-01";
constexpr const char* TOKEN_KEY_NAME = "ReadWrite";
constexpr const char* CONTENT_TYPE = "application/vnd.microsoft.servicebus.json";
// 604800 seconds. The first factor is 64-bit, so the whole product is.
constexpr std::int64_t TOKEN_SECONDS = std::int64_t{7} * 24 * 3600;
constexpr int STATUS_CREATED = 201;

/// The signature covers this spelling, which is not that of `Encoding::PercentEncode`.
std::string FormEncode(std::string_view text)
{
    std::string encoded;
    // The bytes are read as unsigned because `std::isalnum` is undefined for negative values, and
    // so that the hex form keeps to two digits. "a b/" becomes "a+b%2F".
    for (const unsigned char byte : text) {
        const bool isPlain =
            (byte < 128 && std::isalnum(byte)) ||
            std::string_view("-_.!*()").find(static_cast<char>(byte)) != std::string_view::npos;
        if (isPlain)
            encoded += static_cast<char>(byte);
        else
            encoded += byte == ' ' ? "+" : Format("%{0:X2}", int{byte});
    }
    return encoded;
}

/// Without the scheme, the port and the path.
std::string HostOf(const std::string& url)
{
    const std::size_t scheme = url.find("://");
    const std::string rest = url.substr(scheme == std::string::npos ? 0 : scheme + 3);
    return rest.substr(0, rest.find_first_of(":/", rest.starts_with('[') ? rest.find(']') : 0));
}

std::string BatchBody(const std::vector<std::string>& batch)
{
    std::string items;
    // Each event is JSON text already and goes in as a string value, so its quotes are escaped
    // once more. The hub gets an array of objects with one "Body" each.
    for (const std::string& event : batch)
        items += (items.empty() ? "" : ",") + AnalyticsFields{{"Body", event}}.ToJson();
    return "[" + items + "]";
}

} // namespace

bool TimeIntervalHandler::Update(float deltaTime)
{
    elapsedTime += deltaTime;
    if (elapsedTime < limitSeconds)
        return false;
    // The remainder is kept so that the intervals do not drift. With a limit of 5, a total of 5.2
    // leaves 0.2, and a frame of 12 seconds gives one true and leaves 2.
    elapsedTime = std::fmod(elapsedTime, limitSeconds);
    return true;
}

AzureEventDispatcher::AzureEventDispatcher(EventHub hub)
    : hub(std::move(hub)), logger(QelLogger::GetLogger<AzureEventDispatcher>())
{}

void AzureEventDispatcher::AddEvent(const std::string& eventType, const AnalyticsFields& eventFields,
                                    const AnalyticsFields& gameFields, const AnalyticsFields& sdkCommonFields)
{
    if (logger.IsEnabled(LogLevel::Debug))
        logger.Debug("AddEvent [{0}] {1}; {2}", eventType, eventFields.ToPrettyString(),
                     sdkCommonFields.ToPrettyString());
    // This comes after the debug line, so an event shows in the log even when it is not queued.
    if (hub.SharedAccessKey.empty())
        return;
    AnalyticsFields payload = eventFields;
    // The order of the two merges decides which value stays for a shared key: the SDK's before the
    // game's, and the game's before the event's own.
    payload.Merge(gameFields);
    payload.Merge(sdkCommonFields);
    try {
        pendingEvents.push_back(
            AnalyticsFields{{"event_type", eventType}, {"payload", payload.ToJson()}}.ToJson());
    } catch (const std::exception& error) {
        logger.Exception(error);
    }
}

void AzureEventDispatcher::Update(float deltaTime)
{
    // The timer stands first because `||` skips its right side: the other way round, no time would
    // be counted while the queue is long.
    if (timeIntervalHandler.Update(deltaTime) || pendingEvents.size() >= QUEUE_MAX_LIMIT)
        SendQueuedWebRequests();
}

void AzureEventDispatcher::SendQueuedWebRequests()
{
    if (sendingRequests || pendingEvents.empty())
        return;
    std::vector<std::string> batch;
    // Takes the oldest first and leaves the rest for a later call: of 45 events, 40 go and 5 stay.
    for (; !pendingEvents.empty() && batch.size() < MAX_BATCH; pendingEvents.pop_front())
        batch.push_back(std::move(pendingEvents.front()));

    // Set before the request starts, so that a response handled during `Send` could not have its
    // reset overwritten.
    sendingRequests = true;
    try {
        const std::string token = CreateToken(HostOf(hub.EndPoint), TOKEN_KEY_NAME, hub.SharedAccessKey);
        const HttpRequest request{.Method = "POST",
                                  .Url = Format(REQUEST_FORMAT, hub.EndPoint, hub.Name, REQUEST_TIMEOUT),
                                  .Headers = {{"Authorization", token}, {"Content-Type", CONTENT_TYPE}},
                                  .Body = BatchBody(batch)};
        // The callback holds its own copy of the batch, since the local one is gone by the time a
        // response calls for re-queueing.
        Http::Send(request, [this, batch](const HttpResponse& response) {
            OnResponse(response, batch);
        }).AddTo(lifetime);
    } catch (const std::exception& error) {
        logger.Exception(error);
        sendingRequests = false;
    }
}

void AzureEventDispatcher::OnResponse(const HttpResponse& response, const std::vector<std::string>& batch)
{
    // Any other code counts as a failure, 200 included.
    if (response.Code == STATUS_CREATED) {
        logger.Debug("Successfully sent [{0}] events.", batch.size());
        sendingRequests = false;
        return;
    }
    // A network error may name the host.
    logger.Warning("Response [{0}] sending events, re-queueing to retry later. [{1}] [{2}]", response.Code,
                   ReplaceAll(response.Error, HostOf(hub.EndPoint), "<hub>"), "");
    pendingEvents.insert(pendingEvents.end(), batch.begin(), batch.end());
    logger.Debug("Waiting [{0}] seconds before trying again...", RETRY_DELAY_IN_MS / 1000);
    // The interval timer keeps running during these 30 seconds, but its ticks send nothing. Once
    // the flag is down, 20 or more events go at the next Update, and fewer wait for the next tick,
    // up to 5 seconds later.
    Scheduler::After(TimeSpan::FromMilliseconds(RETRY_DELAY_IN_MS), [this] {
        sendingRequests = false;
    }).AddTo(lifetime);
}

std::string AzureEventDispatcher::CreateToken(const std::string& resourceUri, const std::string& keyName,
                                              const std::string& key)
{
    const std::string expiry = std::to_string(Clock::UtcNow().ToUnixSeconds() + TOKEN_SECONDS);
    const std::string resource = FormEncode(resourceUri);
    // What is signed is the encoded resource, a line feed and the expiry, and the same two strings
    // must appear in the token as `sr` and `se`, or the signature does not match.
    const std::string signature = Encoding::ToBase64(Encoding::HmacSha256(key, resource + "\n" + expiry));
    // Base64 may contain "+", "/" and "=", so the signature is encoded too. `keyName` goes in as
    // it is and must need no encoding.
    return Format("SharedAccessSignature sr={0}&sig={1}&se={2}&skn={3}", resource, FormEncode(signature),
                  expiry, keyName);
}

} // namespace Tovrik
