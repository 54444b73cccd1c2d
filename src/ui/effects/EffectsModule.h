#pragma once

namespace Tovrik {

class Container;

/// Lets templates attach the game's own graphics and effects.
void RegisterEffectComponents();
void BindEffectsModule(Container& container);

} // namespace Tovrik
