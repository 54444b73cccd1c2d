#include "content/Packer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/Checks.h"
#include "content/ThemeBundles.h"
#include "engine/BundleFormat.h"
#include "engine/Encoding.h"
#include "engine/Files.h"

namespace Tovrik::Content {
namespace {

namespace fs = std::filesystem;

constexpr std::array PACKED_FOLDERS{"resources", "served", "backend"};

/// Turns a content tree into the packed files, in memory.
class Packing {
public:
    Packing(const ContentTree& tree, const StringTables& strings, Problems& problems)
        : problems(problems), expander(tree, problems)
    {
        Json index{{"LteScheduleUrl", ServeJson("schedule", tree.Find("live/schedule.json"))},
                   {"AbTestConfigUrl", ServeJson("ab-tests", tree.Find("live/ab-tests.json"))},
                   {"AssetBundleUrl", "bundles"},
                   {"ManifestName", PackThemeBundles(tree, expander, Packed, problems)},
                   {"LocalizationConfig", Json::object()},
                   {"Balance", Json::object()}};
        for (const std::string& language : StringTables::Languages()) {
            const std::string table = strings.TableOf(language);
            Packed[fmt::format("resources/Data/Localization/{}.txt", language)] = table;
            index["LocalizationConfig"][language] = Serve("strings-" + LowerCase(language), "txt", table);
        }
        for (const SourceFile& file : tree.Below("balance")) {
            if (index["Balance"].contains(file.Stem()))
                problems.AddBlocker(file.Path, "has the id of another balance");
            if (file.Extension() == "json")
                index["Balance"][file.Stem()] = ServeJson("balance-" + file.Stem(), &file);
        }
        Packed["served/index.json"] = index.dump(2) + '\n';

        for (const char* folder : {"templates", "art", "audio", "settings", "tutorials"})
            std::ranges::for_each(tree.Below(folder), [this](const SourceFile& file) { Package(file); });
        for (const SourceFile& file : tree.Below("backend"))
            Packed[file.Path] = file.Read();
    }

    PackedFiles Packed;

private:
    /// The game caches a download for ever under its bare file name, so the name carries the hash.
    std::string Serve(const std::string& stem, std::string_view extension, const std::string& text)
    {
        std::string name = fmt::format("{}-{}.{}.gz", stem, BundleFormat::ContentHash(text), extension);
        Packed["served/" + name] = Encoding::GzipCompress(text);
        return name;
    }

    std::string ServeJson(const std::string& stem, const SourceFile* file)
    {
        return file && !file->ReadJson(problems).is_null() ? Serve(stem, "json", file->Read()) : "";
    }

    void Package(const SourceFile& file)
    {
        // An event's pictures and sounds reach the player in its bundle alone.
        if (file.Path.starts_with("art/voyages/") || file.Path.starts_with("audio/voyages/"))
            return;
        std::string bytes = file.TopFolder() == "settings" && file.Extension() == "json"
                                ? expander.Expand(file.ReadJson(problems), "", file.Path).dump(2)
                                : file.Read();
        if (!Packed.try_emplace("resources/" + file.PathBelowTop(), std::move(bytes)).second)
            problems.AddBlocker(file.Path, "has the resource path of another file");
    }

    Problems& problems;
    RecordExpander expander;
};

void RemoveStaleFiles(const fs::path& share, const PackedFiles& packed)
{
    std::vector<fs::path> stale;
    for (const char* folder : PACKED_FOLDERS) {
        fs::create_directories(share / folder);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(share / folder)) {
            if (!entry.is_directory() && !packed.contains(entry.path().lexically_relative(share)))
                stale.push_back(entry.path());
        }
    }
    for (const fs::path& file : stale)
        fs::remove(file);
}

} // namespace

std::vector<std::string> Pack(const std::vector<fs::path>& roots, const fs::path& share)
{
    Problems problems;
    const ContentTree tree(roots, problems);

    // The build calls this every time, so it has to cost next to nothing when nothing changed.
    const fs::path stampFile = share / ".packed";
    const std::string stamp = fmt::format("{} {}\n", tree.Fingerprint(),
                                          fs::last_write_time("/proc/self/exe").time_since_epoch().count());
    const bool complete =
        std::ranges::all_of(PACKED_FOLDERS, [&](const char* name) { return fs::exists(share / name); });
    if (problems.Blockers().empty() && complete && Files::Read(stampFile) == stamp)
        return {};

    const Packing packing(tree, StringTables(tree, problems), problems);
    if (!problems.Blockers().empty())
        return problems.Blockers();

    fs::remove(stampFile);
    RemoveStaleFiles(share, packing.Packed);
    for (const auto& [path, bytes] : packing.Packed) {
        if (Files::Read(share / path) != bytes)
            Files::Write(share / path, bytes, Files::Flush::No);
    }
    Files::Write(stampFile, stamp, Files::Flush::No);
    return {};
}

std::vector<std::string> Check(const std::vector<fs::path>& roots)
{
    Problems problems;
    const ContentTree tree(roots, problems);
    const StringTables strings(tree, problems);
    const Packing packing(tree, strings, problems);
    CheckFiles(tree, strings, problems);
    return problems.All();
}

} // namespace Tovrik::Content
