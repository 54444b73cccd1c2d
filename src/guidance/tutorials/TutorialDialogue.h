#pragma once

#include "engine/Injected.h"
#include "engine/dialogue/SayDialog.h"
#include "ui/localization/LocalizedText.h"

namespace Tovrik {

struct LteModel;

/// Types a line out by raising its label's count of visible characters. The text is laid out once, so markup
/// stays whole and no word jumps to the next line halfway through.
class QelDialogueWriter final : public Writer {
    void BeginWords(std::string words, TokenType previous) override;
    bool DoWords(float seconds) override;

    int shown = 0;
    int characterCount = 0;
    float timeBudget = 0;
};

/// Keeps the text of a say command translated. The command's first argument is the token, and any others
/// fill the text's placeholders.
class LocalizedSay final : public LocalizationBase {
public:
    /// With `lteToken=true`, this stands for the theme of the event being played.
    static constexpr const char* LTE_ID_REPLACE_TOKEN = "<LteId>";

    /// The command belongs to the flowchart on the same object.
    LocalizedSay(Say& command, const ScriptStatement& line);

private:
    void OnLanguageChanged() override;

    Say& command;
    bool lteToken;
    Injected<LteModel> activeLteModel{this};
};

/// A say command that also puts its dialog at the top or the bottom of the screen, clear of what it is about.
class TovrikTalkingHead final : public Say {
public:
    enum class EScreenPos { Top, Bottom };

    TovrikTalkingHead(const ScriptStatement& line, Handle<SayDialog> dialog);

private:
    void Enter() override;

    EScreenPos screenPosition;
};

} // namespace Tovrik
