#pragma once

#include "data/BalanceModule.h"
#include "data/InitializeGameModelCommand.h"
#include "data/ProcessJsonBalanceCommand.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/UniverseModel.h"
#include "model/economy/GeneratorModel.h"
#include "model/events/LteModel.h"
#include "model/progression/RankModel.h"
#include "runtime/Container.h"
#include "support/TestBalance.h"

namespace Tovrik {

/// A new game on the test balance, as it stands just before a save is applied:
///
///     TestGame game;
///     TestGame cheap({{"/Generators/1/Cost/0/Qty", "1"}});
///     TestGame voyage(TestGame::Event());
///
/// Each has its own universe, but the resource registry holds only the latest one's resources. It is all
/// in this header so that the tests of the lower layers need not link the features.
class TestGame {
public:
    explicit TestGame(const std::vector<BalanceEdit>& edits = {}) : TestGame(ownContainer, edits) {}
    TestGame(std::initializer_list<BalanceEdit> edits) : TestGame(ownContainer, edits) {}

    /// An event game, with the evergreen game parked in the universe.
    explicit TestGame(const std::shared_ptr<LteModel>& lte, const std::vector<BalanceEdit>& edits = {})
        : TestGame(ownContainer, edits, lte)
    {}

    /// Binds the game, its balance and the balance's tables into `container`.
    explicit TestGame(Container& container, const std::vector<BalanceEdit>& edits = {},
                      const std::shared_ptr<LteModel>& lte = nullptr)
        : Services(container)
    {
        if (lte) {
            Universe->Reset();
            Load(edits);
            Universe->ActiveLte = lte;
        }
        BindBalanceModule(container, Universe);
        Load(edits);
    }

    static std::shared_ptr<LteModel> Event(std::string id = "voyage")
    {
        auto lte = std::make_shared<LteModel>();
        lte->Id = std::move(id);
        return lte;
    }

    ResourceOnHandQuantity& OnHand(const std::string& resourceId) const
    {
        return *Game->Resources->ById(resourceId);
    }
    std::shared_ptr<GeneratorModel> Generator(const std::string& id) const
    {
        return Game->GeneratorCollection->Get(id);
    }
    void SetRank(int rank) const { Game->Rank.Set(Balance->Ranks->Get(rank)); }

    const std::shared_ptr<UniverseModel> Universe = std::make_shared<UniverseModel>();
    std::shared_ptr<BalanceModel> Balance;
    std::shared_ptr<GameModel> Game;
    /// Where the models are bound; bind the services under test here too.
    Container& Services;

private:
    void Load(const std::vector<BalanceEdit>& edits)
    {
        Balance = Universe->ActiveBalance;
        Game = Universe->ActiveGameModel;
        ProcessJsonBalanceCommandHandler().Handle(
            {Balance, TestBalanceJson(edits),
             [](const std::exception_ptr& error) { std::rethrow_exception(error); }});
        InitializeGameModelCommandHandler(Game).Handle({Balance});
    }

    Container ownContainer;
};

} // namespace Tovrik
