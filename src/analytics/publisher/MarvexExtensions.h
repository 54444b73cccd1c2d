#pragma once

#include "analytics/AnalyticsHelpers.h"
#include "analytics/publisher/MarvexAnalyticService.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "platform/sdk/IFirebaseSdk.h"

/// An extension is a function that subscribes to one kind of game event, and sends at once what is already
/// due. When one event reaches several, they report in the order of wiring.
///
/// Names, field order and number types are the publisher's schema, oddities included: change none of them.
namespace Tovrik::MarvexExtensions {

using Service = MarvexAnalyticService;

void WireProgress(Service& service);
void WireEconomyTransactions(Service& service);
void WireAdsAndAirDrops(Service& service);

/// Sends a milestone, unless this game's saved flags say that it has gone out.
inline void SendMilestoneOnce(Service& service, const std::string& name)
{
    const std::string flag = name + "_sent";
    if (service.Model->Flags.ContainsKey(flag))
        return;
    service.Model->Flags.Set(flag, 1);
    service.Firebase->LogEvent(name);
}

/// A statistic that jumps over `target` never earns the milestone.
inline void WireMilestone(Service& service, const std::string& name, const char* statistic, double target)
{
    Watch(StatisticValues(*service.Model, statistic), service.Disposables,
          [&service, name, target](double value) {
              if (value == target)
                  SendMilestoneOnce(service, name);
          });
}

} // namespace Tovrik::MarvexExtensions
