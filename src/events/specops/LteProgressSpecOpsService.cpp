/*
 * Keeps the chain of operations in the game model in step with the monitored event and with
 * claims. Once operations are unlocked, Start subscribes to both, and each signal then ends in one
 * of three ways: the held operation stays, the one at the chain's index is offered, or the chain
 * starts over. Because the id, index and operation live in the game model, a restored chain goes
 * on from where it was. Replacing the held operation goes through Offer, which also ends the old
 * monitor.
 */
#include "events/specops/LteProgressSpecOpsService.h"

#include "events/ILteStateService.h"
#include "events/specops/ISpecOpsService.h"
#include "model/GameModel.h"
#include "model/events/LiveEvents.h"
#include "model/progression/RankModel.h"
#include "progression/IConditionService.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {

LteProgressSpecOpsService::LteProgressSpecOpsService(std::shared_ptr<GameModel> gameModel,
                                                     std::shared_ptr<ISpecOpsService> specOps,
                                                     std::shared_ptr<ILteStateService> eventClock,
                                                     std::shared_ptr<IConditionService> conditions,
                                                     std::shared_ptr<IBuildLteProgressSpecOpsHandler> build)
    : gameModel(std::move(gameModel)), specOps(std::move(specOps)), eventClock(std::move(eventClock)),
      conditions(std::move(conditions)), build(std::move(build)),
      chain(*this->gameModel->SpecOpsLteProgressModel)
{
    // First lets one match through, so a later return to Unlocked cannot run Start again and
    // double its subscriptions.
    this->specOps->SpecOpsState()
        .First([](SpecOpsState state) { return state == SpecOpsState::Unlocked; })
        .Subscribe([this] { Start(); })
        .AddTo(lifetime);
}

void LteProgressSpecOpsService::Dispose()
{
    lifetime.Dispose();
    waitForActive.Dispose();
    // The monitor belongs to the operation, which the game model holds and which can outlive this
    // service, so ending the lifetime alone would leave it running.
    if (const SpecOpsModelPtr& held = chain.SpecOpsModel.Value())
        held->ConditionMonitor.Dispose();
}

void LteProgressSpecOpsService::Start()
{
    eventClock->MonitoredLte()
        .Subscribe([this](const std::shared_ptr<LteModel>& lte) { OnMonitoredLteChanged(lte); })
        .AddTo(lifetime);
    MessageBroker::Default()
        ->Receive<SpecOpsEvent>()
        .Where([this](const SpecOpsEvent& event) {
            // Claims of ordinary operations arrive here too; comparing pointers picks out the
            // chain's own.
            return event.EventType == SpecOpsEvent::EEventType::Claimed &&
                   event.SpecOpsModel == chain.SpecOpsModel.Value();
        })
        .Subscribe([this] { OnClaimed(); })
        .AddTo(lifetime);
}

void LteProgressSpecOpsService::OnMonitoredLteChanged(const std::shared_ptr<LteModel>& lte)
{
    const SpecOpsModelPtr held = chain.SpecOpsModel.Value();
    // Id and index stay untouched here, so a chain at index 3 resumes there if the same event
    // comes back.
    if (!lte && !held)
        return;

    const bool sameEvent = lte && lte->Id == chain.LteId;
    // CheckCondition also keeps an operation whose condition is met but which is not marked
    // completed yet.
    if (held &&
        (sameEvent || held->Completed.Value() || conditions->CheckCondition(held->CompletionConditionModel)))
        specOps->WireSpecOpsConditionMonitor(held);
    else if (sameEvent)
        OfferCurrent(*lte);
    else
        StartOver(lte);
}

void LteProgressSpecOpsService::OnClaimed()
{
    const std::shared_ptr<LteModel> lte = eventClock->MonitoredLte().Value();
    // A claim made after its event has ended or changed does not advance the index; the chain
    // starts over with whatever event is monitored now.
    if (lte && lte->Id == chain.LteId && lte->State.Value() == LteState::Active) {
        ++chain.Index;
        OfferCurrent(*lte);
    } else {
        StartOver(lte);
    }
}

void LteProgressSpecOpsService::StartOver(const std::shared_ptr<LteModel>& lte)
{
    chain.Index = 0;
    chain.LteId.clear();
    Offer(nullptr);
    // A wait left from an earlier event would otherwise offer that event's operation later.
    waitForActive.Dispose();
    if (!lte)
        return;
    waitForActive =
        lte->State.First([](LteState state) { return state == LteState::Active; }).Subscribe([this, lte] {
            chain.LteId = lte->Id;
            OfferCurrent(*lte);
        });
}

void LteProgressSpecOpsService::OfferCurrent(const LteModel& lte)
{
    // With two ids, index 2 offers nothing. A negative index becomes huge in the cast and also
    // counts as past the end.
    const auto index = static_cast<std::size_t>(chain.Index);
    Offer(index < lte.SpecOpsIds.size()
              ? build->Handle({lte.SpecOpsIds[index], gameModel->Rank.Value()->Rank})
              : nullptr);
}

void LteProgressSpecOpsService::Offer(const SpecOpsModelPtr& operation)
{
    if (const SpecOpsModelPtr& previous = chain.SpecOpsModel.Value())
        previous->ConditionMonitor.Dispose();
    // The chain holds the operation before its monitor is wired, so whatever the wiring sets off
    // finds it in place.
    chain.SpecOpsModel.Set(operation);
    if (operation)
        specOps->WireSpecOpsConditionMonitor(operation);
}

} // namespace Tovrik
