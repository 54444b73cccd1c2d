#pragma once

namespace Tovrik {

class Container;

/// The player's seasons, the season pass and the reward track.
void BindSeasonModule(Container& container);
void RegisterSeasonComponents();

} // namespace Tovrik
