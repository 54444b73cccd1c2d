#include "ui/effects/FloatingGains.h"

#include <algorithm>

namespace Tovrik {
namespace {

/// Some room for rounding, so that a shrunk text is never a hair too wide for its own box.
constexpr float FIT_MARGIN = 0.96f;

} // namespace

FloatingGains::FloatingGains(TakeLabel take, ReleaseLabel release, float duration, float fadeIn, float pad,
                             float gather)
    : take(std::move(take)), release(std::move(release)), duration(duration), fadeIn(fadeIn), pad(pad),
      gather(gather < 0 ? duration / 2 : gather)
{}

Handle<Label> FloatingGains::Show(const Handle<SceneObject>& place, const std::string& kind, double amount,
                                  const Formatter& format, float fontSize, float largestSize)
{
    if (area != place)
        Clear();
    area = place;
    auto found = std::ranges::find(gains, kind, &Gain::Kind);
    if (found != gains.end() && found->Age <= gather) {
        // Added to one that has just appeared; it keeps its life, so that it never floats on.
        found->Amount += amount;
        Fit(*found, format, fontSize, largestSize);
        Handle<Label> shown = found->Text;
        Arrange(shown);
        const Gain& kept = *std::ranges::find(gains, shown, &Gain::Text);
        Place(kept, kept.Age);
        return shown;
    }
    if (found != gains.end())
        Remove(static_cast<std::size_t>(found - gains.begin()));
    gains.push_back({kind, amount, take(), 0, 0, {}});
    Gain& gain = gains.back();
    SceneObject& object = gain.Text->Object();
    // A label from a pool still holds whatever it showed last.
    object.SetGroupAlpha(0);
    object.SetScale(1);
    object.SetActive(true);
    Fit(gain, format, fontSize, largestSize);
    Handle<Label> shown = gain.Text;
    Arrange(shown);
    Play(*std::ranges::find(gains, shown, &Gain::Text));
    return shown;
}

void FloatingGains::Fit(const Gain& gain, const Formatter& format, float fontSize, float largestSize) const
{
    const Handle<Label>& label = gain.Text;
    label->SetText(format(gain.Amount));
    label->SetFontSize(fontSize);
    Vector2 size = label->PreferredSize();
    const Vector2 room = area->Size() - Vector2{2 * pad, 0};
    // A line is as high as its size: one of the largest size would be this much higher.
    const float tallest = size.Y * std::max(largestSize, fontSize) / std::max(fontSize, 1.0f);
    const float fit = std::min({1.0f, room.X / std::max(size.X, 1.0f), room.Y / std::max(tallest, 1.0f)});
    if (fit < 1) {
        label->SetFontSize(fontSize * fit * FIT_MARGIN);
        size = label->PreferredSize();
    }
    label->Object().SetSize({std::min(size.X, room.X), std::min(size.Y, room.Y)});
}

void FloatingGains::Play(Gain& gain)
{
    gain.Life.Kill();
    const Handle<Label> label = gain.Text;
    Place(gain, 0);
    gain.Life = Tweens::Number(lifetime, 0, duration, duration,
                               [this, label](double seconds) {
                                   if (const auto it = std::ranges::find(gains, label, &Gain::Text);
                                       it != gains.end()) {
                                       it->Age = static_cast<float>(seconds);
                                       Place(*it, it->Age);
                                   }
                               })
                    .SetEase(Ease::Linear)
                    .OnComplete([this, label] {
                        if (const auto it = std::ranges::find(gains, label, &Gain::Text); it != gains.end())
                            Remove(static_cast<std::size_t>(it - gains.begin()));
                    });
}

void FloatingGains::Place(const Gain& gain, float seconds) const
{
    if (!area || !gain.Text)
        return;
    SceneObject& object = gain.Text->Object();
    const Rect room = StillArea(object);
    const float slack = std::max(0.0f, room.Height - object.WorldRect().Height);
    const float risen = EaseValue(Ease::OutQuad, std::clamp(seconds / duration, 0.0f, 1.0f));
    const float scale = area->Width() > 0 ? room.Width / area->Width() : 1;
    object.SetPosition(room.Center() + Vector2{gain.X * scale, slack * (risen - 0.5f)});
    // Whole at least for the first half of its life, while it still takes in what arrives, so that it reads.
    const float fadeOut = std::min(duration - fadeIn, duration / 2);
    const float alpha =
        seconds < fadeIn ? seconds / fadeIn : (duration - seconds) / std::max(fadeOut, 0.001f);
    object.SetGroupAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

Rect FloatingGains::StillArea(SceneObject& text) const
{
    // A counter bounces as its reward lands, and its texts and often their area with it. The texts hold still
    // where the area would be without the bounce, so that they never leave it nor cover what is around it.
    Rect room = area->WorldRect();
    const Handle<SceneObject> holder = text.Parent();
    if (!holder)
        return room;
    const float bounce = holder->Scale().X;
    text.SetScale(bounce > 0 ? 1 / bounce : 1);
    bool bounces = false;
    for (Handle<SceneObject> above = area; above && !bounces; above = above->Parent())
        bounces = above == holder;
    if (!bounces || bounce <= 0)
        return room;
    const Vector2 pivot = holder->Position();
    const Vector2 corner = pivot + (Vector2{room.X, room.Y} - pivot) / bounce;
    return {corner.X, corner.Y, room.Width / bounce, room.Height / bounce};
}

void FloatingGains::Arrange(const Handle<Label>& shown)
{
    const float room = area ? area->Width() : 0;
    const auto width = [this] {
        float total = -GAP;
        for (const Gain& gain : gains)
            total += gain.Text->Object().Width() + 2 * pad + GAP;
        return total;
    };
    // The oldest of the others goes, never the one that has just taken in an arrival.
    while (gains.size() > 1 && width() > room)
        Remove(gains.front().Text == shown ? 1 : 0);
    float left = -width() / 2;
    for (Gain& gain : gains) {
        const float own = gain.Text->Object().Width();
        gain.X = left + pad + own / 2;
        left += own + 2 * pad + GAP;
    }
}

void FloatingGains::Remove(std::size_t index)
{
    Gain gain = std::move(gains[index]);
    gains.erase(gains.begin() + static_cast<std::ptrdiff_t>(index));
    gain.Life.Kill();
    if (gain.Text) {
        gain.Text->Object().SetGroupAlpha(0);
        release(gain.Text);
    }
}

void FloatingGains::Clear()
{
    while (!gains.empty())
        Remove(gains.size() - 1);
}

std::vector<Handle<Label>> FloatingGains::Labels() const
{
    std::vector<Handle<Label>> labels;
    for (const Gain& gain : gains)
        labels.push_back(gain.Text);
    return labels;
}

} // namespace Tovrik
