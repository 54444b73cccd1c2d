#pragma once

#include "engine/Storage.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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
/// A file that is beyond reading is set aside under another name, never overwritten. Every page of it is
/// read, and its index checked against its table: one with a damaged page that its values can be read
/// without, as one of the index of their keys, is set aside too, and its values go on in a new file; where
/// the disk refuses that, the file stays as it was, and the `PreferencesError` says why, with
/// `StorageFault::Unknown` for a cause that the system does not name.
void Open(const std::filesystem::path& folder);

/// Where the last `Open` set a damaged file aside, if it did.
std::optional<std::filesystem::path> SetAside();
/// Where the last `Open` set aside a write-ahead log or a rollback journal that lay beside the file and that
/// it cannot tell is the file's own, if it did. The file itself opened as it was.
std::vector<std::filesystem::path> LogsSetAside();

/// A damaged file of the player's that was set aside, of which the player is still to hear.
struct SetAsideNotice {
    /// What the file was, and what became of what it held: `PREFERENCES_LOST` or `PREFERENCES_COPIED`, or a
    /// name of the caller's own for another file.
    std::string Of;
    std::filesystem::path KeptAs;

    bool operator==(const SetAsideNotice&) const = default;
};
/// The preferences were set aside and begun anew, empty: what they held is lost to this device.
inline constexpr const char* PREFERENCES_LOST = "preferences";
/// The preferences were set aside, and what they held, or what the game held of them, went on in a new file.
inline constexpr const char* PREFERENCES_COPIED = "preferences.copied";
/// Another program put a file in the place of the preferences while the game ran. That file was kept aside,
/// and what the game held went on in a new file.
inline constexpr const char* PREFERENCES_REPLACED = "preferences.replaced";
/// A log or journal beside the preferences that they cannot tell is their own was kept aside, at a start or,
/// where it appeared while the game ran, before a save, which SQLite would have read it into; the file
/// opened, and the saves went on in it, as it was.
inline constexpr const char* PREFERENCES_LOG_SET_ASIDE = "preferences.log";

/// The notices of the files set aside that the player has not been told of, oldest first. They are kept in
/// the store itself, those of the preferences in the same write as the file that replaced them, so that a
/// game ended before it told of one tells of it at the next start.
std::vector<SetAsideNotice> Untold();
/// Reaches the disk with the next `Save`. A notice that is there already is not added again.
void AddUntold(const SetAsideNotice& notice);
/// Records beside the store, before a file moves aside to `notice.KeptAs`, that it is about to, for a file
/// whose notice is added once it has moved: a game ended in between finds the record at its next `Open`,
/// which adds the notice of a file that is there by then. The record goes once every notice of it is in the
/// store on the disk, or its file is not there. A copy of the preferences that a start made for the new file
/// that was to replace them, which it never renamed, is deleted in the same way, since the damaged file is
/// still in its place. A record that cannot be written, as on a full disk, is logged, and the file moves all
/// the same.
void WillSetAside(const SetAsideNotice& notice);
/// The player has read of it. Reaches the disk with the next `Save`.
void Told(const SetAsideNotice& notice);
/// Whether the last `Open` found no file, and so began an empty one.
bool WereMissing();
/// Copies the file as it is on the disk now to "preferences.sqlite.damaged-<n>" beside it, with the first
/// number not taken, for a loss found in what it holds, and returns the copy's name. Throws
/// `PreferencesError` when no file is open, or when the disk refuses the copy, which then leaves no part of
/// it.
std::filesystem::path KeepCopyAside();

/// Saves, releases the folder and leaves an empty store in memory.
void Close();

/// Returns once every change is on the disk. After a failure the changes wait for the next attempt. A file
/// found damaged by the write is set aside, and every value of the store is written to a new one, with a
/// notice of it in `Untold`; so is a file that another program put in the place of the open one. An open
/// file that another program deleted is written again.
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
