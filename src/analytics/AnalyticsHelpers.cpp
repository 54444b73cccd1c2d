/*
 * Reads game and universe models into the plain values that analytics events carry. Statistics the
 * game lacks are turned into a neutral result here, so callers need no null check.
 */
#include "analytics/AnalyticsHelpers.h"

#include "model/GameModel.h"
#include "model/UniverseModel.h"
#include "model/economy/ResourceOnHand.h"
#include "model/events/LteModel.h"
#include "model/progression/StatisticModel.h"
#include "platform/store/CatalogStoreItem.h"

namespace Tovrik {

double StatisticValue(const GameModel& game, const std::string& name)
{
    const auto statistic = game.Stats->ValueOr(name);
    return statistic ? statistic->Value() : 0;
}

Observable<double> StatisticValues(const GameModel& game, const std::string& name)
{
    // Never() gives WireMilestone a stream it can watch even when the statistic is absent.
    const auto statistic = game.Stats->ValueOr(name);
    return statistic ? Observable<double>(*statistic) : Observable<double>::Never();
}

int HardBalance(const GameModel& game)
{
    return Saturate<int>(game.Resources->At(Resources::GetByCurrency(CurrencyCodes::GOLD))->Value());
}

double SoftBalance(const GameModel& game, const std::string& resourceId)
{
    // Above the largest float the cap applies: a balance of 1e50 is reported as about 3.4e38.
    return std::min<double>(game.Resources->ById(resourceId)->Value(), std::numeric_limits<float>::max());
}

std::shared_ptr<LteProgressModel> RunningEventProgress(const UniverseModel& universe)
{
    // The first active entry decides the result, even if its id has no progress; later entries are
    // not looked at.
    for (const auto& lte : *universe.LteSchedule)
        if (lte->State.Value() == LteState::Active)
            return universe.ActiveGameModel->LteProgressCollection->TryGetValue(lte->Id);
    return nullptr;
}

std::string TutorialStepName(const TutorialEvent& event)
{
    switch (event.Status) {
    case TutorialEvent::EventStatus::Start: return "Start";
    case TutorialEvent::EventStatus::Disabled: return "Disabled";
    case TutorialEvent::EventStatus::Complete: return "Complete";
    default: return event.Description;
    }
}

} // namespace Tovrik
