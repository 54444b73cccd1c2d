#include "content/StringTables.h"

#include <regex>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace Tovrik::Content {
namespace {

const std::string ENGLISH = "English";
/// The placeholders of every token that has had any, kept for good.
const std::string RECORD = "strings/placeholders.txt";

std::string Trimmed(const std::string& text)
{
    constexpr const char* BLANKS = " \t\r";
    const std::size_t first = text.find_first_not_of(BLANKS);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
}

bool IsUtf8(const std::string& text)
{
    using Handler = Json::error_handler_t;
    const Json value = text;
    return value.dump(-1, ' ', false, Handler::ignore) == value.dump(-1, ' ', false, Handler::replace);
}

/// The placeholders that a text must keep in every language: each `{0}` or `{name}` once, also where it has a
/// width or a style, `{0,8}` or `{0:N0}`, since the game fills those with the same argument, and each tag,
/// such as `<style=OrangeColor>` or `<sprite name=trophy>`, as often as it occurs.
std::multiset<std::string> Placeholders(const std::string& text)
{
    static const std::regex PLACEHOLDER(R"(\{(\w+)(?:,[^{}:]*)?(?::[^{}]*)?\}|<[^<>\s][^<>]*>)");
    std::multiset<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), PLACEHOLDER);
         match != std::sregex_iterator(); ++match) {
        const std::string item = (*match)[1].matched ? "{" + (*match)[1].str() + "}" : match->str();
        if (!item.starts_with('{') || !found.contains(item))
            found.insert(item);
    }
    return found;
}

/// The placeholders that the game fills with its arguments, `{0}` or `{name}`, in the order of the text.
std::vector<std::string> Arguments(const std::string& text)
{
    std::vector<std::string> found;
    for (const std::string& item : Placeholders(text))
        if (item.starts_with('{'))
            found.push_back(item);
    return found;
}

std::string Listed(const std::vector<std::string>& items)
{
    return items.empty() ? "none" : fmt::format("{}", fmt::join(items, " "));
}

/// What `of` has and `than` lacks, for a message.
std::string Surplus(const std::multiset<std::string>& of, const std::multiset<std::string>& than)
{
    std::vector<std::string> extra;
    std::ranges::set_difference(of, than, std::back_inserter(extra));
    return extra.empty() ? "nothing" : fmt::format("{}", fmt::join(extra, " "));
}

} // namespace

std::string LowerCase(std::string text)
{
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

StringTables::StringTables(const ContentTree& tree, Problems& problems)
{
    for (const std::string& language : Languages())
        tables[language];
    for (const SourceFile& file : tree.Below("strings")) {
        if (file.Path == RECORD)
            continue;
        const std::string path = file.PathBelowTop();
        if (const auto table = tables.find(path.substr(0, path.find('/'))); table != tables.end())
            ReadFile(file, table->second, problems);
        else
            problems.AddBlocker(file.Path,
                                "is not in the folder of a supported language, such as strings/English");
    }
    for (const auto& [language, table] : tables) {
        if (language != ENGLISH && !table.empty())
            CompareWithEnglish(language, problems);
    }
    CompareWithRecord(tree.Find(RECORD), problems);
}

const std::vector<std::string>& StringTables::Languages()
{
    static const std::vector<std::string> languages{ENGLISH,   "French",  "German",   "Italian", "Portuguese",
                                                    "Spanish", "Turkish", "Japanese", "Korean",  "Russian"};
    return languages;
}

bool StringTables::Defines(const std::string& token) const
{
    const Table& english = tables.at(ENGLISH);
    const auto found = english.find(LowerCase(token));
    return found != english.end() && found->second.Token == token;
}

std::string StringTables::TextIn(const std::string& language, const std::string& token) const
{
    for (const std::string& table : {language, ENGLISH})
        if (const auto found = tables.at(table).find(LowerCase(token)); found != tables.at(table).end())
            return found->second.Text;
    return {};
}

std::string StringTables::TableOf(const std::string& language) const
{
    const Table& translated = tables.at(language);
    std::string text = fmt::format("# {}\n", language);
    for (const auto& [key, english] : tables.at(ENGLISH)) {
        const auto found = translated.find(key);
        text += fmt::format("{}={}\n", english.Token,
                            found == translated.end() ? english.Text : found->second.Text);
    }
    return text;
}

void StringTables::ReadFile(const SourceFile& file, Table& table, Problems& problems)
{
    const std::string text = file.Read();
    if (!IsUtf8(text) || text.starts_with("\xEF\xBB\xBF"))
        problems.AddBlocker(file.Path, "is not UTF-8 without a byte order mark");

    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string place = fmt::format("{}:{}", file.Path, ++number);
        line = Trimmed(line);
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::size_t equals = line.find('=');
        if (equals == 0 || equals == std::string::npos) {
            problems.Add(place, "is not of the form token = text");
            continue;
        }
        const std::string token = Trimmed(line.substr(0, equals));
        const auto [kept, added] =
            table.try_emplace(LowerCase(token), Line{token, Trimmed(line.substr(equals + 1)), place});
        if (!added)
            problems.Add(place, fmt::format("[{}] is already defined at {}", token, kept->second.Place));
    }
}

void StringTables::CompareWithEnglish(const std::string& language, Problems& problems) const
{
    const Table& english = tables.at(ENGLISH);
    const Table& translated = tables.at(language);
    for (const auto& [key, line] : translated) {
        if (!Defines(line.Token))
            problems.Add(line.Place, fmt::format("[{}] has no English text", line.Token));
        else if (const auto own = Placeholders(line.Text), wanted = Placeholders(english.at(key).Text);
                 own != wanted)
            problems.Add(line.Place,
                         fmt::format("[{}] has other placeholders than its English text: it lacks {} "
                                     "and adds {}",
                                     line.Token, Surplus(wanted, own), Surplus(own, wanted)));
    }
    for (const auto& [key, line] : english) {
        if (!translated.contains(key))
            problems.Add(line.Place, fmt::format("[{}] has no {} text", line.Token, language));
    }
}

void StringTables::CompareWithRecord(const SourceFile* record, Problems& problems) const
{
    Table recorded;
    if (record)
        ReadFile(*record, recorded, problems);
    for (const auto& [key, line] : tables.at(ENGLISH)) {
        const auto found = recorded.find(key);
        const std::vector<std::string> own = Arguments(line.Text);
        const std::vector<std::string> always =
            found == recorded.end() ? std::vector<std::string>() : Arguments(found->second.Text);
        if (std::set(own.begin(), own.end()) != std::set(always.begin(), always.end()))
            problems.Add(
                line.Place,
                fmt::format("[{}] has the placeholders {}, but has always had {} ({}): an older game "
                            "fills only those, also in the table that a newer server serves it. Give "
                            "the new wording a new token, and a new token's placeholders a line there",
                            line.Token, Listed(own), Listed(always), RECORD));
    }
    for (const auto& [key, line] : recorded)
        if (!Defines(line.Token))
            problems.Add(
                line.Place,
                fmt::format("[{}] has no English text: an older game asks for it, also in the table "
                            "that a newer server serves it, and shows the token where the table lacks "
                            "it. Keep the token with its wording",
                            line.Token));
}

} // namespace Tovrik::Content
