#pragma once

namespace Tovrik {

class Container;

/// Special operations, their window and the daily gifts in it.
void BindSpecOpsModule(Container& container);
void RegisterSpecOpsComponents();

} // namespace Tovrik
