/*
 * Picks the one event that this game watches and runs its clock from upcoming through active to
 * expired. WireData must come first, as it brings the schedule that the selection reads. From then
 * on the ticks go through CountDown, which lowers the remaining time and changes the state when it
 * runs out. In the evergreen game that leads to a new selection, while an event game stays with
 * its own event.
 */
#include "events/LteStateService.h"

#include "core/IDateTimeService.h"
#include "core/ITickObservable.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/events/LiveEvents.h"
#include "model/progression/RankModel.h"
#include "runtime/MessageBroker.h"

#include <algorithm>

namespace Tovrik {

LteStateService::LteStateService(std::shared_ptr<IDateTimeService> dateTimeService,
                                 std::shared_ptr<GameModel> gameModel,
                                 std::shared_ptr<BalanceModel> balanceModel,
                                 std::shared_ptr<ITickObservable> tickObservable,
                                 std::shared_ptr<LteModel> activeLte)
    : dateTimeService(std::move(dateTimeService)), gameModel(std::move(gameModel)),
      balanceModel(std::move(balanceModel)), tickObservable(std::move(tickObservable)),
      activeLte(std::move(activeLte))
{}

void LteStateService::WireData(std::shared_ptr<LteCollection> schedule)
{
    lteCollection = std::move(schedule);
    SelectMonitoredLte();
    // With LteRankUnlock at 5, rank 4 writes 0 and rank 5 writes 1. A rank that falls below the
    // limit clears the flag again.
    rankWatch = gameModel->Rank.Subscribe([this](const std::shared_ptr<RankModel>& rank) {
        gameModel->Flags.Set(LTE_ENABLED_FLAG, rank->Rank >= balanceModel->MiscBalance.LteRankUnlock ? 1 : 0);
    });
}

// A boundary belongs to the later state: at exactly StartTime the event is active, at exactly
// EndTime it is expired. An event from 10:00 to 12:00 has one hour remaining both at 9:00 and at
// 11:00.
void LteStateService::SetupLteModel(LteModel& lte)
{
    const DateTime now = dateTimeService->UtcNow();
    if (lte.StartTime > now) {
        lte.State.Set(LteState::Upcoming);
        lte.TicksRemaining.Set((lte.StartTime - now).Ticks());
    } else if (lte.EndTime > now) {
        lte.State.Set(LteState::Active);
        lte.TicksRemaining.Set((lte.EndTime - now).Ticks());
    } else {
        lte.State.Set(LteState::Expired);
        lte.TicksRemaining.Set(0);
    }
}

void LteStateService::Dispose()
{
    countdown.Dispose();
    rankWatch.Dispose();
}

bool LteStateService::IsEventGame() const
{
    return gameModel->BalanceType == BalanceType::Lte;
}

void LteStateService::SelectMonitoredLte()
{
    // The old countdown has to go first, also when no event or an expired one is found, or it
    // would go on lowering the time of the event it captured.
    countdown.Dispose();
    const std::shared_ptr<LteModel> lte =
        IsEventGame() ? FindOwnEvent() : lteCollection->GetActiveOrNextLte(dateTimeService->UtcNow());
    if (lte) {
        SetupLteModel(*lte);
        if (lte->State.Value() == LteState::Expired)
            MessageBroker::Default()->Publish(LteExpiredEvent{lte});
        else
            countdown =
                tickObservable->Ticks().Subscribe([this, lte](std::int64_t ticks) { CountDown(lte, ticks); });
    }
    // Set last, so that an observer finds the state and the time already filled in. The value is
    // null when the schedule yields no event.
    monitoredLte.Set(lte);
}

std::shared_ptr<LteModel> LteStateService::FindOwnEvent()
{
    if (auto scheduled = lteCollection->TryGetValue(gameModel->LteId))
        return scheduled;
    // An event that was taken off the schedule is over, which sends the player back to the evergreen game.
    activeLte->StartTime = activeLte->EndTime = std::min(activeLte->StartTime, dateTimeService->UtcNow());
    return activeLte;
}

void LteStateService::CountDown(const std::shared_ptr<LteModel>& lte, std::int64_t ticks)
{
    if (const std::int64_t left = lte->TicksRemaining.Value() - ticks; left > 0)
        return lte->TicksRemaining.Set(left);

    // Read before the state changes on the next line, or an event that has just become active
    // would count as ended.
    const bool ends = lte->State.Value() != LteState::Upcoming;
    lte->State.Set(ends ? LteState::Expired : LteState::Active);
    if (ends)
        MessageBroker::Default()->Publish(LteExpiredEvent{lte});

    if (!IsEventGame()) {
        SelectMonitoredLte();
    } else if (ends) {
        lte->TicksRemaining.Set(0);
        countdown.Dispose();
    } else {
        // The event has just begun, and the same subscription now counts down to its end. Reading
        // the time again also absorbs what the last tick overshot.
        lte->TicksRemaining.Set((lte->EndTime - dateTimeService->UtcNow()).Ticks());
    }
}

} // namespace Tovrik
