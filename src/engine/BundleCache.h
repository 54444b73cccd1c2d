#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Downloaded bundles on the disk, by name and revision; a revision is a content hash or a version. A
/// hash at the end of a name is no part of it here, so all the builds of a bundle are its revisions.
/// The cache is only ever a saving: what cannot be read or written counts as absent.
namespace Tovrik::BundleCache {

std::string RevisionOfVersion(unsigned version);

bool Has(std::string_view name, std::string_view revision);
std::optional<std::string> Read(std::string_view name, std::string_view revision);
void Store(std::string_view name, std::string_view revision, std::string_view bytes);
void Drop(std::string_view name, std::string_view revision);
void DropOthers(std::string_view name, std::string_view revision);

} // namespace Tovrik::BundleCache
