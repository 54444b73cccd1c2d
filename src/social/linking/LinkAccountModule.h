/*
 * Declares the two functions that set up account linking.
 */
#pragma once

namespace Tovrik {

class Container;

void BindLinkAccountModule(Container& container);
void RegisterLinkAccountComponents();

} // namespace Tovrik
