#pragma once

#include "runtime/Subject.h"

#include <cstdint>

namespace Tovrik {

/// The one way by which time enters the game: each frame's duration, in ticks of 100 ns.
class ITickObservable {
public:
    virtual ~ITickObservable() = default;

    virtual Observable<std::int64_t> Ticks() const = 0;

    /// Pushes time that passed outside any frame, at once. Throws std::overflow_error if it does not fit.
    virtual void AddSeconds(double seconds) = 0;
};

/// The tick stream that the engine's frames feed.
class HotTickObservable final : public ITickObservable {
public:
    HotTickObservable();

    Observable<std::int64_t> Ticks() const override { return hotStream; }
    void AddSeconds(double seconds) override;

    /// Ends the frames' feed; `AddSeconds` still works.
    void Dispose() { frames.Dispose(); }

private:
    Subject<std::int64_t> hotStream;
    Subscription frames;
};

} // namespace Tovrik
