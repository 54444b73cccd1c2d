#pragma once

namespace Tovrik {

/// Lets templates attach the game's own graphics and effects.
void RegisterEffectComponents();

} // namespace Tovrik
