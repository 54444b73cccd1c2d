#include "data/save/ExternalDataModel.h"

#include "core/logging/QelLogger.h"
#include "data/save/SaveTables.h"

#include <algorithm>

namespace Tovrik {

ExternalDataModel::ExternalDataModel(std::string lteId, const QelLogger& logger)
    : lteId(std::move(lteId)), logger(&logger)
{}

ExternalDataModel::Damage ExternalDataModel::ConsumeByteBuffers(const SaveBytes& game,
                                                                const SaveBytes& shared)
{
    Damage damage;
    damage.SharedGameModel = OpenAndOffer<SharedSave>("SharedSaveGameModel", shared);
    damage.GameModel = OpenAndOffer<GameSave>("SaveGameModel", game);
    return damage;
}

bool ExternalDataModel::StartsAnew() const
{
    return std::ranges::any_of(CopiesSetAside, [this](const CopySetAside& copy) {
        return (copy.IsShared ? SharedSaveGameModel->save_version() : SaveGameModel->save_version()) == 0;
    });
}

template <class Save>
bool ExternalDataModel::OpenAndOffer(const char* tableName, const SaveBytes& bytes)
{
    if (const auto candidate = Save::Open(bytes)) {
        Offer(*candidate);
        return false;
    }
    if (!HasSaveIdentifier(bytes))
        logger->Debug("{0} buffer does not contain correct identifier, ignoring.", tableName);
    if (bytes.empty())
        return false;
    logger->Error("{0} buffer of [{1}] bytes is damaged, ignoring.", tableName, bytes.size());
    return true;
}

void ExternalDataModel::Offer(const SharedSave& candidate)
{
    const auto kept = SharedSaveGameModel->save_version();
    if (candidate->save_version() > kept)
        SharedSaveGameModel = candidate;
    else
        logger->Debug("SharedGameModel buffer looks valid but contains an older or equal version [{0}] "
                      "than the previous one [{1}], skipping.",
                      candidate->save_version(), kept);
}

void ExternalDataModel::Offer(const GameSave& candidate)
{
    if (const auto owner = Saves::Text(candidate->lte_id()); !owner.empty() && owner != lteId) {
        logger->Debug("GameModel buffer save is for old LTE [{0}] instead of [{1}], skipping.", owner, lteId);
        return;
    }
    const auto kept = SaveGameModel->save_version();
    if (candidate->save_version() <= kept) {
        logger->Debug("GameModel buffer for [{0}] looks valid but contains an older or equal version [{1}] "
                      "than the previous one [{2}], skipping.",
                      lteId, candidate->save_version(), kept);
        return;
    }
    logger->Debug("GameModel buffer for [{0}] looks valid and contains a newer version [{1}] "
                  "than the previous one [{2}], committing.",
                  lteId, candidate->save_version(), kept);
    SaveGameModel = candidate;
}

} // namespace Tovrik
