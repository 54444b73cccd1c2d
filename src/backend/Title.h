#pragma once

#include "backend/Call.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace Tovrik::Backend {

/// Simulated players who fill leaderboards, so that brackets mean something to a lone player.
struct RivalGroup {
    struct Point {
        double Hours;
        double Score;
    };

    /// The group plays on the leaderboards whose id starts with this.
    std::string LeaderboardPrefix;
    int Count = 0;
    /// The strongest rival's score against the age of the leaderboard: straight between the points,
    /// level outside them.
    std::vector<Point> Curve;
    /// The weakest rival's share of that score. The others are spaced between by a constant ratio.
    double WeakestShare = 1;

    double TopScore(double hours) const;
};

/// What is the same for every player: switches, news, rivals and downloads. It is read from the packed
/// content once, at start, and a fault in it stops the server from starting.
class Title {
public:
    /// Downloads are served below this path.
    static constexpr std::string_view DOWNLOAD_PATH = "/content/";

    explicit Title(const std::filesystem::path& shareDir);
    ~Title();

    /// No keys means all.
    Json Data(const std::vector<std::string>& keys) const;
    /// Newest first, in the language of that ISO 639-1 code where an item has a translation.
    Json News(int count, const std::string& language) const;
    /// Where to download the balances, schedule, string tables and bundles.
    Json DataConfig(const std::string& baseUrl) const;
    const std::vector<RivalGroup>& Rivals() const { return rivals; }

    /// Where a served file is, with no link left in the path. Nothing for any path that leads elsewhere.
    std::optional<std::filesystem::path> FindDownload(std::string_view relativePath) const;

private:
    struct Documents;

    std::filesystem::path servedDir;
    std::unique_ptr<Documents> documents;
    std::vector<RivalGroup> rivals;
};

} // namespace Tovrik::Backend
