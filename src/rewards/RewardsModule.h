#pragma once

namespace Tovrik {

class Container;

/// Granting, celebrations, capsules and researchers.
void BindRewardsModule(Container& container);
void RegisterRewardsComponents();

} // namespace Tovrik
