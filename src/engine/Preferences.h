#pragma once

#include "engine/Storage.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tovrik {

/// The preferences cannot be opened or saved. The message is fit to show to the player.
class PreferencesError : public std::runtime_error {
public:
    explicit PreferencesError(const std::string& message, std::optional<StorageProblem> problem = {})
        : std::runtime_error(message), problem(std::move(problem))
    {}

    /// Set when the disk is full, the folder refuses the write or another program keeps the game from it.
    const std::optional<StorageProblem>& Problem() const { return problem; }

private:
    std::optional<StorageProblem> problem;
};

/// Another program has the file open, in a write of its own or in a read that it keeps, and keeps the game
/// out for longer than it waits.
class PreferencesBusyError : public PreferencesError {
public:
    using PreferencesError::PreferencesError;
};

/// Another running game holds the data folder.
class DataFolderInUseError : public PreferencesError {
public:
    using PreferencesError::PreferencesError;
};

} // namespace Tovrik

/// The key-value store that holds the saves and settings. Changes are seen at once and reach the disk
/// with the next `Save`, all of them or none. A key has one type: read as another, it gives the
/// fallback. Until `Open` the store lives in memory only, which is all that most tests need.
namespace Tovrik::Preferences {

/// Loads `preferences.sqlite` from `folder`, and keeps other games out of that folder until `Close`.
/// A file that is beyond reading is set aside under another name, never overwritten.
void Open(const std::filesystem::path& folder);

/// Where the last `Open` set a damaged file aside, if it did.
std::optional<std::filesystem::path> SetAside();
/// Where the last `Open` set aside a write-ahead log that lay beside the file but cannot be its own, if it
/// did. The file itself opened as it was.
std::optional<std::filesystem::path> LogSetAside();
/// Whether the last `Open` found no file, and so began an empty one.
bool WereMissing();
/// Copies the file as it is on the disk now to "preferences.sqlite.damaged-<n>" beside it, with the first
/// number not taken, for a loss found in what it holds, and returns the copy's name. Throws
/// `std::filesystem::filesystem_error`, or `PreferencesError` when no file is open.
std::filesystem::path KeepCopyAside();

/// Saves, releases the folder and leaves an empty store in memory.
void Close();

/// Returns once every change is on the disk. After a failure the changes wait for the next attempt.
void Save();

/// A number that the file keeps outside its rows, which no loss of rows takes with them: 0 in a file that
/// never had one, and in one that the last `Open` began anew. Set, it reaches the disk with the next `Save`.
int Mark();
void SetMark(int mark);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

} // namespace Tovrik::Preferences
