/*
 * Turns markup into a flat list of runs, resolving nested tags on the way. The parser walks the
 * text and keeps a stack of open tags; a stretch of text or a sprite takes the attributes that
 * this stack gives at that moment. A style tag sends its definition through the same Read one
 * level deeper, onto the same stack. The depth stored with a tag keeps a definition and the text
 * around it from closing one another's tags.
 */
#include "engine/widgets/Markup.h"

#include <algorithm>
#include <charconv>

namespace Tovrik {
namespace {

/// Styles may use styles, and must not do so for ever.
constexpr int DEEPEST_STYLE = 4;
// Bounds the search for the end of a tag, so that a lone "<" does not cause a scan of the whole
// remaining text.
constexpr std::size_t LONGEST_TAG = 256;
constexpr float SMALLEST_SCALE = 0.1f;
constexpr float LARGEST_SCALE = 10;

constexpr std::pair<std::string_view, std::string_view> COLOR_NAMES[] = {
    {"black", "#000000"},  {"blue", "#0000FF"}, {"green", "#00FF00"}, {"orange", "#FF8000"},
    {"purple", "#A020F0"}, {"red", "#FF0000"},  {"white", "#FFFFFF"}, {"yellow", "#FFFF00"}};

struct Tag {
    std::string_view Name;
    std::string_view Value;
    std::string_view Attribute;
    std::string_view AttributeValue;
};

// Cuts length characters off the front of text and drops skipAfter more. A length of npos, from a
// search that found nothing, takes all that is left, and the skip stops at the end of the text.
std::string_view Take(std::string_view& text, std::size_t length, std::size_t skipAfter = 0)
{
    const std::string_view taken = text.substr(0, length);
    text.remove_prefix(std::min(taken.size() + skipAfter, text.size()));
    return taken;
}

/// Reads `name`, `name=value` or `name="a value"`.
std::pair<std::string_view, std::string_view> TakePair(std::string_view& text)
{
    Take(text, text.find_first_not_of(' '));
    const std::string_view name = Take(text, text.find_first_of("= "));
    if (!text.starts_with('='))
        return {name, {}};
    text.remove_prefix(1);
    if (!text.starts_with('"'))
        return {name, Take(text, text.find(' '))};
    text.remove_prefix(1);
    return {name, Take(text, text.find('"'), 1)};
}

// Both pairs come off the same view in turn: sprite="a b" name=c gives the name sprite, the value
// a b, the attribute name and its value c. Whatever follows is ignored. The fields point into the
// markup, which must outlive them.
Tag ReadTag(std::string_view body)
{
    Tag tag;
    std::tie(tag.Name, tag.Value) = TakePair(body);
    std::tie(tag.Attribute, tag.AttributeValue) = TakePair(body);
    return tag;
}

std::optional<Color> ReadColor(std::string_view value)
{
    for (const auto& [name, hex] : COLOR_NAMES)
        if (name == value)
            return Color::Parse(hex);
    return Color::Parse(value);
}

/// "50" is a size, "+10" and "-8" change the label's, and "50%" is a share of it.
std::optional<float> ReadScale(std::string_view value, float fontSize)
{
    const bool relative = value.starts_with('+') || value.starts_with('-');
    const bool percent = value.ends_with('%');
    // from_chars reads a minus but rejects a plus, so the plus has to go first.
    value.remove_prefix(value.starts_with('+'));
    value.remove_suffix(percent);

    float number = 0;
    const char* end = value.data() + value.size();
    const auto read = std::from_chars(value.data(), end, number);
    // An empty value, trailing characters or a font size of zero or less make the size unreadable,
    // and the tag then shows as text.
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(number) || fontSize <= 0)
        return std::nullopt;
    // At a font size of 40, "20" gives 0.5, "+10" gives 0.25 + 1 = 1.25, "-8" gives -0.2 + 1 = 0.8
    // and "+50%" gives 1.5.
    const float scale = (percent ? number / 100 : number / fontSize) + (relative ? 1.0f : 0.0f);
    return std::clamp(scale, SMALLEST_SCALE, LARGEST_SCALE);
}

class Parser {
public:
    Parser(float fontSize, const StyleSheet& styles) : fontSize(fontSize), styles(styles) {}

    void Read(std::string_view markup, int depth)
    {
        while (!markup.empty()) {
            // The text must be added before the next tag is applied, or it would get that tag's
            // attributes.
            AddText(Take(markup, markup.find('<')));
            if (markup.empty())
                return;
            markup.remove_prefix(1);
            const std::size_t end = markup.substr(0, LONGEST_TAG).find_first_of("<>");
            const bool closed = end != std::string_view::npos && markup[end] == '>';
            // A space after the bracket makes it plain text; without this test TakePair would skip
            // the space and find a tag.
            if (closed && !markup.starts_with(' ') && Apply(ReadTag(markup.substr(0, end)), depth)) {
                markup.remove_prefix(end + 1);
                continue;
            }
            // A refused tag gives up just its bracket. What follows is read again, so a proper tag
            // further on still works.
            AddText("<");
            if (markup.starts_with(TAG_BREAKER))
                markup.remove_prefix(TAG_BREAKER.size());
        }
    }

