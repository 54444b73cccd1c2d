#include "check/Words.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <algorithm>
#include <array>
#include <vector>

namespace Tovrik::Content {
namespace {

/// Articles and prepositions of a name, which say nothing of what it names.
constexpr std::array<std::u32string_view, 18> LITTLE_WORDS{
    U"les",   U"der", U"die", U"das", U"den", U"des", U"del", U"dei", U"della",
    U"delle", U"los", U"las", U"gli", U"dos", U"sul", U"sur", U"une", U"und"};

/// Endings that several unrelated words of a language share.
constexpr std::array<std::u32string_view, 4> ENDINGS{U"erei", U"erie", U"eria", U"iere"};

/// The shortest part that counts as a word of its own in a compound.
constexpr std::size_t SHORTEST_PART = 4;
/// The shortest word that is compared at all; shorter ones are articles and the like.
constexpr std::size_t SHORTEST_WORD = 3;

bool IsHan(char32_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF);
}

bool IsAlphabetic(char32_t c)
{
    return c < 0x0530; // Latin, Greek and Cyrillic
}

/// The words of a name in lower case, with the accents of alphabetic letters taken off.
std::vector<std::u32string> WordsOf(std::string_view name)
{
    const QString lower = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower();
    std::vector<std::u32string> words(1);
    for (const char32_t letter : lower.toUcs4()) {
        if (!QChar::isLetterOrNumber(letter) && QChar::category(letter) != QChar::Mark_NonSpacing) {
            if (!words.back().empty())
                words.emplace_back();
            continue;
        }
        if (!IsAlphabetic(letter)) {
            words.back() += letter;
            continue;
        }
        const QString bare = QString::fromUcs4(&letter, 1).normalized(QString::NormalizationForm_D);
        for (const char32_t part : bare.toUcs4())
            if (QChar::category(part) != QChar::Mark_NonSpacing)
                words.back() += part;
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

std::u32string LongestCommonPart(const std::u32string& a, const std::u32string& b)
{
    std::size_t bestLength = 0;
    std::size_t bestStart = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) {
            std::size_t length = 0;
            while (i + length < a.size() && j + length < b.size() && a[i + length] == b[j + length])
                ++length;
            if (length > bestLength) {
                bestLength = length;
                bestStart = i;
            }
        }
    return a.substr(bestStart, bestLength);
}

/// Words in scripts without spaces: one character of the same meaning, or two of any other kind.
std::u32string SharedInWriting(const std::u32string& a, const std::u32string& b)
{
    const std::u32string common = LongestCommonPart(a, b);
    if (common.size() >= 2)
        return common;
    for (const char32_t letter : a)
        if (IsHan(letter) && b.find(letter) != std::u32string::npos)
            return std::u32string(1, letter);
    return {};
}

std::u32string SharedInAlphabet(const std::u32string& a, const std::u32string& b)
{
    const auto little = [](const std::u32string& word) {
        return word.size() < SHORTEST_WORD || std::ranges::find(LITTLE_WORDS, word) != LITTLE_WORDS.end();
    };
    if (little(a) || little(b))
        return {};

    // The same word, or one that begins like another: "Dig" and "Digger", "Eishandel" and "Eisberg".
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t prefix = 0;
    while (prefix < shorter && a[prefix] == b[prefix])
        ++prefix;
    if (prefix >= SHORTEST_WORD)
        return a.substr(0, prefix);

    // One inside the other: "Hielo" and "Rompehielos".
    const std::u32string& inner = a.size() <= b.size() ? a : b;
    const std::u32string& outer = a.size() <= b.size() ? b : a;
    if (inner.size() >= SHORTEST_PART && outer.find(inner) != std::u32string::npos)
        return inner;

    // The same last part: "Greenhouses" and "Glasshouses", unless it is only a plural or an ending.
    std::size_t suffix = 0;
    while (suffix < shorter && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;
    std::u32string last = a.substr(a.size() - suffix);
    if (last.ends_with(U's'))
        last.pop_back();
    for (const std::u32string_view ending : ENDINGS)
        if (last.ends_with(ending))
            last.resize(last.size() - ending.size());
    if (last.size() >= SHORTEST_PART)
        return a.substr(a.size() - suffix);

    // The last part of one is the first of the other: "Basislager" and "Lagerkoch".
    for (std::size_t length = shorter; length >= SHORTEST_PART; --length) {
        if (a.ends_with(std::u32string_view(b).substr(0, length)))
            return b.substr(0, length);
        if (b.ends_with(std::u32string_view(a).substr(0, length)))
            return a.substr(0, length);
    }
    return {};
}

} // namespace

std::string SharedWord(std::string_view name, std::string_view other)
{
    for (const std::u32string& a : WordsOf(name))
        for (const std::u32string& b : WordsOf(other)) {
            const bool alphabetic = std::ranges::all_of(a + b, IsAlphabetic);
            if (const std::u32string shared = alphabetic ? SharedInAlphabet(a, b) : SharedInWriting(a, b);
                !shared.empty())
                return QString::fromUcs4(shared.data(), static_cast<qsizetype>(shared.size())).toStdString();
        }
    return {};
}

} // namespace Tovrik::Content
