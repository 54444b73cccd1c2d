/*
 * Swaps in a fresh balance and game model for the chosen event, and reaches the evergreen flags
 * from either kind of game. `ActiveLte` must be set before the reset, which takes the type and the
 * id from it.
 */
#include "model/UniverseModel.h"

#include "core/logging/QelLogger.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/events/LteModel.h"

namespace Tovrik {

UniverseModel::UniverseModel()
    : LteSchedule(std::make_shared<LteCollection>()), ActiveLte(LteModel::Evergreen())
{}

const std::shared_ptr<UniverseModel>& UniverseModel::Instance()
{
    static const auto instance = std::make_shared<UniverseModel>();
    return instance;
}

void UniverseModel::Reset()
{
    const auto type = ActiveLte->IsEvergreen ? BalanceType::Evergreen : BalanceType::Lte;
    ActiveBalance = std::make_shared<BalanceModel>(type);
    ActiveGameModel = std::make_shared<GameModel>(type);
    ActiveGameModel->LteId = ActiveLte->Id;
    // An event leaves these two untouched, so the evergreen game stays reachable while it is
    // played.
    if (ActiveBalance->IsEvergreen) {
        EvergreenBalance = ActiveBalance;
        EvergreenGameModel = ActiveGameModel;
    }
    QelLogger::SetCommonProperty("LteId", ActiveLte->Id);
}

std::uint8_t UniverseModel::GetEvergreenFlag(const std::string& flagKey) const
{
    return EvergreenGame().Flags.ValueOr(flagKey);
}

void UniverseModel::SetEvergreenFlag(const std::string& flagKey, std::uint8_t value)
{
    EvergreenGame().Flags.Set(flagKey, value);
}

GameModel& UniverseModel::EvergreenGame() const
{
    // An evergreen active game comes first; during an event the kept one is used, and without
    // either, flag access throws.
    if (ActiveGameModel && ActiveGameModel->BalanceType == BalanceType::Evergreen)
        return *ActiveGameModel;
    if (!EvergreenGameModel)
        throw std::logic_error("The evergreen game has not been set up.");
    return *EvergreenGameModel;
}

} // namespace Tovrik
