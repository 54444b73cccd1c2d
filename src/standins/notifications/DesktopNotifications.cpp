/*
 * Keeps reminders in memory, mirrors them in a JSON file and displays those that fall due while
 * the game is out of focus. The constructor loads the reminders still ahead, follows the focus and
 * starts a check every second. Scheduling, cancelling and delivery each call Record after changing
 * the list, so that reminders outlast a restart.
 */
#include "standins/notifications/DesktopNotifications.h"

#include "core/logging/QelLogger.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Folders.h"
#include "runtime/Scheduler.h"

#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

constexpr const char* RECORD_FILE = "notifications.json";

} // namespace

DesktopNotifications::DesktopNotifications(const Observable<bool>& focusChanged, Display display)
    : display(std::move(display))
{
    Load();
    focusChanged.Subscribe([this](bool hasFocus) { focused = hasFocus; }).AddTo(lifetime);
    Scheduler::Interval(TimeSpan::FromSeconds(1)).Subscribe([this] { DeliverDue(); }).AddTo(lifetime);
}

void DesktopNotifications::Schedule(const LocalNotification& notification)
{
    // The id is the key, so scheduling the same id again replaces its reminder. The delay becomes
    // a fixed moment in UTC, which still holds when it is read back in a later run.
    pending[notification.Id] = {Clock::UtcNow() + notification.Delay, notification.Title,
                                notification.Message};
    Record();
}

void DesktopNotifications::Cancel(std::int32_t id)
{
    if (pending.erase(id) > 0)
        Record();
}

void DesktopNotifications::CancelAll()
{
    // The file is rewritten only if there was something to cancel.
    if (!std::exchange(pending, {}).empty())
        Record();
}

void DesktopNotifications::DeliverDue()
{
    // The time is read once for both passes. With two readings, a reminder could fall due in
    // between and be erased without having been displayed.
    const auto isDue = [now = Clock::UtcNow()](const auto& entry) { return entry.second.Due <= now; };
    for (const auto& entry : pending)
        if (!focused && isDue(entry))
            display(entry.second.Title, entry.second.Message);
    // Due reminders are dropped whether displayed or not: those that fall due while the game has
    // focus pass in silence.
    if (std::erase_if(pending, isDue) > 0)
        Record();
}

void DesktopNotifications::Load()
{
    const auto text = Files::Read(Folders::State() / RECORD_FILE);
    try {
        for (const auto& entry : nlohmann::json::parse(text.value_or("[]"))) {
            // A date that cannot be parsed leaves this empty, and an empty optional is never
            // greater than a time. Such entries are skipped, like those that fell due while the
            // game was not running.
            const auto due = DateTime::Parse(entry.at("Due").get<std::string>());
            if (due > Clock::UtcNow())
                pending[entry.at("Id").get<std::int32_t>()] = {*due, entry.at("Title"), entry.at("Message")};
        }
    } catch (const nlohmann::json::exception& error) {
        // Entries read before a faulty one stay in the list.
        QelLogger::GetLogger<DesktopNotifications>().Warning("Unable to read the reminders: {0}",
                                                             error.what());
    }
}

// This runs as the game saves and quits, which a full disk must not hold up.
void DesktopNotifications::Record() const
{
    Guarded([this] {
        nlohmann::json entries = nlohmann::json::array();
        for (const auto& [id, reminder] : pending)
            entries.push_back({{"Id", id},
                               {"Due", reminder.Due.ToString()},
                               {"Title", reminder.Title},
                               {"Message", reminder.Message}});
        const std::filesystem::path file = Folders::State() / RECORD_FILE;
        // The record is the game's own, made again at every change: a folder in its place is kept aside, and
        // where it cannot be kept, the reminders go on for as long as the game runs.
        try {
            // The status is that of the path itself, so a link that leads to a folder is not taken
            // for one.
            if (std::error_code error;
                std::filesystem::is_directory(std::filesystem::symlink_status(file, error)))
                Files::SetAside(file);
            Files::Write(file, entries.dump(2), Files::Flush::No);
        } catch (const std::filesystem::filesystem_error& error) {
            QelLogger::GetLogger<DesktopNotifications>().Warning("Unable to keep the reminders: {0}",
                                                                 error.what());
        }
    });
}

} // namespace Tovrik
