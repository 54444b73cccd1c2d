#pragma once

#include "model/analytics/SkAdConversionExpression.h"
#include "runtime/Subscription.h"

#include <map>
#include <vector>

namespace Tovrik {

class GameModel;
class QelLogger;

/// Reports a conversion when a formula over the player's statistics first holds. Only iOS takes such
/// reports, so on this platform `Initialize` starts nothing.
class SkAdConversionService {
public:
    static constexpr float CHECK_FREQUENCY = 5;
    static constexpr const char* EVENT_SENT_FLAG_PREFIX = "SkAdTracked_";

    explicit SkAdConversionService(std::shared_ptr<GameModel> gameModel);

    void Initialize(bool isEvergreen, const std::vector<SkAdConversionExpression>& conversions);
    /// Checks those that this game has not reported yet, until none is left. A formula names a statistic as
    /// it is, or in square brackets.
    void Track(const std::vector<SkAdConversionExpression>& conversions);
    void Dispose() { timer.Dispose(); }

private:
    using Parameters = std::map<std::string, std::string>;

    void CheckValues();
    bool Report(const SkAdConversionExpression& conversion);
    double Evaluate(const std::string& formula, Parameters& used) const;
    double EvaluateParameter(const std::string& name) const;

    std::shared_ptr<GameModel> gameModel;
    QelLogger& logger;
    std::vector<SkAdConversionExpression> expressions;
    Subscription timer;
};

} // namespace Tovrik
