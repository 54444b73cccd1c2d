/*
 * Turns an easing and a progress into a value, and a name into an easing, both through one table
 * built on first use. A curve's position in that table is its `Ease` value, so families and
 * directions must keep the order of the enum.
 */
#include "engine/Tween.h"

#include <QEasingCurve>

namespace Tovrik {
namespace {

struct Family {
    std::string_view Name;
    QEasingCurve::Type In;
};

/// In the order of `Ease`. Both it and Qt list a family as in, out, in-out.
constexpr Family FAMILIES[] = {{"Sine", QEasingCurve::InSine},   {"Quad", QEasingCurve::InQuad},
                               {"Cubic", QEasingCurve::InCubic}, {"Quart", QEasingCurve::InQuart},
                               {"Quint", QEasingCurve::InQuint}, {"Expo", QEasingCurve::InExpo},
                               {"Circ", QEasingCurve::InCirc},   {"Elastic", QEasingCurve::InElastic},
                               {"Back", QEasingCurve::InBack},   {"Bounce", QEasingCurve::InBounce}};
constexpr std::string_view DIRECTIONS[] = {"In", "Out", "InOut"};

struct NamedCurve {
    std::string Name;
    QEasingCurve Curve;
};

const std::vector<NamedCurve>& Curves()
{
    static const std::vector<NamedCurve> curves = [] {
        std::vector<NamedCurve> all{{"Linear", QEasingCurve::Linear}};
        for (const Family& family : FAMILIES) {
            // Counts up through neighbours in Qt's enum: InQuad gives InQuad, OutQuad and
            // InOutQuad, and Qt's fourth, OutInQuad, is passed over.
            int type = family.In;
            for (const std::string_view direction : DIRECTIONS)
                all.push_back(
                    {std::string(direction).append(family.Name), static_cast<QEasingCurve::Type>(type++)});
        }
        return all;
    }();
    return curves;
}

} // namespace

float EaseValue(Ease ease, float progress)
{
    // The ends are exact for every curve; in between, Back and Elastic may leave the range from 0
    // to 1.
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? 0 : 1;
    return static_cast<float>(Curves().at(static_cast<std::size_t>(ease)).Curve.valueForProgress(progress));
}

std::optional<Ease> ParseEase(std::string_view name)
{
    // Case counts: "OutQuad" is found at position 5, "outquad" not at all.
    const auto found = std::ranges::find(Curves(), name, &NamedCurve::Name);
    if (found == Curves().end())
        return std::nullopt;
    return static_cast<Ease>(found - Curves().begin());
}

} // namespace Tovrik
