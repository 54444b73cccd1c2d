#pragma once

#include "engine/Tween.h"
#include "engine/widgets/Label.h"

#include <functional>
#include <string>
#include <vector>

namespace Tovrik {

/// The amounts that float over one place, such as "+20" over the counter that it adds to. They stay inside
/// their area, rising from its bottom towards its top, and never overlap: an amount of a kind that still
/// floats takes in the next one of that kind ("+6" and "+30" read "+36"), different kinds stand side by side,
/// and the oldest goes when they do not fit.
///
///     gains.Show(area, "gain", 30, [](double sum) { return "+" + NumberFormat::Convert(sum); }, 44);
class FloatingGains {
public:
    static constexpr float GAP = 8;

    using TakeLabel = std::function<Handle<Label>()>;
    using ReleaseLabel = std::function<void(Handle<Label>)>;
    using Formatter = std::function<std::string(double)>;

    /// Each amount shows for `duration` seconds: it fades in over `fadeIn` and out over the rest. Each keeps
    /// `pad` free at its sides, for the chip that its label draws round it.
    FloatingGains(TakeLabel take, ReleaseLabel release, float duration, float fadeIn, float pad = 0);
    FloatingGains(const FloatingGains&) = delete;
    FloatingGains& operator=(const FloatingGains&) = delete;

    /// Floats `amount` in `area`, or adds it to the amount of that kind that floats there. The label is
    /// the caller's to colour. A text too wide for the area is made smaller.
    Handle<Label> Show(const Handle<SceneObject>& area, const std::string& kind, double amount,
                       const Formatter& format, float fontSize);
    /// Ends them all at once.
    void Clear();
    /// Those that float now, oldest first.
    std::vector<Handle<Label>> Labels() const;

private:
    struct Gain {
        std::string Kind;
        double Amount = 0;
        Handle<Label> Text;
        /// From the middle of the area.
        float X = 0;
        Tween Life;
    };

    void Play(Gain& gain, float from);
    void Place(const Gain& gain, float seconds) const;
    Rect StillArea(SceneObject& text) const;
    void Arrange();
    void Remove(std::size_t index);

    TakeLabel take;
    ReleaseLabel release;
    float duration;
    float fadeIn;
    float pad;
    Handle<SceneObject> area;
    std::vector<Gain> gains;
    Tovrik::Lifetime lifetime;
};

} // namespace Tovrik
