#include "events/pass/PlayerSeasonService.h"

#include "core/IDateTimeService.h"
#include "core/TimerService.h"
#include "model/events/SupremePass.h"
#include "model/progression/RankModel.h"

namespace Tovrik {

PlayerSeasonService::PlayerSeasonService(std::shared_ptr<TimerService> timers,
                                         std::shared_ptr<IDateTimeService> dateTime)
    : timers(std::move(timers)), dateTime(std::move(dateTime))
{}

void PlayerSeasonService::Wire(std::shared_ptr<PlayerSeasonModel> model,
                               const Observable<std::shared_ptr<RankModel>>& rank, int unlockRank)
{
    season = std::move(model);
    rank.First([unlockRank](const std::shared_ptr<RankModel>& reached) {
            return reached && reached->Rank >= unlockRank;
        })
        .Subscribe([this] { UnlockSeasons(); })
        .AddTo(lifetime);
}

void PlayerSeasonService::DebugSetTimeRemaining(double seconds)
{
    if (season)
        season->EndDate.Set(dateTime->UtcNow().AddSeconds(seconds));
}

void PlayerSeasonService::UnlockSeasons()
{
    const DateTime now = dateTime->UtcNow();
    if (season->CurrentSeason.Value() == PlayerSeasonModel::INVALID_SEASON)
        BeginNextSeason(now);
    // No season is longer than its length: an end further away was set by a clock that ran ahead and has
    // since been put right, and would keep the pass and the track for as long.
    const DateTime latestEnd = now.AddSeconds(PlayerSeasonModel::SEASON_LENGTH);
    if (season->EndDate.Value() > latestEnd)
        season->EndDate.Set(latestEnd);
    timers->GetTimer(TimerService::Timer::Standard).Subscribe([this] { Tick(); }).AddTo(lifetime);
}

void PlayerSeasonService::Tick()
{
    const DateTime now = dateTime->UtcNow();
    if (now >= season->EndDate.Value())
        BeginNextSeason(now);
    else
        season->TicksRemaining.Set((season->EndDate.Value() - now).Ticks());
}

// The number changes last, so that its observers see the new season whole.
void PlayerSeasonService::BeginNextSeason(DateTime now)
{
    season->EndDate.Set(now.AddSeconds(PlayerSeasonModel::SEASON_LENGTH));
    season->TicksRemaining.Set((season->EndDate.Value() - now).Ticks());
    season->CurrentSeason.Set(season->CurrentSeason.Value() + 1);
}

} // namespace Tovrik
