#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace Tovrik {

class Lifetime;
class TweenState;

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce
};

/// How far along a move is when `progress` (0 to 1) of its time has passed.
float EaseValue(Ease ease, float progress);

/// The ease of that name ("OutCubic"), as a template gives it.
std::optional<Ease> ParseEase(std::string_view name);

enum class LoopType { Restart, Yoyo };

/// A handle to a change that plays out over time. A tween plays by itself, by the frame clock, reads
/// its start value when its delay is over, and is killed when it completes or its lifetime ends.
/// Dropping the handle changes nothing, and every call on an empty or killed handle does nothing.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;

    /// `OutQuad` unless set. A sequence has no ease of its own.
    Tween SetEase(Ease ease);
    Tween SetDelay(float seconds);
    /// How many times it plays, or `FOREVER`.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart);
    /// The end value is an amount to add to the start value.
    Tween SetRelative();
    /// The duration is a speed, in units a second. Not for a tween in a sequence.
    Tween SetSpeedBased();
    /// Without it a completed tween stays, to be restarted.
    Tween SetAutoKill(bool autoKill);
    /// What `Tweens::Kill` knows it by.
    Tween SetTarget(const void* target);
    Tween SetTimeScale(float scale);
    Tween OnUpdate(std::function<void()> callback);
    Tween OnComplete(std::function<void()> callback);

    Tween Pause();
    Tween Play();
    /// Goes back to the start values and pauses.
    void Rewind();
    /// Goes back to the start values and plays, delay included.
    void Restart();
    /// Jumps to the end, with every callback on the way. An endless tween has no end to jump to.
    void Complete();
    /// Stops for good, where it is and without a callback.
    void Kill();

    /// Whether it has not been killed.
    bool IsActive() const;
    bool IsPlaying() const;
    /// In seconds, with its delay and its loops.
    float Duration() const;

    bool operator==(const Tween&) const = default;

protected:
    friend class Sequence;
    friend struct Tweens;

    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    std::shared_ptr<TweenState> state;
};

/// Tweens, pauses and callbacks on one time line. Set a tween up before adding it: from then on the
/// sequence plays it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Lifetime& lifetime);

    /// After everything added so far.
    Sequence Append(const Tween& tween);
    Sequence AppendInterval(float seconds);
    Sequence AppendCallback(std::function<void()> callback);
    /// Together with what was appended last.
    Sequence Join(const Tween& tween);
    Sequence Insert(float atSeconds, const Tween& tween);
    Sequence InsertCallback(float atSeconds, std::function<void()> callback);
};

/// A tween's way from its start value to its end value.
struct TweenPath {
    /// Takes 0 at the start and 1 at the end; some eases overshoot both.
    std::function<void(float)> Show;
    float Length = 1;
};

/// Makes and drives tweens. engine/ObjectTweens.h has the ready-made ones for scene objects.
struct Tweens {
    /// Tweens a `float`, `double`, `Vector2` or `Color` from what `get` gives to `end`.
    template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
    static Tween To(Lifetime& lifetime, Get get, Set set, std::type_identity_t<T> end, float seconds)
    {
        return Along(lifetime, seconds, [get, set, end](bool relative) {
            const T from = get();
            const T to = relative ? Sum(from, end) : end;
            return TweenPath{[=](float t) { set(t == 1 ? to : Between(from, to, t)); }, Distance(from, to)};
        });
    }

    /// Hands `set` the numbers from `from` to `to`.
    static Tween Number(Lifetime& lifetime, double from, double to, float seconds,
                        std::function<void(double)> set);

    /// The general form. `begin` is called once, as the tween starts, and is told whether it is relative.
    static Tween Along(Lifetime& lifetime, float seconds, std::function<TweenPath(bool relative)> begin);

    /// Kills every tween with this target.
    static void Kill(const void* target);
    static void KillAll();

    /// Plays every tween on. One that throws is logged and killed.
    static void Advance(double seconds);

private:
    template <class T>
    static T Sum(T a, T b)
    {
        return a + b;
    }
    static Color Sum(Color a, Color b) { return {a.R + b.R, a.G + b.G, a.B + b.B, a.A + b.A}; }

    template <class T>
    static T Between(T from, T to, float t)
    {
        return from + (to - from) * t;
    }
    static Color Between(Color from, Color to, float t) { return Lerp(from, to, t); }

    static float Distance(double from, double to) { return static_cast<float>(std::abs(to - from)); }
    static float Distance(Vector2 from, Vector2 to) { return (to - from).Length(); }
    static float Distance(Color, Color) { return 1; }
};

} // namespace Tovrik
