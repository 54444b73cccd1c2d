#pragma once

#include "ui/theme/ThemeAssets.h"

namespace Tovrik {

struct ThemeReader;

/// The colours that go with a resource, by its part in the active balance. A resource without such a part
/// gets the "missing" placeholders. Until a theme is loaded every answer is empty.
namespace ResourceColorUtils {

void SetFromBundle(const ThemeReader& theme);
void SetCommon(const ThemeReader& common);

TriColorPtr GetTriColorForResourceId(const std::string& resourceId);
TextColorPtr GetThemedTextColorForResourceId(const std::string& resourceId, bool coloredFace);
Color GetColorForResourceId(const std::string& resourceId);
AnimatedColorPtr GetAnimatedColorForResourceId(const std::string& resourceId);

} // namespace ResourceColorUtils
} // namespace Tovrik
