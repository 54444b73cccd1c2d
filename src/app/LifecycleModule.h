#pragma once

namespace Tovrik {

class Container;

/// Binds reboot, hard reset, account restore and the watch on the sign-in. The handlers are singletons, since
/// their work goes on after the screen that asked for it has closed.
void BindLifecycleModule(Container& container);

} // namespace Tovrik
