#pragma once

#include <filesystem>
#include <string>

/// Puts the running game into a state that would take hours of play. Each throws when it cannot.
namespace Tovrik::Arrange {

/// Whether the game scene has taken over from the loading scene.
bool IsGameLoaded();
/// Loaded, with no window or modal open.
bool IsOnMainScreen();

void Flag(const std::string& key, int value);
void Resource(const std::string& id, double amount);
/// One of the game's statistics, which must exist already.
void Statistic(const std::string& name, double value);
/// Only the rank itself: its missions and unlocks follow at the next start.
void Rank(int rank);
/// A rank past the balance's last, as a save from a version with more ranks holds.
void RankBeyondTheLast();
/// Pays a reward whose type is named as in the balance, silently or with its celebration.
void Grant(const std::string& type, const std::string& id, double value, bool celebrate);
/// Sends a plane with this kind of drop.
void AirDrop(int kindId);

/// Acts on the journey's player in the embedded backend: "set KEY VALUE", "unset KEY", "grant-item ID" or
/// "grant-currency CODE AMOUNT".
void Operate(const std::string& action, const std::string& subject, const std::string& value);

/// Between two runs of the game, spoils one of the player's files in `dataDir`: "device-id" or another file
/// is overwritten with rubbish, "gone:device-id" deletes it, "empty:preferences.sqlite" leaves it empty,
/// "other:device-id" writes another sound id in it,
/// "local:KEY" or "cloud:KEY" spoils the copy of a save that the preferences or the embedded backend hold
/// under KEY, "newer:backend.sqlite" makes that database one of a newer version, "held:game.lock" holds the
/// folder as a game still running does until the next spoiling, "busy:preferences.sqlite" locks that database
/// as another program in a write of its own does, until the next spoiling too, "index:preferences.sqlite"
/// writes rubbish over the first page of the first index of that database, as a failing disk or a cut copy
/// may leave it, and "folder:PATH", "file:PATH", "link:PATH" or "socket:PATH" puts a thing of that kind in
/// the place of PATH (see `Spoil.h`). The PATH "." is `dataDir` itself, which goes for good; a link's target
/// is made beside it, so the folder that holds `dataDir` must be the caller's own.
void Spoil(const std::filesystem::path& dataDir, const std::string& what);
/// Throws a `JourneyError` for a list of spoilings, separated by commas, that `Spoil` would not understand.
void CheckSpoil(const std::string& list);
/// Whether one of a list that `CheckSpoil` has passed spoils the player's folder itself.
bool SpoilsTheFolder(const std::string& list);

} // namespace Tovrik::Arrange
