#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tovrik {

/// Change the letter case of UTF-8 text, by the same rules in every language.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The scripts by which words are told apart where a language writes them without spaces. `Other` is every
/// script that puts spaces between its words.
enum class WritingSystem { Other, Hiragana, Katakana, Han, Hangul };

/// A run of letters and digits, lower-cased, in one writing system.
struct Word {
    std::u32string Letters;
    WritingSystem System = WritingSystem::Other;

    bool operator==(const Word&) const = default;
};

/// The words of a text. Anything but a letter, a digit or a mark ends a word, and so does a change of writing
/// system: "L'or !" gives "l" and "or", and "ゴールドを増やす" gives "ゴールド", "を", "増" and "やす".
std::vector<Word> SplitWords(std::string_view text);

} // namespace Tovrik
