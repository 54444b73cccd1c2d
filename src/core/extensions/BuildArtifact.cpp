/*
 * Turns the packaged JSON text into a record, and the record into one line of text. The overload
 * without arguments fetches the text and hands it to the other. That one checks in turn for an
 * empty text, a failed parse and an empty project.
 */
#include "core/extensions/BuildArtifact.h"

#include "engine/EngineLog.h"
#include "engine/PackagedResources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

constexpr std::string_view RESOURCE = "build.artifact";

} // namespace

std::optional<BuildArtifact> BuildArtifact::Load()
{
    // A missing text becomes an empty one, so both take the same path.
    return Load(PackagedResources::LoadText(RESOURCE).value_or(""));
}

std::optional<BuildArtifact> BuildArtifact::Load(std::string_view json)
{
    if (json.empty()) {
        EngineLog::Error(fmt::format("Unable to load build artifact [{}]", RESOURCE));
        return BuildArtifact();
    }

    BuildArtifact artifact;
    try {
        const auto members = nlohmann::json::parse(json);
        // An absent member keeps the default already in the record, while one that is not a string
        // throws and ends in the catch.
        artifact.Project = members.value("project", artifact.Project);
        artifact.Timestamp = members.value("timestamp", artifact.Timestamp);
        artifact.Version = members.value("version", artifact.Version);
        artifact.Branch = members.value("branch", artifact.Branch);
        artifact.Commit = members.value("commit", artifact.Commit);
    } catch (const nlohmann::json::exception& error) {
        EngineLog::Error(fmt::format("Could not parse build artifact [{}]", RESOURCE));
        EngineLog::Write({EngineLogKind::Exception, error.what()});
        // A fresh record, since `artifact` may be half filled when a later member throws.
        return BuildArtifact();
    }

    if (artifact.Project.empty()) {
        EngineLog::Error(fmt::format("Build artifact [{}] is null", RESOURCE));
        return std::nullopt;
    }
    return artifact;
}

std::string BuildArtifact::ToString() const
{
    return fmt::format("BuildArtifact project=[{}] version=[{}] branch=[{}] commit=[{}] timestamp=[{}]",
                       Project, Version, Branch, Commit, Timestamp);
}

} // namespace Tovrik
