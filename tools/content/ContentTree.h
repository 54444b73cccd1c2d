#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Tovrik::Content {

using Json = nlohmann::ordered_json;

/// What is wrong with the content. A blocker leaves nothing sound to pack; any other problem fails
/// only the check, so that half-finished work can still be run.
class Problems {
public:
    void Add(std::string_view file, std::string_view message);
    void AddBlocker(std::string_view file, std::string_view message);

    const std::vector<std::string>& All() const { return all; }
    const std::vector<std::string>& Blockers() const { return blockers; }

private:
    std::vector<std::string> all;
    std::vector<std::string> blockers;
};

/// One file of the content.
struct SourceFile {
    /// From the content root: "art/icons/gold.svg".
    std::string Path;
    std::filesystem::path Location;

    /// "art"
    std::string TopFolder() const;
    /// "icons/gold.svg"
    std::string PathBelowTop() const;
    /// "icons/gold"
    std::string ResourcePath() const;
    /// "gold"
    std::string Stem() const;
    /// "svg"
    std::string Extension() const;

    std::string Read() const;

    /// Null, with a blocker, when the file is not JSON.
    Json ReadJson(Problems& problems) const;
};

/// The files of several content roots, the written and the generated, seen as one tree.
class ContentTree {
public:
    ContentTree(const std::vector<std::filesystem::path>& roots, Problems& problems);

    /// The files at any depth below a folder, in path order; every file for the empty folder.
    std::vector<SourceFile> Below(const std::string& folder) const;

    const SourceFile* Find(const std::string& path) const;

    /// Changes whenever a file is added, removed or written.
    std::string Fingerprint() const;

private:
    std::map<std::string, SourceFile> files;
};

/// The packed files' bytes by their path below the share folder.
using PackedFiles = std::map<std::string, std::string>;

} // namespace Tovrik::Content
