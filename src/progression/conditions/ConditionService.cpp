/*
 * Looks up the kind of a condition in a map and turns its stream of values into monitors that
 * signal once, or into immediate answers. The map is filled in the constructor and only read
 * afterwards. Single conditions and lists share the same lookup, and the checks simply subscribe
 * to a monitor and see what it delivers before `Subscribe` returns.
 */
#include "progression/conditions/ConditionService.h"

#include "engine/EngineLog.h"
#include "runtime/Combine.h"
#include "runtime/Format.h"

#include <algorithm>

namespace Tovrik {
namespace {

/// One of the two streams of the condition's kind. What cannot be watched counts as met, so that a slip in
/// the data never locks the player out.
template <class T>
Observable<T> StreamOf(const ConditionMap& kinds, const std::shared_ptr<ConditionModel>& condition,
                       Observable<T> (ICondition::*build)(const ConditionModel&) const, T met)
{
    if (!condition)
        return Observable<T>::Return(met);
    // The catch covers the lookup and the building of the stream, not errors that the stream
    // raises later. The `std::logic_error` of a kind without progress passes through to the
    // caller.
    try {
        const auto kind = kinds.find(condition->ConditionType);
        if (kind == kinds.end())
            throw KeyNotFoundError("Unknown kind of condition");
        return (*kind->second.*build)(*condition);
    } catch (const KeyNotFoundError&) {
        EngineLog::Error(Format("Unsupported condition [{0}], ask your programmer to add it in.",
                                EnumName(condition->ConditionType)));
        return Observable<T>::Return(met);
    }
}

Observable<Unit> FirstTrueOr(const Observable<bool>& holds, const Observable<Unit>& otherwise)
{
    // False values are dropped, so `otherwise` gets its turn only if `holds` ends without a true.
    // The values false, false, true signal at the third; false and then the end gives whatever
    // `otherwise` does.
    return holds.Where([](bool value) { return value; }).AsUnit().Concat(otherwise).First();
}

Observable<Unit> FirstTrueOrEnd(const Observable<bool>& holds)
{
    return FirstTrueOr(holds, Observable<Unit>::Return({}));
}

bool SignalsAtOnce(const Observable<Unit>& monitor)
{
    bool signalled = false;
    // Only a signal sent during `Subscribe` counts. Disposing at once also keeps the lambda from
    // outliving the local it refers to.
    monitor.Subscribe([&] { signalled = true; }).Dispose();
    return signalled;
}

} // namespace

ConditionService::ConditionService(std::shared_ptr<GameModel> gameModel,
                                   std::shared_ptr<INavigationService> navigationService)
{
    AddStateConditions(conditionMap, gameModel);
    AddCounterConditions(conditionMap, gameModel);
    AddScreenConditions(conditionMap, navigationService);
}

Observable<Unit> ConditionService::MonitorCondition(const std::shared_ptr<ConditionModel>& condition)
{
    return FirstTrueOrEnd(MonitorConditionInternal(condition));
}

Observable<Unit> ConditionService::MonitorConditions(const ConditionList& conditions)
{
    if (conditions.empty())
        return Observable<Unit>::Return({});
    std::vector<Observable<Unit>> monitors;
    for (const auto& condition : conditions)
        monitors.push_back(MonitorCondition(condition));
    // Each monitor keeps its own signal, so a condition that held earlier still counts after it
    // has turned false.
    return WhenAll(monitors);
}

Observable<Unit> ConditionService::MonitorConditionsOr(const ConditionList& conditions)
{
    // Merging no streams ends at once, which `FirstTrueOrEnd` turns into the signal for an empty
    // list.
    return FirstTrueOrEnd(Merge(BooleanStreams(conditions)));
}

Observable<Unit> ConditionService::MonitorConditionsSimultaneous(const ConditionList& conditions)
{
    if (conditions.empty())
        return Observable<Unit>::Return({});
    // Nothing is compared until each stream has given a value, so a silent kind holds the result
    // back. A stream that has ended keeps its last value in the comparison.
    const auto allHold =
        CombineLatest(BooleanStreams(conditions)).Select([](const std::vector<bool>& latest) {
            return std::find(latest.begin(), latest.end(), false) == latest.end();
        });
    const std::runtime_error never("The conditions ended without ever holding together.");
    return FirstTrueOr(allHold, Observable<Unit>::Throw(std::make_exception_ptr(never)));
}

Observable<float> ConditionService::MonitorConditionProgress(const std::shared_ptr<ConditionModel>& condition)
{
    return StreamOf(conditionMap, condition, &ICondition::ProgressStream, 1.0f);
}

bool ConditionService::CheckCondition(const std::shared_ptr<ConditionModel>& condition)
{
    return SignalsAtOnce(MonitorCondition(condition));
}

bool ConditionService::CheckConditions(const ConditionList& conditions)
{
    return SignalsAtOnce(MonitorConditions(conditions));
}

float ConditionService::CheckConditionProgress(const std::shared_ptr<ConditionModel>& condition)
{
    // Stays 0 if nothing arrives at once. A counting kind starts from its initial progress: 2
    // towards a threshold of 5 gives 0.4.
    float latest = 0;
    MonitorConditionProgress(condition).Subscribe([&](float progress) { latest = progress; }).Dispose();
    return latest;
}

Observable<bool>
ConditionService::MonitorConditionInternal(const std::shared_ptr<ConditionModel>& condition) const
{
    return StreamOf(conditionMap, condition, &ICondition::BooleanStream, true);
}

std::vector<Observable<bool>> ConditionService::BooleanStreams(const ConditionList& conditions) const
{
    std::vector<Observable<bool>> streams;
    for (const auto& condition : conditions)
        streams.push_back(MonitorConditionInternal(condition));
    return streams;
}

} // namespace Tovrik
