#include "guidance/tutorials/TutorialDialogue.h"

#include "core/extensions/Text.h"
#include "model/events/LteModel.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {

void QelDialogueWriter::BeginWords(std::string words, TokenType previous)
{
    words = ReplaceAll(words, "\\n", "\n");
    if (previous == TokenType::Clear || previous == TokenType::WaitForInputAndClear)
        words.erase(0, words.find_first_not_of(" \t\r\n"));
    targetText->SetMaxVisibleCharacters(shown = 0);
    targetText->SetText(words);
    characterCount = targetText->CharacterCount();
    timeBudget = 0;
}

bool QelDialogueWriter::DoWords(float seconds)
{
    if (*WritingSpeed <= 0 || WantsInstantCompletion())
        shown = characterCount;
    for (timeBudget += seconds; timeBudget > 0 && shown < characterCount; ++shown)
        timeBudget -= 1 / *WritingSpeed;
    targetText->SetMaxVisibleCharacters(shown);
    return shown == characterCount;
}

LocalizedSay::LocalizedSay(Say& command, const ScriptStatement& line)
    : command(command), lteToken(line.Flag("lteToken", false))
{
    token = line.Main("Text");
    formatTranslatedToken = line.Arguments.size() > 1;
    if (formatTranslatedToken)
        formatStringTokens->assign(line.Arguments.begin() + 1, line.Arguments.end());
}

void LocalizedSay::OnLanguageChanged()
{
    if (lteToken)
        token = ReplaceAll(*token, LTE_ID_REPLACE_TOKEN, activeLteModel->ThemeId);
    const LocalizationService& strings = *LocalizationService::Instance();
    command.SetStandardText(formatTranslatedToken ? strings.TranslateTokenFormat(*token, *formatStringTokens)
                                                  : strings.TranslateToken(*token));
}

TovrikTalkingHead::TovrikTalkingHead(const ScriptStatement& line, Handle<SayDialog> dialog)
    : Say(line, std::move(dialog)),
      screenPosition(line.Choice("screenPosition", EScreenPos::Bottom, {"Top", "Bottom"}))
{}

void TovrikTalkingHead::Enter()
{
    // The template knows where that is on a screen of any height, and shades the edge behind it.
    dialog->Object().SetProperty("atTop", screenPosition == EScreenPos::Top);
    Say::Enter();
}

} // namespace Tovrik
