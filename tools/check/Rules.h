#pragma once

#include "check/Balance.h"
#include "data/ScheduleDocument.h"

namespace Tovrik::Content {

// The rules that the game takes for granted and its loader does not enforce.

/// Resources, industries, generators and trades.
void CheckEconomy(const Balance& balance, const Balances& all);
/// Ranks and missions.
void CheckProgression(const Balance& balance);
/// Researchers, capsules and deals.
void CheckCards(const Balance& balance);
/// Boosts, ads, items, offers and the pass.
void CheckStore(const Balance& balance, const std::set<std::string>& abGroups);
/// Air drops, promotions, campaigns and other titles.
void CheckExtras(const Balance& balance);
/// Operations, gifts and reward tracks.
void CheckOperations(const Balance& town);
void CheckSchedule(const Row& file, const LteScheduleJsonData& schedule, const Balance& town,
                   const Balances& all);

} // namespace Tovrik::Content
