#pragma once

#include "engine/Color.h"
#include "runtime/Time.h"

#include <string>
#include <vector>

namespace Tovrik {

/// A message that the device shows once, after a delay. It may come somewhat late.
struct LocalNotification {
    std::int32_t Id = 0;
    TimeSpan Delay;
    std::string Title;
    std::string Message;
    std::string Ticker;
    bool Sound = false;
    /// Empty for no vibration.
    std::vector<int> VibrationMs;
    bool Light = false;
    Color LightColor;
    int LightOnMs = 0;
    int LightOffMs = 0;
    std::string SmallIcon;
    Color SmallIconColor;
    std::string LargeIcon;
    std::string GroupName;
    /// {0} is the number of notifications in the group.
    std::string GroupSummary;
};

/// The device's reminders, which outlast a reboot of the game.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    /// Takes the place of a pending one with the same id.
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(std::int32_t id) = 0;
    virtual void CancelAll() = 0;
};

} // namespace Tovrik
