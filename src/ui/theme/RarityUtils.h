#pragma once

#include "model/rewards/Rarity.h"
#include "ui/theme/ThemeAssets.h"

namespace Tovrik {

struct ThemeReader;

/// The colours of each card rarity. Those of an event's own cards come with its theme, the rest are common
/// to all. Until a theme is loaded every answer is empty.
namespace RarityUtils {

void SetFromBundle(const ThemeReader& common, const ThemeReader& theme);

Color GetColor(Rarity rarity);
TextColorPtr GetTextColor(Rarity rarity, bool coloredFace = true);
TriColorPtr GetTriColor(Rarity rarity);
/// The common rarities do not burn, and get the "missing" placeholder.
AnimatedColorPtr GetFireColor(Rarity rarity);

} // namespace RarityUtils
} // namespace Tovrik
