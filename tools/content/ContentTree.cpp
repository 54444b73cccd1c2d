#include "content/ContentTree.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/BundleFormat.h"
#include "engine/Files.h"

namespace Tovrik::Content {

namespace fs = std::filesystem;

void Problems::Add(std::string_view file, std::string_view message)
{
    // A file that goes into several bundles is read several times.
    std::string line = fmt::format("{}: {}", file, message);
    if (std::ranges::find(all, line) == all.end())
        all.push_back(std::move(line));
}

void Problems::AddBlocker(std::string_view file, std::string_view message)
{
    const std::size_t known = all.size();
    Add(file, message);
    if (all.size() > known)
        blockers.push_back(all.back());
}

std::string SourceFile::TopFolder() const
{
    return Path.substr(0, Path.find('/'));
}

std::string SourceFile::PathBelowTop() const
{
    return Path.substr(Path.find('/') + 1);
}

std::string SourceFile::ResourcePath() const
{
    return fs::path(PathBelowTop()).replace_extension();
}

std::string SourceFile::Stem() const
{
    return Location.stem();
}

std::string SourceFile::Extension() const
{
    return Location.has_extension() ? Location.extension().string().substr(1) : "";
}

std::string SourceFile::Read() const
{
    auto bytes = Files::Read(Location);
    if (!bytes)
        throw std::runtime_error(fmt::format("Unable to read [{}].", Location.string()));
    return std::move(*bytes);
}

Json SourceFile::ReadJson(Problems& problems) const
{
    try {
        return Json::parse(Read());
    } catch (const Json::exception& error) {
        problems.AddBlocker(Path, error.what());
        return nullptr;
    }
}

ContentTree::ContentTree(const std::vector<fs::path>& roots, Problems& problems)
{
    for (const fs::path& root : roots) {
        if (!fs::is_directory(root)) {
            problems.AddBlocker(root.string(), "is not a folder");
            continue;
        }
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            const fs::path& location = entry.path();
            if (!entry.is_regular_file() || location.filename().string().starts_with('.') ||
                location.extension() == ".md")
                continue;
            const std::string path = location.lexically_relative(root);
            if (!files.try_emplace(path, SourceFile{path, location}).second)
                problems.AddBlocker(path, "is in more than one content root");
        }
    }
}

std::vector<SourceFile> ContentTree::Below(const std::string& folder) const
{
    const std::string prefix = folder.empty() ? folder : folder + '/';
    std::vector<SourceFile> found;
    for (auto it = files.lower_bound(prefix); it != files.end() && it->first.starts_with(prefix); ++it)
        found.push_back(it->second);
    return found;
}

const SourceFile* ContentTree::Find(const std::string& path) const
{
    const auto found = files.find(path);
    return found == files.end() ? nullptr : &found->second;
}

std::string ContentTree::Fingerprint() const
{
    std::string listing;
    for (const auto& [path, file] : files)
        listing += fmt::format("{} {} {}\n", path, fs::file_size(file.Location),
                               fs::last_write_time(file.Location).time_since_epoch().count());
    return BundleFormat::ContentHash(listing);
}

} // namespace Tovrik::Content
