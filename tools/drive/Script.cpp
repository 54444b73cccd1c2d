/*
 * Turns the text of a script into numbered lines of words, and reads durations. Quotes stay in the
 * words, and `Rest` takes off the outer pair when a command wants plain text.
 */
#include "drive/Script.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <span>
#include <sstream>

namespace Tovrik {
namespace {

std::vector<std::string> SplitWords(const std::string& line, int number)
{
    // The last word is the one being built; while it is empty, the loop stands between words.
    std::vector<std::string> words(1);
    bool quoted = false;
    for (const char character : line) {
        // Only at the start of a word, so `a#b` stays whole.
        if (character == '#' && !quoted && words.back().empty())
            break;
        quoted ^= character == '"';
        if (quoted || !std::isspace(static_cast<unsigned char>(character)))
            words.back() += character;
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (quoted)
        throw JourneyError(fmt::format("line {}: a quote is not closed", number));
    if (words.back().empty())
        words.pop_back();
    return words;
}

} // namespace

std::string ScriptLine::Rest(std::size_t first) const
{
    const std::string text = fmt::format("{}", fmt::join(std::span(Arguments).subspan(first), " "));
    const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

std::vector<ScriptLine> ParseScript(std::string_view text)
{
    std::vector<ScriptLine> lines;
    std::istringstream stream{std::string(text)};
    std::string line;
    // Blank lines count too, so that messages give the number an editor shows.
    for (int number = 1; std::getline(stream, line); ++number) {
        const std::vector<std::string> words = SplitWords(line, number);
        if (!words.empty())
            lines.push_back({number,
                             fmt::format("{}", fmt::join(words, " ")),
                             words.front(),
                             {words.begin() + 1, words.end()}});
    }
    return lines;
}

std::optional<TimeSpan> ParseDuration(std::string_view text)
{
    constexpr std::pair<std::string_view, double> UNITS[] = {
        {"ms", 0.001}, {"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400}};

    double amount = 0;
    const auto [unit, error] = std::from_chars(text.begin(), text.end(), amount);
    // `from_chars` also reads "inf", "nan" and negative numbers.
    if (error != std::errc() || !std::isfinite(amount) || amount < 0)
        return std::nullopt;
    // The whole remainder has to be the unit: "250ms" leaves "ms" and gives 0.25 seconds, while
    // "10" leaves nothing and is refused.
    for (const auto& [name, seconds] : UNITS)
        if (name == std::string_view(unit, text.end()))
            return TimeSpan::FromSeconds(amount * seconds);
    return std::nullopt;
}

} // namespace Tovrik
