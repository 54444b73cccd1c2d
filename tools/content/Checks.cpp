#include "content/Checks.h"

#include <regex>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/AudioClip.h"

namespace Tovrik::Content {
namespace {

/// One file under examination, with what a check may compare it to.
struct Subject {
    const SourceFile& File;
    const ContentTree& Tree;
    const StringTables& Strings;
    Problems& Found;

    void Report(std::string_view message) const { Found.Add(File.Path, message); }
};

/// The first capture of every match of `pattern` in `text`.
std::vector<std::string> Captures(const std::string& text, const std::regex& pattern)
{
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

void CheckPlace(const Subject& subject)
{
    static const std::map<std::string, std::set<std::string>> EXTENSIONS{
        {"art", {"svg", "png"}},       {"audio", {"wav"}},   {"backend", {"json", "txt"}},
        {"balance", {"json"}},         {"live", {"json"}},   {"scores", {"score"}},
        {"settings", {"json", "txt"}}, {"strings", {"txt"}}, {"shaders", {"vert", "frag", "glsl", "inc"}},
        {"templates", {"qml", ""}},    {"themes", {"json"}}, {"tutorials", {"json", "txt"}}};
    const auto allowed = EXTENSIONS.find(subject.File.TopFolder());
    if (allowed == EXTENSIONS.end())
        subject.Report("is not in a folder that is packed");
    else if (!allowed->second.contains(subject.File.Extension()))
        subject.Report(fmt::format("is not a kind of file that belongs in [{}]", allowed->first));
}

void CheckJson(const Subject& subject)
{
    // The parser would let the last of two equal keys win in silence.
    std::vector<std::set<std::string>> keys;
    const auto onEvent = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start)
            keys.emplace_back();
        else if (event == Json::parse_event_t::object_end)
            keys.pop_back();
        else if (event == Json::parse_event_t::key && !keys.back().insert(parsed.get<std::string>()).second)
            subject.Report(fmt::format("has the key {} twice in one object", parsed.dump()));
        return true;
    };
    std::ignore = Json::parse(subject.File.Read(), onEvent);
}

void CheckSvg(const Subject& subject)
{
    const std::string text = subject.File.Read();
    if (text.find("<svg") == std::string::npos || text.find("viewBox=") == std::string::npos ||
        text.find("</svg>") == std::string::npos)
        subject.Report("is not a whole SVG picture with a viewBox");
    for (const char* element : {"<clipPath", "<mask", "<filter", "<pattern", "<image", "<script"}) {
        if (text.find(element) != std::string::npos)
            subject.Report(fmt::format("uses {}>, which the game does not draw", element));
    }
}

void CheckWav(const Subject& subject)
{
    AudioClip::FromWav(subject.File.Stem(), subject.File.Read());
}

void CheckTemplate(const Subject& subject)
{
    static const std::regex TOKEN(R"re(\btoken:\s*"([^"]+)"\s*[;}\n])re");
    static const std::regex COLOR(R"re("(#[0-9A-Fa-f]{3,8})")re");
    const std::string text = subject.File.Read();
    for (const std::string& token : Captures(text, TOKEN)) {
        if (!subject.Strings.Defines(token))
            subject.Report(fmt::format("the token [{}] has no English text", token));
    }
    for (const std::string& color : Captures(text, COLOR))
        subject.Report(fmt::format("the colour [{}] should come from the theme", color));
}

void CheckTemplatePaths(const Subject& subject)
{
    static const std::regex PATH(R"re("((?:Prefabs|Scenes)/[\w/ ]*\w)")re");
    const std::string text = subject.File.Read();
    for (const std::string& path : Captures(text, PATH)) {
        if (!subject.Tree.Find("templates/" + path + ".qml"))
            subject.Report(fmt::format("there is no template [{}]", path));
    }
}

/// A check, and the files that it applies to; an empty text stands for any. What it throws is reported.
struct Check {
    std::string_view TopFolder;
    std::string_view Extension;
    void (*Run)(const Subject&);
};

constexpr Check CHECKS[] = {
    {"", "", CheckPlace},
    {"", "json", CheckJson},
    {"art", "svg", CheckSvg},
    {"audio", "wav", CheckWav},
    {"templates", "qml", CheckTemplate},
    {"templates", "qml", CheckTemplatePaths},
    {"themes", "json", CheckTemplatePaths},
};

} // namespace

void CheckFiles(const ContentTree& tree, const StringTables& strings, Problems& problems)
{
    for (const SourceFile& file : tree.Below("")) {
        const Subject subject{file, tree, strings, problems};
        for (const Check& check : CHECKS) {
            try {
                if ((check.TopFolder.empty() || check.TopFolder == file.TopFolder()) &&
                    (check.Extension.empty() || check.Extension == file.Extension()))
                    check.Run(subject);
            } catch (const std::exception& error) {
                subject.Report(error.what());
            }
        }
    }
}

} // namespace Tovrik::Content
