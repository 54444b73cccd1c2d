#pragma once

namespace Tovrik {

class Container;

/// Limited-time events: their clock, the switch between games, leaderboards, the hub and the rewards.
void BindLteModule(Container& container);
void RegisterLteComponents();

} // namespace Tovrik
