/*
 * Answers analytics calls on the machine itself: questions about the device from local values,
 * events and crash reports as lines of JSON appended to files. Events wait in a bounded queue
 * first. MilestoneJournal flushes its queue whenever collection is on, ProductEventJournal in
 * Upload, which its destructor also calls. Product events are dropped until StartSDK has set a
 * user id.
 */
#include "standins/analytics/LocalAnalytics.h"

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/DeviceInfo.h"
#include "engine/Encoding.h"

#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t MAX_WAITING = 500;

// Bounds the memory used while nothing is flushed: the oldest line makes room for the newest, so
// the 501st pushes out the first.
void Hold(std::deque<std::string>& lines, std::string line)
{
    if (lines.size() == MAX_WAITING)
        lines.pop_front();
    lines.push_back(std::move(line));
}

void Flush(std::deque<std::string>& lines, const JsonLinesFile& file)
{
    // The queue is emptied before the first append, so a later flush cannot write these lines
    // again.
    for (const std::string& line : std::exchange(lines, {}))
        file.Append(line);
}

Json EventRecord(DateTime time, const std::string& name, const AnalyticsFields& fields)
{
    // The fields are parsed back from their text so that they nest as JSON; added as a string,
    // they would be quoted and escaped.
    return {{"time", time.ToString()}, {"event", name}, {"fields", Json::parse(fields.ToJson())}};
}

} // namespace

std::string DesktopAnalyticsPlugin::Call(std::string_view method)
{
    if (method == "getClientOsVersion")
        return DeviceInfo::OperatingSystem();
    if (method == "getCountryCode")
        return DeviceInfo::CountryCode();
    if (method == "getDataConnectionType")
        return Device::IsNetworkReachable() ? "online" : "offline";
    if (method == "getDevClientVersion")
        return Application::Version();
    if (method == "getPkgSrc")
        return "desktop";
    if (method == "getGoogleAdId")
        return "00000000-0000-0000-0000-000000000000";
    throw std::invalid_argument(Format("The plug-in has no method [{0}].", method));
}

Observable<std::string> MilestoneJournal::CheckAndFixDependencies()
{
    return Observable<std::string>::Return(AVAILABLE);
}

void MilestoneJournal::SetAnalyticsCollectionEnabled(bool enabled)
{
    isCollecting = enabled;
    if (isCollecting)
        Flush(waiting, milestones);
}

void MilestoneJournal::LogEvent(const std::string& name, const AnalyticsFields& parameters)
{
    Hold(waiting, EventRecord(Clock::UtcNow(), name, parameters).dump());
    if (isCollecting)
        Flush(waiting, milestones);
}

void MilestoneJournal::LogBreadcrumb(const std::string& message)
{
    Hold(breadcrumbs, message);
}

void MilestoneJournal::LogException(const std::exception& exception)
{
    // Taking the breadcrumbs empties their queue, so a report carries only those left since the
    // report before it. Reports are written whether or not collection is on.
    const Json report = {{"time", Clock::UtcNow().ToString()},
                         {"user", userId},
                         {"breadcrumbs", std::exchange(breadcrumbs, {})},
                         {"error", exception.what()}};
    // An error's text may quote a damaged document.
    crashReports.Append(report.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void ProductEventJournal::StartSDK(const std::optional<std::string>& id)
{
    // A user id is also the mark of having started, so a missing one is replaced by a new GUID.
    userId = id ? *id : Encoding::NewGuid();
}

void ProductEventJournal::RecordEvent(const std::string& name, const AnalyticsFields& fields)
{
    if (!userId)
        return;
    Json record = EventRecord(timestamp ? timestamp() : Clock::UtcNow(), name, fields);
    record.update({{"user", *userId}, {"crossGameUser", CrossGameUserID}, {"version", ClientVersion}});
    Hold(waiting, record.dump());
}

void ProductEventJournal::Upload()
{
    Flush(waiting, file);
}

std::string ProductEventJournal::CountryCode() const
{
    return DeviceInfo::CountryCode();
}

} // namespace Tovrik
