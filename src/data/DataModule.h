#pragma once

namespace Tovrik {

class Container;

/// Binds loading, saving and remote configuration. It builds on `BindBalanceModule`.
void BindDataModule(Container& container);

/// Lets templates attach the loading scene and its screens.
void RegisterDataComponents();

} // namespace Tovrik
