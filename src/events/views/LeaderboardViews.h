#pragma once

#include "engine/Component.h"
#include "engine/Injected.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "model/events/Leaderboard.h"

namespace Tovrik {

class LeaderboardBracketService;

/// An arrow that shows while the player's last move on the leaderboard changed their bracket. A tap on its
/// button, if it has one, puts it away.
class LeaderboardBracketBadgeView final : public Component {
public:
    /// Hides it, and with `showBracket` has it follow the moves.
    void Init(bool showBracket);
    void Dispose() { bracketChanges.Dispose(); }

private:
    void OnCreated() override;
    void SetBracketChange(BracketChange change);

    Injected<LeaderboardBracketService> bracketService{this};
    Ref<Graphic> img_Arrow{this, "img_Arrow"};
    OptionalRef<Button> button{this, "button"};
    Setting<Color> upColor{this, "upColor"};
    Setting<Color> downColor{this, "downColor"};
    Subscription bracketChanges;
};

/// A line of text between the rows of a list.
class TextListElementView final : public Component {
public:
    void WireData(const std::string& text) { txt_Display->SetText(text); }

private:
    Ref<Label> txt_Display{this, "txt_Display"};
};

/// The bar beside the brackets, which fills from the bottom up to the player's place and carries an arrow.
class LeaderboardProgressFillView final : public Component {
public:
    static constexpr float FILL_TWEEN_SEC = 1;

    /// `global` is where the player's bracket begins on the bar, `local` how far up in it they are. The
    /// result keeps clear of the bracket's edges, so that the arrow points at one row.
    static float EndValue(float global, float local, int numBrackets);

    void SetProgress(float global, float local, int numBrackets, const std::string& text);

private:
    void OnCreated() override { Empty(); }
    void OnDisable() override { Empty(); }
    void Empty();
    void Fill(float end);

    Ref<FilledGraphic> img_ProgressFill{this, "img_ProgressFill"};
    Ref<SceneObject> img_ProgressArrow{this, "img_ProgressArrow"};
    Ref<Label> txt_ProgressValue{this, "txt_ProgressValue"};
    Setting<float> arrowVerticalOffset{this, "arrowVerticalOffset", 2};
    Tovrik::Lifetime filling;
};

} // namespace Tovrik
