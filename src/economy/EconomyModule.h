/*
 * Declares the two entry points that hook the economy into the program.
 */
#pragma once

namespace Tovrik {

class Container;

void BindEconomyModule(Container& container);
void RegisterEconomyComponents();

} // namespace Tovrik