    std::vector<TextRun> Runs;

private:
    struct OpenTag {
        std::string_view Name;
        /// Only the fields of this kind of tag count.
        TextAttributes Says;
        const TextStyle* Style = nullptr;
        /// How many styles' definitions it lies within.
        int Depth = 0;
    };

    bool Apply(const Tag& tag, int depth)
    {
        if (tag.Name.starts_with('/'))
            return Close(tag.Name.substr(1), depth);
        if (tag.Name == "sprite") {
            const std::string_view name = tag.Attribute == "name" ? tag.AttributeValue : tag.Value;
            if (!name.empty())
                Runs.push_back({{}, std::string(name), Current()});
            return !name.empty();
        }

        OpenTag opened{tag.Name, {}, nullptr, depth};
        if (tag.Name == "color") {
            opened.Says.Color = ReadColor(tag.Value);
            if (!opened.Says.Color)
                return false;
        } else if (tag.Name == "size") {
            const std::optional<float> scale = ReadScale(tag.Value, fontSize);
            if (!scale)
                return false;
            opened.Says.Scale = *scale;
        } else if (tag.Name == "font" && !tag.Value.empty()) {
            opened.Says.Font = tag.Value;
            opened.Says.Material = tag.Attribute == "material" ? tag.AttributeValue : "";
        } else if (tag.Name == "link") {
            opened.Says.Link = tag.Value;
        } else if (tag.Name == "style" && !tag.Value.empty()) {
            // An unknown or too deeply nested style is still pushed, without a definition, so that
            // its closing tag finds a partner. Definitions are read at depths 1 to 4, and a style
            // tag at depth 4 adds nothing, which stops styles that use themselves.
            opened.Style = depth < DEEPEST_STYLE ? styles.Find(tag.Value) : nullptr;
        } else {
            return false;
        }
        open.push_back(opened);
        if (opened.Style)
            Read(opened.Style->Opening, depth + 1);
        return true;
    }

    bool Close(std::string_view name, int depth)
    {
        if (name != "color" && name != "size" && name != "font" && name != "link" && name != "style")
            return false;
        const auto found = std::find_if(open.rbegin(), open.rend(), [&](const OpenTag& tag) {
            return tag.Name == name && tag.Depth == depth;
        });
        // A known closing tag without a partner at this depth is swallowed, not shown.
        if (found == open.rend())
            return true;

        // Reading the closing definition can change the stack and invalidate found, so what is
        // needed later is taken from it now.
        const std::size_t index = open.rend() - found - 1;
        if (const TextStyle* style = found->Style) {
            // Runs one level deeper to reach the tags that the opening definition left open. Those
            // still open right after the style are then removed, up to the next tag that is not
            // deeper than it.
            Read(style->Closing, depth + 1);
            while (index + 1 < open.size() && open[index + 1].Depth > depth)
                open.erase(open.begin() + index + 1);
        }
        open.erase(open.begin() + index);
        return true;
    }

    // Later tags replace earlier ones of their kind, so sizes do not multiply: 50% inside 50% is
    // still 0.5. A font tag without a material keeps that of a font around it.
    TextAttributes Current() const
    {
        TextAttributes current;
        for (const OpenTag& tag : open) {
            if (tag.Name == "color")
                current.Color = tag.Says.Color;
            else if (tag.Name == "size")
                current.Scale = tag.Says.Scale;
            else if (tag.Name == "link")
                current.Link = tag.Says.Link;
            else if (tag.Name == "font")
                current.Font = tag.Says.Font;
            if (!tag.Says.Material.empty())
                current.Material = tag.Says.Material;
        }
        return current;
    }

    void AddText(std::string_view text)
    {
        if (text.empty())
            return;
        TextAttributes current = Current();
        // Joining equal neighbours keeps a refused bracket from splitting a run. Text after a
        // sprite starts a new one.
        if (!Runs.empty() && Runs.back().Sprite.empty() && Runs.back().Attributes == current)
            Runs.back().Text += text;
        else
            Runs.push_back({std::string(text), {}, std::move(current)});
    }

    float fontSize;
    const StyleSheet& styles;
    std::vector<OpenTag> open;
};

} // namespace

std::vector<TextRun> ParseMarkup(std::string_view markup, float fontSize, const StyleSheet& styles)
{
    Parser parser(fontSize, styles);
    parser.Read(markup, 0);
    // A member is not moved by a plain return, so without the move the runs would be copied.
    return std::move(parser.Runs);
}

} // namespace Tovrik
