#pragma once

namespace Tovrik {

class Container;

/// Binds the random source and game time. `IServerTimeSource` is for the backend client to bind.
void BindCoreModule(Container& container);

} // namespace Tovrik
