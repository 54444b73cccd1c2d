#pragma once

namespace Tovrik {

class Container;

/// Binds `IAds`, also as `Ads`, over the `IMaxSdk` that the container already holds.
void BindPlatformAd(Container& container);

} // namespace Tovrik
