#pragma once

#include "core/IDateTimeService.h"
#include "data/save/ExternalDataModel.h"
#include "data/save/SaveCommands.h"
#include "model/GameModel.h"
#include "model/progression/RankModel.h"
#include "runtime/Container.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Tovrik {

/// A game just set up from a tiny balance, the save commands bound over it, and a way between saves and
/// JSON that goes through flatc rather than through the game's own code.
class SaveFixture : public testing::Test {
protected:
    static constexpr const char* GAME = "SaveGameModel";
    static constexpr const char* SHARED = "SharedSaveGameModel";
    inline static const DateTime NOW = DateTime::FromDate(2031, 3, 2);

    SaveFixture() { NewGame(); }

    /// Replaces `game` and `data` with those of a new start.
    void NewGame(BalanceType type = BalanceType::Evergreen);

    /// Applies `data` to `game`.
    void Apply();
    /// Offers the two tables, and applies them. Both default to data version 12 and save version 1.
    void Load(nlohmann::json gameTable, nlohmann::json sharedTable = nlohmann::json::object());

    SaveBytes WriteGame() { return container->Resolve<ISaveGameGenerator>()->Handle({game}); }
    SaveBytes WriteShared() { return container->Resolve<ISharedSaveGenerator>()->Handle({game}); }

    static std::string Sample(const std::string& fileName);
    static SaveBytes Compile(const std::string& root, const nlohmann::json& table);
    /// Shows the scalars that are at their defaults too.
    static nlohmann::json Decompile(const std::string& root, const SaveBytes& bytes);

    std::unique_ptr<Container> container;
    std::shared_ptr<GameModel> game;
    RankCollection ranks;
    std::optional<ExternalDataModel> data;
};

} // namespace Tovrik
