#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tovrik {

/// A place that the backend, or an operator, associates with the player.
struct LocationModel {
    std::string City;
    std::string ContinentCode;
    std::string CountryCode;
    std::optional<double> Latitude;
    std::optional<double> Longitude;
};

/// Settings that the game's operators can make for a single player. They are read at login.
struct ClientOverrides {
    bool Hacks = false;
    bool BypassFtue = false;
    bool UseQaAnalytics = false;
    /// Logger names with the names of the levels that replace the packaged ones.
    std::vector<std::pair<std::string, std::string>> LogLevels;
    std::optional<LocationModel> Location;
};

} // namespace Tovrik
