#pragma once

namespace Tovrik {

class Container;

/// The cheat keys, the hacks panel and its screens. docs/debug.md says how to switch them on.
void RegisterDebugComponents();

/// Binds the debug web routes' manager.
void BindDebugModule(Container& container);

} // namespace Tovrik
