#include "content/Records.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Tovrik::Content {
namespace {

constexpr std::size_t RGB_LENGTH = 7;

bool IsColorReference(const Json& value)
{
    const auto* text = value.get_ptr<const std::string*>();
    return text && text->size() > 1 && text->front() == '$' &&
           std::isalpha(static_cast<unsigned char>((*text)[1]));
}

bool IsColor(const std::string& text)
{
    return (text.size() == RGB_LENGTH || text.size() == RGB_LENGTH + 2) && text.front() == '#' &&
           text.find_first_not_of("0123456789ABCDEFabcdef", 1) == std::string::npos;
}

} // namespace

Json RecordExpander::Expand(const Json& value, const std::string& theme, const std::string& file) const
{
    if (IsColorReference(value))
        return Color(value.get<std::string>(), theme, file);
    if (!value.is_structured())
        return value;

    Json expanded(value.type());
    for (const auto& member : value.items()) {
        if (value.is_array())
            expanded.push_back(Expand(member.value(), theme, file));
        else if (member.key() == "@art" || member.key() == "@audio")
            AddFolders(expanded, member.key().substr(1), member.value(), file);
        else
            expanded[member.key()] = Expand(member.value(), theme, file);
    }
    return expanded;
}

std::string RecordExpander::Color(const std::string& reference, const std::string& theme,
                                  const std::string& file) const
{
    const std::size_t slash = reference.find('/');
    const std::string name = reference.substr(0, slash).substr(1);
    const std::size_t dot = name.find('.');

    std::string color;
    if (const auto palette = Palettes.find(dot == std::string::npos ? theme : name.substr(0, dot));
        palette != Palettes.end()) {
        if (const auto found = palette->second.find(name.substr(dot + 1)); found != palette->second.end())
            color = slash == std::string::npos
                        ? found->second
                        : found->second.substr(0, RGB_LENGTH) + reference.substr(slash + 1);
    }
    if (!IsColor(color))
        problems.AddBlocker(file, fmt::format("[{}] gives no #RRGGBB or #RRGGBBAA colour in the theme [{}]",
                                              reference, theme));
    return color;
}

void RecordExpander::AddFolders(Json& table, const std::string& top, const Json& folders,
                                const std::string& file) const
{
    for (const Json& folder : folders) {
        const std::string path = top + '/' + (folder.is_string() ? folder.get<std::string>() : folder.dump());
        const std::vector<SourceFile> sources = tree.Below(path);
        if (sources.empty())
            problems.Add(file, fmt::format("there is nothing in [{}]", path));
        for (const SourceFile& source : sources)
            table[source.Stem()] = source.ResourcePath();
    }
}

} // namespace Tovrik::Content
