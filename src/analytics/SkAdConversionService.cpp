/*
 * Polls a list of conversion formulas against the player's statistics and publishes an event for
 * each whose criteria come out non-zero. Track starts the timer, CheckValues goes through the
 * list, and Report evaluates first the criteria and then the value. A saved flag per conversion id
 * keeps a reported one out of later lists, and the timer stops once the list is empty.
 */
#include "analytics/SkAdConversionService.h"

#include "core/logging/QelLogger.h"
#include "model/GameModel.h"
#include "model/analytics/AnalyticsEvents.h"
#include "model/progression/StatisticModel.h"
#include "runtime/MessageBroker.h"
#include "runtime/Scheduler.h"

#include <muParser.h>

namespace Tovrik {

SkAdConversionService::SkAdConversionService(std::shared_ptr<GameModel> gameModel)
    : gameModel(std::move(gameModel)), logger(QelLogger::GetLogger<SkAdConversionService>())
{}

void SkAdConversionService::Initialize(bool, const std::vector<SkAdConversionExpression>&)
{
    logger.Trace("Not on iOS, ignoring.");
    timer = {};
}

void SkAdConversionService::Track(const std::vector<SkAdConversionExpression>& conversions)
{
    expressions = conversions;
    std::erase_if(expressions, [this](const SkAdConversionExpression& conversion) {
        return gameModel->Flags.ContainsKey(EVENT_SENT_FLAG_PREFIX + conversion.Id);
    });
    // CHECK_FREQUENCY is the period in seconds: 5 gives a check each five seconds.
    timer = Scheduler::Interval(TimeSpan::FromSeconds(CHECK_FREQUENCY)).Subscribe([this] { CheckValues(); });
}

void SkAdConversionService::CheckValues()
{
    logger.Trace("Checking [{count}] expressions...", Named("count", expressions.size()));
    // The list is moved out and rebuilt with those still unmet: of three, with one met and one
    // that throws, a single one stays.
    for (const SkAdConversionExpression& conversion : std::exchange(expressions, {})) {
        // A formula that cannot be read is reported once, and dropped.
        Guarded([&] {
            if (!Report(conversion))
                expressions.push_back(conversion);
        });
    }
    if (expressions.empty()) {
        logger.Trace("No more expressions to track.");
        timer.Dispose();
    }
    logger.Trace("Done.");
}

bool SkAdConversionService::Report(const SkAdConversionExpression& conversion)
{
    const Named id("id", conversion.Id);
    logger.Trace("Checking [{id}]...", id);
    Parameters data;
    if (Evaluate(conversion.Criteria, data) == 0) {
        logger.Trace("Criteria for [{id}] NOT met, moving on.", id);
        return false;
    }
    logger.Debug("Criteria for [{id}] met, firing event.", id);
    // The event carries the values behind the final figure, not those that only the criteria used.
    data.clear();
    const double value = Evaluate(conversion.Expression, data);
    data["FinalValue"] = ToText(value);
    MessageBroker::Default()->Publish(SkAdConversionTrackerEvent{conversion.Id, data});
    // Set after publishing, so a throw on the way leaves the conversion unmarked for a later
    // Track.
    gameModel->Flags.Set(EVENT_SENT_FLAG_PREFIX + conversion.Id, 1);
    return true;
}

double SkAdConversionService::Evaluate(const std::string& formula, Parameters& used) const
{
    try {
        mu::Parser parser;
        parser.DefineNameChars("0123456789_.[]abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        parser.SetExpr(formula);
        // The parser keeps pointers to these values until Eval, and a map does not move its
        // entries as others are added.
        std::map<std::string, double> values;
        // The names are copied, since DefineVar changes the parser they come from.
        for (const auto& [token, address] : mu::varmap_type(parser.GetUsedVar())) {
            // [wins] is looked up as wins, but the parser must know the variable by its bracketed
            // form.
            const bool isBracketed = token.starts_with('[') && token.ends_with(']');
            const std::string name = isBracketed ? token.substr(1, token.size() - 2) : token;
            double& value = values[token] = EvaluateParameter(name);
            used[name] = ToText(value);
            parser.DefineVar(token, &value);
        }
        return parser.Eval();
    } catch (const mu::ParserError& error) {
        throw std::invalid_argument(Format("Unable to evaluate [{0}]: {1}", formula, error.GetMsg()));
    }
}

double SkAdConversionService::EvaluateParameter(const std::string& name) const
{
    const auto statistic = gameModel->Stats->ValueOr(name);
    if (!statistic) {
        logger.Warning("Unable to find statistic [{name}], defaulting to 0.", Named("name", name));
        return 0;
    }
    logger.Trace("  [{name}]=[{value}]", Named("name", name), Named("value", statistic->Value()));
    return statistic->Value();
}

} // namespace Tovrik
