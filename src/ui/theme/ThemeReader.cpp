/*
 * Looks up named assets in one bundle and puts the matching placeholder in place of what is
 * absent. Nothing is cached or reported here, unlike in ThemeService's getters. A reader holds
 * only references, so the bundle and the placeholders must outlive it.
 */
#include "ui/theme/ThemeReader.h"

#include "platform/assets/QelAssetBundle.h"

namespace Tovrik {
namespace {

template <class T>
std::shared_ptr<const T> LoadOr(const IQelAssetBundle& bundle, std::string_view name,
                                std::shared_ptr<const T> missing)
{
    const std::shared_ptr<const T> found = bundle.LoadAsset<T>(name);
    return found ? found : missing;
}

} // namespace

Color ThemeReader::Color(std::string_view name) const
{
    // The placeholder here is a plain colour and not a pointer, so LoadOr does not fit.
    const auto found = Bundle.LoadAsset<ThemedColor>(name);
    return found ? found->Color : Missing.Color;
}

TriColorPtr ThemeReader::TriColor(std::string_view name) const
{
    return LoadOr(Bundle, name, Missing.TriColor);
}

TextColorPtr ThemeReader::TextColor(std::string_view name) const
{
    return LoadOr(Bundle, name, Missing.TextColor);
}

AnimatedColorPtr ThemeReader::AnimatedColor(std::string_view name) const
{
    return LoadOr(Bundle, name, Missing.AnimatedColor);
}

ButtonThemePtr ThemeReader::Button(std::string_view name) const
{
    return LoadOr(Bundle, name, Missing.Button);
}

} // namespace Tovrik
