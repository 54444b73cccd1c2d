#pragma once

#include "model/guidance/GuidanceEvents.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {

class GameModel;
class UniverseModel;
struct LteProgressModel;
struct ResourceModel;

/// Subscribes a reporter to `stream`. What it throws is logged, and never reaches the game code that
/// caused the value.
template <class T, class Handler>
void Watch(const Observable<T>& stream, Lifetime& lifetime, Handler handler)
{
    stream.Subscribe([handler](const T& value) { Guarded([&] { handler(value); }); }).AddTo(lifetime);
}

/// The same for an event of the plain broker.
template <class Event, class Handler>
void Listen(Lifetime& lifetime, Handler handler)
{
    Watch(MessageBroker::Default()->Receive<Event>(), lifetime, std::move(handler));
}

/// The items' texts, with commas between them.
template <class Range, class TextOf = std::identity>
std::string CommaList(const Range& items, TextOf textOf = {})
{
    std::string list;
    bool isFirst = true;
    for (const auto& item : items)
        list += (std::exchange(isFirst, false) ? "" : ",") + std::string(std::invoke(textOf, item));
    return list;
}

/// 0 when the game has no such statistic.
double StatisticValue(const GameModel& game, const std::string& name);
/// Its value now and each later one; silent when the game has no such statistic.
Observable<double> StatisticValues(const GameModel& game, const std::string& name);

/// The amounts on hand as the schemas take them: an integer, and at most the largest `float`.
int HardBalance(const GameModel& game);
double SoftBalance(const GameModel& game, const std::string& resourceId);

/// The player's progress in the first event of the schedule that is running, if there is any.
std::shared_ptr<LteProgressModel> RunningEventProgress(const UniverseModel& universe);

/// "Start", "Disabled" or "Complete"; for a checkpoint, its name.
std::string TutorialStepName(const TutorialEvent& event);

} // namespace Tovrik
