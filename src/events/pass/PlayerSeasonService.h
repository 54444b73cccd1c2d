#pragma once

#include "runtime/Observable.h"

#include <memory>

namespace Tovrik {

class IDateTimeService;
class TimerService;
struct PlayerSeasonModel;
struct RankModel;

class IPlayerSeasonService {
public:
    virtual ~IPlayerSeasonService() = default;

    /// The rank is the evergreen game's, also during an event.
    virtual void Wire(std::shared_ptr<PlayerSeasonModel> model,
                      const Observable<std::shared_ptr<RankModel>>& rank, int unlockRank) = 0;
    virtual void DebugSetTimeRemaining(double seconds) = 0;
};

/// Runs the player's own clock of seasons by the server's time. A season counts from the moment at which the
/// end of the last is noticed, so an absence of any length advances it by one.
class PlayerSeasonService final : public IPlayerSeasonService {
public:
    PlayerSeasonService(std::shared_ptr<TimerService> timers, std::shared_ptr<IDateTimeService> dateTime);

    void Wire(std::shared_ptr<PlayerSeasonModel> model, const Observable<std::shared_ptr<RankModel>>& rank,
              int unlockRank) override;
    void DebugSetTimeRemaining(double seconds) override;
    void Dispose() { lifetime.Dispose(); }

private:
    void UnlockSeasons();
    void Tick();
    void BeginNextSeason(DateTime now);

    std::shared_ptr<TimerService> timers;
    std::shared_ptr<IDateTimeService> dateTime;
    std::shared_ptr<PlayerSeasonModel> season;
    Lifetime lifetime;
};

} // namespace Tovrik
