#pragma once

namespace Tovrik {

class Container;

void RegisterAnalyticsComponents();

/// The SDKs outlive a container, and are lent to it by `ApplicationInit`.
void BindAnalyticsModule(Container& container);

} // namespace Tovrik
