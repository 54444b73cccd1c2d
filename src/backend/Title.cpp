#include "backend/Title.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <span>

namespace Tovrik::Backend {

namespace fs = std::filesystem;

struct Title::Documents {
    std::string MinVersion;
    std::map<std::string, std::string> Data;
    std::vector<Json> News;
    Json Index;
};

namespace {

constexpr int MAX_RIVALS = 100'000;

/// Hands the file's JSON to `read`, and names the file in whatever goes wrong.
template <typename Reader>
void ReadDocument(const fs::path& file, Reader read)
{
    try {
        std::ifstream stream(file);
        if (!stream)
            throw std::runtime_error("cannot be read");
        read(Json::parse(stream));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

Json ReadNewsItem(const Json& item)
{
    Json news;
    for (const char* field : {"NewsId", "Timestamp", "Title", "Body"})
        news[field] = item.at(field).get<std::string>();
    // By language code, each with its own "Title" and "Body".
    if (const auto translations = item.find("Translations"); translations != item.end()) {
        for (const auto& [language, text] : translations->items())
            for (const char* field : {"Title", "Body"})
                news["Translations"][language][field] = text.at(field).get<std::string>();
    }
    return news;
}

RivalGroup ReadRivalGroup(const Json& json)
{
    RivalGroup group{.LeaderboardPrefix = json.at("LeaderboardPrefix").get<std::string>(),
                     .Count = json.at("Count").get<int>(),
                     .WeakestShare = json.at("WeakestShare").get<double>()};
    for (const Json& point : json.at("Curve"))
        group.Curve.push_back({point.at("Hours").get<double>(), point.at("Score").get<double>()});

    if (group.Count < 0 || group.Count > MAX_RIVALS || group.WeakestShare <= 0 || group.WeakestShare > 1)
        throw std::runtime_error("a rival group's Count or WeakestShare is out of range");
    if (group.Curve.empty() || !std::ranges::is_sorted(group.Curve, {}, &RivalGroup::Point::Hours))
        throw std::runtime_error("a Curve needs points in the order of their Hours");
    if (std::ranges::any_of(group.Curve,
                            [](auto point) { return point.Score < 0 || point.Score > Fields::MAX_INT; }))
        throw std::runtime_error("a Score is out of range");
    return group;
}

/// Puts `base` before a path, or before each path of a map. An empty path means "none" and stays empty.
void MakeAbsolute(Json& paths, const std::string& base)
{
    if (paths.is_object()) {
        for (Json& path : paths)
            MakeAbsolute(path, base);
    } else if (paths.is_string() && !paths.get_ref<const std::string&>().empty()) {
        paths = base + paths.get<std::string>();
    }
}

} // namespace

double RivalGroup::TopScore(double hours) const
{
    const auto next = std::ranges::upper_bound(Curve, hours, {}, &Point::Hours);
    if (next == Curve.begin())
        return Curve.front().Score;
    if (next == Curve.end())
        return Curve.back().Score;
    const Point& last = *std::prev(next);
    return std::lerp(last.Score, next->Score, (hours - last.Hours) / (next->Hours - last.Hours));
}

Title::Title(const fs::path& shareDir)
    : servedDir(fs::weakly_canonical(shareDir / "served")), documents(std::make_unique<Documents>())
{
    ReadDocument(shareDir / "backend/title.json", [&](const Json& json) {
        json.at("MinVersion").get_to(documents->MinVersion);
        json.at("TitleData").get_to(documents->Data);
    });
    ReadDocument(shareDir / "backend/news.json", [&](const Json& json) {
        std::ranges::transform(json.at("News"), std::back_inserter(documents->News), ReadNewsItem);
    });
    ReadDocument(shareDir / "backend/rivals.json", [&](const Json& json) {
        std::ranges::transform(json.at("Rivals"), std::back_inserter(rivals), ReadRivalGroup);
    });
    ReadDocument(servedDir / "index.json",
                 [&](const Json& json) { documents->Index = json.get<Json::object_t>(); });

    // Times written alike sort as texts.
    std::ranges::stable_sort(
        documents->News, [](const Json& a, const Json& b) { return a.at("Timestamp") > b.at("Timestamp"); });
}

Title::~Title() = default;

Json Title::Data(const std::vector<std::string>& keys) const
{
    Json data = Json::object();
    for (const auto& [key, value] : documents->Data) {
        if (keys.empty() || std::ranges::find(keys, key) != keys.end())
            data[key] = value;
    }
    return data;
}

Json Title::News(int count, const std::string& language) const
{
    const auto& news = documents->News;
    Json latest = Json::array();
    for (Json item : std::span(news).first(std::min<std::size_t>(count, news.size()))) {
        if (const auto translation = item.find("Translations"); translation != item.end()) {
            if (const auto own = translation->find(language); own != translation->end())
                item.update(*own);
            item.erase("Translations");
        }
        latest.push_back(std::move(item));
    }
    return latest;
}

Json Title::DataConfig(const std::string& baseUrl) const
{
    Json config = documents->Index;
    for (auto& [name, paths] : config.items()) {
        if (name != "ManifestName")
            MakeAbsolute(paths, baseUrl + std::string(DOWNLOAD_PATH));
    }
    config["MinVersion"] = documents->MinVersion;
    return config;
}

std::optional<fs::path> Title::FindDownload(std::string_view relativePath) const
{
    if (relativePath.find('\0') != std::string_view::npos)
        return std::nullopt;

    // Resolving first also catches absolute paths and links that point out of the folder.
    std::error_code error;
    fs::path file = fs::canonical(servedDir / relativePath, error);
    if (error || std::ranges::mismatch(servedDir, file).in1 != servedDir.end() ||
        !fs::is_regular_file(file, error))
        return std::nullopt;
    return file;
}

} // namespace Tovrik::Backend
