#pragma once

namespace Tovrik {

/// The platform's own list of the player's achievements.
class IAchievementsScreen {
public:
    virtual ~IAchievementsScreen() = default;

    virtual void Show() = 0;
};

} // namespace Tovrik
