#pragma once

#include "engine/dialogue/Flowchart.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <deque>

namespace Tovrik {

/// Works through a line token by token: runs of words, `{w}` (a second's pause), `{wi}` (wait for a tap),
/// `{c}` (clear) and `{wc}` (both). A derived class says how words appear.
class Writer : public Component {
public:
    enum class TokenType { None, Words, Wait, WaitForInput, Clear, WaitForInputAndClear };

    /// Drops the line before, whose `onDone` is then never called.
    void Write(std::string_view line, bool waitForInputAtEnd, std::function<void()> onDone);
    void Stop();
    /// The player's tap: it completes the words being written, or ends a wait for input.
    void OnInput() { inputFlag = true; }
    bool IsWaitingForInput() const;

    bool Paused = false;
    /// Glyphs a second; with 0 all show at once.
    Setting<float> WritingSpeed{this, "writingSpeed", 60};
    Setting<bool> InstantComplete{this, "instantComplete", true};

protected:
    virtual void BeginWords(std::string words, TokenType previous) = 0;
    /// Writes on for one frame, and tells whether the run is complete.
    virtual bool DoWords(float seconds) = 0;
    bool WantsInstantCompletion() const { return *InstantComplete && inputFlag; }

    Ref<Label> targetText{this, "targetText"};

private:
    struct Token {
        TokenType Type;
        std::string Words;
    };

    void Update() override;
    void BeginToken(TokenType previous);
    bool DoToken(float seconds);

    std::deque<Token> tokens;
    std::function<void()> onDone;
    float waitLeft = 0;
    bool inputFlag = false;
};

/// The box in which a character speaks. While a line waits for the player, `btn_Continue` takes the taps;
/// otherwise they pass through. The template shows its cue by its own property `waiting`.
class SayDialog final : public Component {
public:
    void Say(std::string_view line, bool waitForClick, std::function<void()> onDone);
    void SetPortrait(const std::string& picture) { img_Portrait->SetSprite(Sprite::Load(picture)); }
    void Hide() { SetActive(false); }

private:
    void OnCreated() override;
    void OnDisable() override { writer->Stop(); }
    void LateUpdate() override;

    Ref<Writer> writer{this};
    Ref<Image> img_Portrait{this, "img_Portrait"};
    Ref<Button> btn_Continue{this, "btn_Continue"};
};

/// Shows a line in a say dialog and hides it after the player's tap. With `WaitForClick=false` it continues
/// at once and the line stays, as an instruction does.
class Say : public FlowCommand {
public:
    Say(const ScriptStatement& line, Handle<SayDialog> dialog);

    void SetStandardText(std::string replacement) { text = std::move(replacement); }

protected:
    void Enter() override;

    Handle<SayDialog> dialog;

private:
    std::string text;
    std::string portrait;
    bool waitForClick;
};

} // namespace Tovrik
