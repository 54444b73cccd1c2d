#pragma once

namespace Tovrik {

/// Lets templates attach the game's buttons and toggles and the small behaviours of this folder.
void RegisterControlComponents();

} // namespace Tovrik
