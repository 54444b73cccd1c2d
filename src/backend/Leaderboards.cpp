#include "backend/Leaderboards.h"

#include "backend/Allowance.h"
#include "backend/Database.h"
#include "backend/Title.h"
#include "runtime/Time.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Tovrik::Backend::Leaderboards {
namespace {

void Open(const Call& call, const std::string& leaderboard)
{
    if (call.Db.Execute("INSERT OR IGNORE INTO leaderboards VALUES(?, ?)", {leaderboard, call.Now}) > 0 &&
        !call.Spent.Take(call.Limits.NewLeaderboards, call.Peer, call.Now))
        throw Refusal(Errors::TOO_MANY_REQUESTS,
                      "This address has opened as many leaderboards as it may for now");
}

/// An event's id ends in its start date. Counting from there, the rivals finish when the event does, and a
/// player who joins late is not overtaken while the rewards wait.
Timestamp RivalsStart(const Call& call, const std::string& leaderboard)
{
    constexpr std::size_t DATE_LENGTH = std::size("yyyy_MM_dd") - 1;
    std::string date = leaderboard.substr(leaderboard.size() - std::min(leaderboard.size(), DATE_LENGTH));
    std::ranges::replace(date, '_', '-');
    if (const auto midnight = DateTime::Parse(date + "T00:00:00Z"))
        return midnight->ToUnixMilliseconds();
    return call.Db.First("SELECT opened FROM leaderboards WHERE id = ?", {leaderboard}).value().Int(0);
}

std::vector<std::int64_t> RivalScores(const Call& call, const std::string& leaderboard)
{
    const double hours = static_cast<double>(call.Now - RivalsStart(call, leaderboard)) / HOUR;

    std::vector<std::int64_t> scores;
    for (const RivalGroup& group : call.Title.Rivals()) {
        if (!leaderboard.starts_with(group.LeaderboardPrefix))
            continue;
        const double top = group.TopScore(hours);
        for (int rival = 0; rival < group.Count; ++rival) {
            const double weakness = static_cast<double>(rival) / std::max(1, group.Count - 1);
            scores.push_back(std::llround(top * std::pow(group.WeakestShare, weakness)));
        }
    }
    return scores;
}

Json Standing(const Call& call, const std::string& leaderboard)
{
    const auto rivals = RivalScores(call, leaderboard);
    const std::int64_t others =
        std::ssize(rivals) + call.Db
                                 .First("SELECT count(*) FROM scores WHERE leaderboard = ? AND player <> ?",
                                        {leaderboard, call.Player})
                                 ->Int(0);

    std::int64_t score = 0;
    std::int64_t ahead = others;
    if (const auto own =
            call.Db.First("SELECT score, reached, rowid FROM scores WHERE leaderboard = ? AND player = ?",
                          {leaderboard, call.Player})) {
        score = own->Int(0);
        ahead = std::ranges::count_if(rivals, [&](std::int64_t rival) { return rival >= score; }) +
                call.Db
                    .First("SELECT count(*) FROM scores WHERE leaderboard = ?1 AND score >= ?2 "
                           "AND (score > ?2 OR (reached, rowid) < (?3, ?4))",
                           {leaderboard, score, own->Int(1), own->Int(2)})
                    ->Int(0);
    }
    // The game counts the player in itself: "count" is everyone else.
    return ToText({{"count", others}, {"position", ahead}, {"score", score}});
}

} // namespace

Json SubmitScore(const Call& call)
{
    const std::string leaderboard = call.Body.Name("StatisticName");
    Open(call, leaderboard);
    // Sending the same score again, as the game does after a lost answer, must not cost a place.
    call.Db.Execute("INSERT INTO scores VALUES(?1, ?2, ?3, ?4) "
                    "ON CONFLICT DO UPDATE SET score = ?3, reached = ?4 WHERE score <> ?3",
                    {leaderboard, call.Player, call.Body.Int("UpdatedScoreValue", 0), call.Now});
    return Standing(call, leaderboard);
}

Json GetStanding(const Call& call)
{
    const std::string leaderboard = call.Body.Name("LeaderboardId");
    Open(call, leaderboard);
    return Standing(call, leaderboard);
}

Json GetScoreAtPosition(const Call& call)
{
    const std::string leaderboard = call.Body.Name("LeaderboardId");
    const int position = call.Body.Int("Position", 0);
    Open(call, leaderboard);

    auto scores = RivalScores(call, leaderboard);
    for (const Row& row :
         call.Db.Query("SELECT score FROM scores WHERE leaderboard = ? ORDER BY score DESC LIMIT ?",
                       {leaderboard, std::int64_t{position} + 1}))
        scores.push_back(row.Int(0));
    std::ranges::sort(scores, std::greater());
    return ToText({{"score", position < std::ssize(scores) ? scores[position] : 0}});
}

} // namespace Tovrik::Backend::Leaderboards
