#pragma once

#include "data/save/SaveBuffer.h"

#include <map>
#include <string>
#include <vector>

namespace Tovrik {

class QelLogger;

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

    /// `lteId` is the game being loaded: an event's id, or "evergreen".
    ExternalDataModel(std::string lteId, const QelLogger& logger);

    /// Offers one store's saves. Each slot is judged alone, and is replaced only by a strictly higher
    /// save version, so of two equal copies the one offered first stays. A save of another event is
    /// passed over, and a damaged one is logged as an error.
    Damage Consume(const SaveDataModel& saves)
    {
        return ConsumeByteBuffers(saves.GameModel, saves.SharedGameModel);
    }
    Damage ConsumeByteBuffers(const SaveBytes& game, const SaveBytes& shared);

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
