#pragma once

namespace Tovrik {

class Container;

/// The catalogue, purchases and the store window. An extension for real money is bound by the application.
void BindStoreModule(Container& container);
void RegisterStoreComponents();

} // namespace Tovrik
