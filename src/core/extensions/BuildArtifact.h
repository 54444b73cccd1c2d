#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tovrik {

/// What the build wrote about itself in the packaged text "build.artifact".
struct BuildArtifact {
    std::string Project;
    std::string Timestamp;
    std::string Version = "<unknown>";
    std::string Branch = "<unknown>";
    std::string Commit = "<unknown>";

    /// Never throws. A missing or unreadable text is logged and gives the default record; one that names no
    /// project is logged and gives nothing.
    static std::optional<BuildArtifact> Load();
    static std::optional<BuildArtifact> Load(std::string_view json);

    std::string ToString() const;
};

} // namespace Tovrik
