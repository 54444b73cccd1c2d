/*
 * Turns a processed balance into the starting state of the game model: what an earlier game left
 * is cleared, then the collections are filled from the balance. The resource quantities must be in
 * place before the generators, which are tied to them. An exception on the way leaves the game
 * emptied and partly filled.
 */
#include "data/InitializeGameModelCommand.h"

#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/economy/ExperimentModel.h"
#include "model/economy/IndustryModel.h"
#include "model/economy/TradeModel.h"
#include "model/progression/MissionModel.h"
#include "model/progression/RankModel.h"
#include "model/progression/StatisticModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/store/AdModel.h"

namespace Tovrik {

namespace {

void Empty(GameModel& game)
{
    game.Industries->Clear();
    game.Resources->Clear();
    game.GeneratorCollection->Clear();
    game.Ads->Clear();
    game.ExperimentCollection->Clear();
    game.GeneratorMap.Clear();
    game.Missions->Clear();
    game.ResearcherCollection->Clear();
    game.Stats->Clear();
    game.Flags.Clear();
    game.TradeCollection->Clear();
}

// Takes the list by value, so sorting does not reorder the balance. Equal orders keep the
// balance's sequence: generators with orders 2, 1, 1 come out as second, third, first.
void AttachGenerators(GameModel& game, std::vector<std::shared_ptr<GeneratorModel>> generators)
{
    std::ranges::stable_sort(generators, {},
                             [](const auto& generator) { return generator->ResourceType->Order; });
    for (const auto& generator : generators) {
        generator->SetQtyOwned(game.Resources->At(generator->ResourceType));
        game.GeneratorCollection->Add(generator);
        game.GeneratorMap.Add(generator->ResourceType, generator);
    }
}

// Chains the ranks in the balance's order and starts at the first. With a single rank the loop
// does nothing, and that rank is both the start and the maximum.
void StartCareer(GameModel& game, const RankCollection& ranks)
{
    if (ranks.IsEmpty())
        return;
    for (int index = 1; index < ranks.Count(); ++index)
        ranks[index - 1]->NextRank = ranks[index];
    ranks.Values().back()->IsMaxRank = true;
    game.Rank.Set(ranks[0]);
}

} // namespace

void InitializeGameModelCommandHandler::Handle(const InitializeGameModelCommand& cmd)
{
    const BalanceModel& balance = *cmd.Balance;
    GameModel& game = *gameModel;
    Empty(game);

    game.Industries->AddRange(*balance.IndustryCollection);
    // The list is the static one that balance processing clears and refills, so this must run
    // after the processing of the same balance.
    for (const auto& resource : Resources::ResourceList())
        game.Resources->Add(resource, std::make_shared<ResourceOnHandQuantity>(resource->StartingQty));
    AttachGenerators(game, balance.Generators->Values());
    for (const auto& ad : *balance.Ads)
        game.Ads->Add(ad->ShallowClone());
    for (const auto& experiment : *balance.Experiments)
        game.ExperimentCollection->Add(experiment->ShallowClone());
    for (const auto& mission : *balance.Missions)
        game.Missions->Add(mission->Clone());
    for (const auto& researcher : *balance.Researchers)
        game.ResearcherCollection->Add(researcher->ShallowCopy());
    StartCareer(game, *balance.Ranks);
    for (const auto& trade : *balance.Trades)
        game.TradeCollection->Add(trade->Clone());
}

} // namespace Tovrik
