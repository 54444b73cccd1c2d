#pragma once

namespace Tovrik {

class Container;

/// The idle hints, which the generator list, the missions and the rank bar feed.
void BindHints(Container& container);
void RegisterTutorialComponents();

} // namespace Tovrik
