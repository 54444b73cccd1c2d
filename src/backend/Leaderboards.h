#pragma once

#include "backend/Call.h"

/// The server functions of the event leaderboards; each returns a text that holds JSON. A leaderboard
/// opens, and its simulated rivals start scoring, when a player first asks about it. Of equal scores
/// the one reached first ranks higher, and a rival's above a player's.
namespace Tovrik::Backend::Leaderboards {

/// Both answer with "count", the number of participants other than the player, "score" and the "position"
/// from 0; a player without a score comes last.
Json SubmitScore(const Call& call);
Json GetStanding(const Call& call);

/// "Position" counts from 0. A place that nobody holds has the score 0.
Json GetScoreAtPosition(const Call& call);

} // namespace Tovrik::Backend::Leaderboards
