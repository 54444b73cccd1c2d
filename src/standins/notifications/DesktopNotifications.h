#pragma once

#include "engine/DesktopNotice.h"
#include "platform/sdk/ILocalNotifications.h"
#include "runtime/Observable.h"

#include <functional>
#include <map>

namespace Tovrik {

/// Stands in for the device's reminders. What is pending is recorded in `notifications.json` of the state
/// folder. One that falls due while the game runs without the focus goes to the desktop; any other lapses.
class DesktopNotifications final : public ILocalNotifications {
public:
    struct Reminder {
        DateTime Due;
        std::string Title;
        std::string Message;
    };
    using Display = std::function<void(const std::string& title, const std::string& message)>;

    explicit DesktopNotifications(const Observable<bool>& focusChanged, Display display = ShowDesktopNotice);

    void Schedule(const LocalNotification& notification) override;
    void Cancel(std::int32_t id) override;
    void CancelAll() override;

    const std::map<std::int32_t, Reminder>& Pending() const { return pending; }

private:
    void DeliverDue();
    void Load();
    void Record() const;

    Display display;
    std::map<std::int32_t, Reminder> pending;
    bool focused = true;
    Lifetime lifetime;
};

} // namespace Tovrik
