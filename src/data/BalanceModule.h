#pragma once

#include <memory>

namespace Tovrik {

class Container;
class UniverseModel;

/// Resets the universe, then binds it with its active game, balance and event, the schedule, the balance's
/// tables (empty until the download) and the two handlers that fill them. A collection that is injected
/// on its own is always the balance's, never the game model's.
void BindBalanceModule(Container& container, const std::shared_ptr<UniverseModel>& universe);

} // namespace Tovrik
