/*
 * Gathers entries in memory and posts them in batches on a timer. The constructor books the first
 * pass; a pass that finds entries turns the whole queue into one request and cancels the timer,
 * which the response books again, so uploads do not overlap. Failures are reported through the
 * registry's own logger.
 */
#include "core/logging/LogglyLogPublisher.h"

#include "core/logging/QelLogger.h"
#include "engine/Encoding.h"
#include "engine/Http.h"
#include "engine/TextCase.h"
#include "runtime/Scheduler.h"

#include <fmt/format.h>

namespace Tovrik {
namespace {

constexpr std::string_view BULK_PATH = "/bulk/";

std::string CleanTags(const std::vector<std::string>& tags)
{
    // The list has no capitals, so the text is lowered before it is filtered: {"App+1", "Beta"}
    // becomes "app1,beta".
    constexpr std::string_view ALLOWED = "abcdefghijklmnopqrstuvwxyz0123456789_, -.";
    std::string text = ToLower(fmt::format("{}", fmt::join(tags, ",")));
    std::erase_if(text, [&](char c) { return ALLOWED.find(c) == std::string_view::npos; });
    return text;
}

} // namespace

// The address reads the member `apiToken`, since `token` has been moved from by then; this needs
// `apiToken` to stay declared before `uri`.
LogglyLogPublisher::LogglyLogPublisher(std::string_view baseAddress, std::string token,
                                       const std::vector<std::string>& tags, LogLevel minimumLevel)
    : apiToken(std::move(token)), uri(fmt::format("{}{}{}/tag/{}", baseAddress, BULK_PATH,
                                                  Encoding::PercentEncode(apiToken), CleanTags(tags))),
      minimumLevel(minimumLevel)
{
    Pause();
}

void LogglyLogPublisher::Publish(const LogEntry& log)
{
    if (log.LogLevel >= minimumLevel && !disposed)
        queuedLogEntries.push_back(log);
}

void LogglyLogPublisher::Dispose()
{
    disposed = true;
    pause.Dispose();
    upload.Dispose();
    queuedLogEntries.clear();
}

LogglyLogPublisher& LogglyLogPublisher::MaskIpAddress(bool isMasked)
{
    maskIpAddress = isMasked;
    return *this;
}

void LogglyLogPublisher::Pause()
{
    pause = Scheduler::After(TimeSpan::FromMilliseconds(LOG_FREQUENCY), [this] { ProcessQueue(); });
}

void LogglyLogPublisher::ProcessQueue()
{
    // The next pass is booked first, so that an exception in this one does not end the loop.
    Pause();
    if (queuedLogEntries.empty())
        return;

    HttpRequest request{.Method = "POST", .Url = uri, .Headers = {{"Content-Type", "application/json"}}};
    if (maskIpAddress)
        request.Headers.emplace_back("X-Forwarded-For", "0.0.0.0");
    // The queue is emptied before sending, so entries published during the upload wait for the
    // next batch.
    for (const LogEntry& entry : std::exchange(queuedLogEntries, {}))
        request.Body += entry.GetJsonString() + '\n';

    upload = Http::Send(request, [this](const HttpResponse& response) {
        Pause();
        if (!response.Succeeded())
            ReportFailure(response);
    });
    // Reached once the request is under way; the response books the next pass instead.
    pause.Dispose();
}

void LogglyLogPublisher::ReportFailure(const HttpResponse& response) const
{
    // The address holds the token, and an error may quote it in any encoding.
    const auto withoutAddress = [&](const std::string& text) {
        // The token follows this path in the address, so the path alone betrays a quoted address.
        for (const std::string& secret :
             {std::string(BULK_PATH), apiToken, Encoding::PercentEncode(apiToken)}) {
            // An empty string is found in any text and would withhold them all.
            if (!secret.empty() && text.find(secret) != std::string::npos)
                return fmt::format("status {}, text withheld", response.Code);
        }
        return text;
    };
    // A warning lies below a minimum level of Error, so Publish then drops it instead of queueing
    // a report about its own upload.
    QelLogger::GetLogger<LogglyLogPublisher>().Warning(
        "Error uploading to loggly: [{requestError}] - [{logglyError}]",
        Named("requestError", withoutAddress(response.Error)),
        Named("logglyError", withoutAddress(response.Body)));
}

} // namespace Tovrik
