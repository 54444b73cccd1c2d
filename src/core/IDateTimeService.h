#pragma once

#include "runtime/Time.h"

#include <exception>
#include <functional>

namespace Tovrik {

/// The time that the game's rules go by: the backend's, which a player cannot move.
class IDateTimeService {
public:
    virtual ~IDateTimeService() = default;

    virtual DateTime UtcNow() const = 0;

    /// Begins to follow the backend's time. `onComplete` runs once that is known, at once if it already is.
    virtual void Start(std::function<void()> onComplete = {}) = 0;

    virtual void SetNow(DateTime time) = 0;
};

/// What the clock needs of the backend client.
class IServerTimeSource {
public:
    virtual ~IServerTimeSource() = default;

    virtual void RequestServerTime(std::function<void(DateTime)> onTime,
                                   std::function<void(const std::exception&)> onError) = 0;
};

} // namespace Tovrik
