#pragma once

#include "data/save/SaveBuffer.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tovrik {

class QelLogger;

/// A game save at a rank that the balance lacks, where no other copy can be played. The start stops and
/// leaves every copy as it was, since lowering the rank to fit would be saved and lose it for good.
class SaveFromAnotherVersionError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

/// What the import at login found: the device's settings and, for each slot, the newest sound save that
/// any store offered. It starts with the empty saves, from which a new game begins.
class ExternalDataModel {
public:
    /// The slots in which a store held something that is not a sound save. The next save overwrites
    /// them, so the caller should put them aside first.
    struct Damage {
        bool GameModel = false;
        bool SharedGameModel = false;
    };

    /// Puts the stored text of a copy aside where the next save cannot reach it, and returns the key it
    /// is kept under; empty if it was already kept there.
    using SetAside = std::function<std::string()>;

    /// A stored copy that was put aside at this start, for the player to hear of.
    struct CopySetAside {
        bool IsShared = false;
        /// The key it is kept under.
        std::string KeptAs;
    };

    /// `lteId` is the game being loaded: an event's id, or "evergreen".
    ExternalDataModel(std::string lteId, const QelLogger& logger);

    /// Offers one store's saves. Each slot is judged alone, and is replaced only by a strictly higher
    /// save version, so of two equal copies the one offered first stays. A save of another event is
    /// passed over, and a damaged one is logged as an error. `setGameAside` is kept with a sound game
    /// save, in case it turns out that it cannot be played.
    Damage Consume(const SaveDataModel& saves, SetAside setGameAside = {})
    {
        return ConsumeByteBuffers(saves.GameModel, saves.SharedGameModel, std::move(setGameAside));
    }
    Damage ConsumeByteBuffers(const SaveBytes& game, const SaveBytes& shared, SetAside setGameAside = {});

    /// A game save beyond the balance's last rank reads well but cannot be played. While another copy of
    /// the game can, those that cannot are set aside like damaged ones and the best of the rest is kept.
    /// Where none can, the choice stands, and applying it fails the start without touching a copy. Called
    /// once every store has offered its saves, it lets go of the copies that were not chosen.
    void PassOverUnplayable(int lastRank);

    /// Whether a copy of that slot was set aside and none of its copies loads, so that it starts anew.
    bool StartsAnew() const;

    GameSave SaveGameModel;
    SharedSave SharedSaveGameModel;
    /// Under "music" and "sfx".
    std::map<std::string, float> Volumes;
    bool LowQuality = false;
    bool BatterySaver = false;
    bool PhoneVibrate = false;
    bool BuyOnePercent = false;
    std::vector<std::string> PlayerSegments;
    /// A `SortType`, as the preferences hold it.
    int LteGallerySortType = 0;
    /// In the order they were set aside.
    std::vector<CopySetAside> CopiesSetAside;

private:
    struct GameCandidate {
        GameSave Save;
        SetAside PutAside;
    };

    void Offer(const GameSave& candidate, SetAside setAside);
    /// A shared save is never set aside for its content.
    void Offer(const SharedSave& candidate, SetAside);

    /// Returns whether the bytes are damaged.
    template <class Save>
    bool OpenAndOffer(const char* tableName, const SaveBytes& bytes, SetAside setAside = {});

    std::string lteId;
    /// The sound game saves of this game, in the order offered, until `PassOverUnplayable`.
    std::vector<GameCandidate> gameCandidates;
    const QelLogger* logger;
};

} // namespace Tovrik
