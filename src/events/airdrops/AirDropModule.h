/*
 * Declares the container bindings and the component registration for air drops.
 */
#pragma once

namespace Tovrik {

class Container;

void BindAirDropModule(Container& container);
void RegisterAirDropComponents();

} // namespace Tovrik
