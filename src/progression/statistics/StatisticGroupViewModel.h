#pragma once

#include "model/Translate.h"
#include "model/progression/StatisticModel.h"

namespace Tovrik {

class GameModel;

/// The base of a titled group of statistics for display.
class StatisticGroupViewModel {
public:
    struct GroupInfo {
        std::string Title;
        const StatisticMap& Statistics;
    };

    virtual ~StatisticGroupViewModel() = default;

    /// The text key of the title.
    virtual std::string GroupId() const = 0;
    virtual bool IsLifetime() const = 0;
    /// Fills `StatMap`.
    virtual void WireData(const GameModel& game) = 0;

    GroupInfo GetGroupInfo() const { return {Translate(GroupId()), StatMap}; }

protected:
    StatisticMap StatMap;
};

} // namespace Tovrik
