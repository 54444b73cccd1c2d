#include "engine/TextCase.h"

#include <QList>
#include <QString>

#include <optional>

namespace Tovrik {
namespace {

QString Decode(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// None for the letters and digits that every script shares, such as "ー" and "7": they join the word they
/// are in.
std::optional<WritingSystem> SystemOf(char32_t letter)
{
    switch (QChar::script(letter)) {
    case QChar::Script_Common:
    case QChar::Script_Inherited: return std::nullopt;
    case QChar::Script_Hiragana: return WritingSystem::Hiragana;
    case QChar::Script_Katakana: return WritingSystem::Katakana;
    case QChar::Script_Han: return WritingSystem::Han;
    case QChar::Script_Hangul: return WritingSystem::Hangul;
    default: return WritingSystem::Other;
    }
}

} // namespace

std::string ToLower(std::string_view text)
{
    return Decode(text).toLower().toStdString();
}

std::string ToUpper(std::string_view text)
{
    return Decode(text).toUpper().toStdString();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return Decode(a).compare(Decode(b), Qt::CaseInsensitive) == 0;
}

std::vector<Word> SplitWords(std::string_view text)
{
    std::vector<Word> words;
    bool inWord = false;
    // Whether the word has met a letter of a script of its own yet.
    bool isPlaced = false;
    for (const char32_t letter : Decode(text).toLower().toUcs4()) {
        if (!QChar::isLetterOrNumber(letter) && !QChar::isMark(letter)) {
            inWord = false;
            continue;
        }
        const std::optional<WritingSystem> system = SystemOf(letter);
        if (inWord && system && isPlaced && *system != words.back().System)
            inWord = false;
        if (!inWord) {
            words.emplace_back();
            inWord = true;
            isPlaced = false;
        }
        if (system && !isPlaced) {
            words.back().System = *system;
            isPlaced = true;
        }
        words.back().Letters += letter;
    }
    return words;
}

} // namespace Tovrik
