#pragma once

#include "engine/Tween.h"
#include "engine/widgets/Label.h"

#include <functional>
#include <string>
#include <vector>

namespace Tovrik {

/// The amounts that float over one place, such as "+20" over the counter that it adds to. They stay inside
/// their area, rising from its bottom towards its top, and never overlap. Each says what arrived in a moment
/// and is gone within its life: an amount of a kind that came within the first `gather` seconds of one that
/// floats is added to it ("+6" and "+30" read "+36") without lengthening its life, and a later one floats on
/// its own in its place. Different kinds stand side by side, and the oldest goes when they do not fit.
///
///     gains.Show(area, "gain", 30, [](double sum) { return "+" + NumberFormat::Convert(sum); }, 44);
class FloatingGains {
public:
    static constexpr float GAP = 8;

    using TakeLabel = std::function<Handle<Label>()>;
    using ReleaseLabel = std::function<void(Handle<Label>)>;
    using Formatter = std::function<std::string(double)>;

    /// Each amount shows for `duration` seconds: it fades in over `fadeIn`, stays whole until half its life
    /// has passed at least, and fades out over the rest. Each keeps `pad` free at its sides, for the chip
    /// that its label draws round it. Arrivals within the first `gather` seconds of an amount add to it; by
    /// default half its life.
    FloatingGains(TakeLabel take, ReleaseLabel release, float duration, float fadeIn, float pad = 0,
                  float gather = -1);
    FloatingGains(const FloatingGains&) = delete;
    FloatingGains& operator=(const FloatingGains&) = delete;

    /// Floats `amount` in `area`, or adds it to the amount of that kind that appeared there a moment ago. The
    /// label is the caller's to colour; the one that it took is set afresh, whatever it last showed. A text
    /// too wide for the area is made smaller. `largestSize` is the largest size that the area shows: where
    /// the area is too low for it, a smaller size is made as much smaller, so that the sizes still tell the
    /// kinds apart.
    Handle<Label> Show(const Handle<SceneObject>& area, const std::string& kind, double amount,
                       const Formatter& format, float fontSize, float largestSize = 0);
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
        /// Seconds since it appeared.
        float Age = 0;
        Tween Life;
    };

    void Fit(const Gain& gain, const Formatter& format, float fontSize, float largestSize) const;
    void Play(Gain& gain);
    void Place(const Gain& gain, float seconds) const;
    Rect StillArea(SceneObject& text) const;
    /// Makes room for `shown`, which stays.
    void Arrange(const Handle<Label>& shown);
    void Remove(std::size_t index);

    TakeLabel take;
    ReleaseLabel release;
    float duration;
    float fadeIn;
    float pad;
    float gather;
    Handle<SceneObject> area;
    std::vector<Gain> gains;
    Tovrik::Lifetime lifetime;
};

} // namespace Tovrik
