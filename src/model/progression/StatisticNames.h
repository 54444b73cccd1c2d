#pragma once

/// The names of the statistics that the game keeps. They are stored in saves, and conditions and segments
/// spell them. Those with a placeholder exist once for each resource or generator.
namespace Tovrik::StatisticNames {

inline constexpr const char* TIME_PLAYED_TOTAL = "Game.TimePlayed.Total";
inline constexpr const char* TIME_PLAYED_ACTIVE = "Game.TimePlayed.Active";
inline constexpr const char* UNIVERSE_TIME_PLAYED_ACTIVE = "Universe.TimePlayed.Active";
inline constexpr const char* SESSIONS = "Game.Sessions.Total";
inline constexpr const char* CONSECUTIVE_DAYS = "Game.Sessions.ConsecutiveDays";
inline constexpr const char* FIRST_PLAY_DATA_VERSION = "FirstPlay.DataVersion";

inline constexpr const char* RESOURCE_EARNED = "Generator.{0}.Earned.Total";
inline constexpr const char* RESOURCE_GENERATED = "Resource.{0}.Generated.Total";
inline constexpr const char* GENERATOR_YIELD = "Generator.{0}.Complete.Total";
inline constexpr const char* GENERATOR_COMPLETIONS = "Generator.{0}.Complete.Count";

inline constexpr const char* GOLD_PURCHASED = "Store.Gold.Purchased";
inline constexpr const char* SCIENCE_PURCHASED = "Store.Science.Purchased";
inline constexpr const char* BUNDLES_PURCHASED = "Store.Bundle.Purchased";
inline constexpr const char* REAL_MONEY_SPENT = "Store.RealMoney.Spent";
inline constexpr const char* LAST_SPEND_DATE = "Store.LastSpend.Date";

inline constexpr const char* PROPAGANDA_STARTED = "Propaganda.Started.Total";
inline constexpr const char* PROPAGANDA_FAILED = "Propaganda.Failed.Total";
inline constexpr const char* PROPAGANDA_SUCCESS = "Propaganda.Success.Total";

inline constexpr const char* MISSIONS_UNLOCKED = "Mission.Unlocked.Total";
inline constexpr const char* MISSIONS_CLAIMED = "Mission.Claimed.Total";
inline constexpr const char* LAST_PRESTIGE_DATE = "Prestige.Last.Date";
inline constexpr const char* CURRENT_RANK = "CurrentRank";
inline constexpr const char* RANK_MISSIONS_UNLOCKED = "CurrentRank.Missions.Unlocked";
inline constexpr const char* RANK_MISSIONS_CLAIMED = "CurrentRank.Missions.Claimed";

inline constexpr const char* LTES_PLAYED = "Ltes.Played.Total";
inline constexpr const char* REFERRALS_CREATED = "Referrals.Created.Total";

} // namespace Tovrik::StatisticNames
