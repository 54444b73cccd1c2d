#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/Asset.h"

/// What was packaged with the game, by resource path: a file's path below its folder of `content/`,
/// without the extension ("logger-config", "Data/Misc/IconData", "Prefabs/Modals/TintModal").
namespace Tovrik::PackagedResources {

/// The resource's file with the first of the extensions ("qml", "svg", "" for none) that exists.
std::optional<std::filesystem::path> Find(std::string_view path,
                                          std::initializer_list<std::string_view> extensions);

/// The text of a .txt or .json resource.
std::optional<std::string> LoadText(std::string_view path);

/// A picture, sound or record; null when there is none.
template <class T>
std::shared_ptr<T> Load(std::string_view path)
{
    return AssetSource::Packaged().Load<T>(path);
}

/// Looks in `folder` before the packaged resources, so that a test can bring its own. An empty path
/// ends that.
void UseOverlay(const std::filesystem::path& folder);

/// Forgets the loaded assets. Those still in use live on.
void ClearCache();

} // namespace Tovrik::PackagedResources
