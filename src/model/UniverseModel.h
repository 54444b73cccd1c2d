#pragma once

#include "model/data/ClientOverrides.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

class BalanceModel;
class GameModel;
class LteCollection;
struct LteModel;

/// What outlives a reboot: the evergreen game and the event game with their balances, which of them is
/// being played, the event schedule and what the backend knows of the player. Services are given the
/// active pair; whoever needs the evergreen game during an event comes here.
class UniverseModel {
public:
    UniverseModel();

    /// The universe of this process.
    static const std::shared_ptr<UniverseModel>& Instance();

    /// Builds a new, empty active pair for `ActiveLte`. Every container set-up starts with this.
    void Reset();

    /// Flags for what happens once per player, whichever game they are in. An absent flag reads 0.
    std::uint8_t GetEvergreenFlag(const std::string& flagKey) const;
    void SetEvergreenFlag(const std::string& flagKey, std::uint8_t value);

    const std::shared_ptr<LteCollection> LteSchedule;
    std::shared_ptr<BalanceModel> EvergreenBalance;
    /// The event pair is parked here when the player leaves the event.
    std::shared_ptr<BalanceModel> LteBalance;
    std::shared_ptr<GameModel> EvergreenGameModel;
    std::shared_ptr<GameModel> LteGameModel;
    std::shared_ptr<BalanceModel> ActiveBalance;
    std::shared_ptr<GameModel> ActiveGameModel;
    /// The event being played, or `LteModel::Evergreen()`.
    std::shared_ptr<LteModel> ActiveLte;
    Tovrik::ClientOverrides ClientOverrides;
    /// The first is the one reported.
    std::vector<LocationModel> Locations;

private:
    GameModel& EvergreenGame() const;
};

} // namespace Tovrik
