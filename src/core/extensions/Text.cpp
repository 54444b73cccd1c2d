/*
 * Cuts, replaces and parses plain text without a locale. Trim returns a view into the caller's
 * text, which must outlive it, while Split and ReplaceAll return copies.
 */
#include "core/extensions/Text.h"

#include <charconv>

namespace Tovrik {

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(BLANKS);
    // Without this, substr would throw on a text that is empty or all blanks.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string replaced;
    // An empty `from` would be found at 0 every time, and the loop would never end.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::optional<int> ParseInt(std::string_view text)
{
    text = Trim(text);
    // from_chars accepts a minus but no plus. "+-5" keeps its plus and so is refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace Tovrik
