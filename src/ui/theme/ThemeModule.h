#pragma once

namespace Tovrik {

class Container;

/// Binds the services of strings, fonts, icons, sound and the theme. They need a `GameModel` and an
/// `IAssetBundleService`.
void BindThemeModule(Container& container);

/// Lets templates attach localized texts, theme swaps and sound triggers.
void RegisterThemeComponents();

} // namespace Tovrik
