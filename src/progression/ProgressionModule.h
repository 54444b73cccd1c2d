#pragma once

namespace Tovrik {

class Container;

/// Binds conditions, statistics, missions and ranks.
void BindProgressionModule(Container& container);

void RegisterProgressionComponents();

} // namespace Tovrik
