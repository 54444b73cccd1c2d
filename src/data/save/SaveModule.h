#pragma once

namespace Tovrik {

class Container;

/// Binds the handlers that write and apply saves. They need `GameModel` and `IDateTimeService`.
void BindSaveModule(Container& container);

} // namespace Tovrik
