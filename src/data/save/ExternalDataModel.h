#pragma once

#include "data/save/SaveBuffer.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tovrik {

class QelLogger;

/// The newest game save is at a rank that the balance lacks: another version saved it. The start stops and
/// leaves every copy as it was, since lowering the rank to fit, or playing on from an older copy, would be
/// saved over it and lose it for good, for that version too.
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
    /// passed over, and a damaged one is logged as an error. A sound game save beyond the balance's last
    /// rank is chosen like any other, and applying it fails the start without touching a copy.
    Damage Consume(const SaveDataModel& saves)
    {
        return ConsumeByteBuffers(saves.GameModel, saves.SharedGameModel);
    }
    Damage ConsumeByteBuffers(const SaveBytes& game, const SaveBytes& shared);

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

    /// Saves that this device's preferences held, by their own note, and had lost from a file that is
    /// otherwise whole: their rows gone or emptied.
    struct LostLocalCopies {
        bool Game = false;
        bool Shared = false;
        /// The copy of the file kept aside as it was; empty where none could be made.
        std::string KeptAs;
    };
    std::optional<LostLocalCopies> LocalCopiesLost;
    /// The kind of `Preferences::SetAsideNotice` of the copy kept for `LocalCopiesLost`, which the
    /// preferences keep until the player has heard of it: the start that found the loss writes it away.
    static constexpr const char* LOST_COPIES_KEPT_ASIDE = "preferences.saves";

private:
    void Offer(const GameSave& candidate);
    void Offer(const SharedSave& candidate);

    /// Returns whether the bytes are damaged.
    template <class Save>
    bool OpenAndOffer(const char* tableName, const SaveBytes& bytes);

    std::string lteId;
    const QelLogger* logger;
};

} // namespace Tovrik
