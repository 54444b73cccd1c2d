#pragma once

namespace Tovrik {

class Container;

/// Timed offers, daily deals and the radio boost.
void BindOffersModule(Container& container);
void RegisterOffersComponents();

} // namespace Tovrik
