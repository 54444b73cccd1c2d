/*
 * Turns changes in researcher cards into game effects and badge counts. WireData subscribes to
 * each researcher, so that the properties set by AddResearcherQuantity lead to a newly owned card
 * being equipped and the counts renewed. Equipping builds a controller that fits the kind of
 * effect and holds it in activeResearchers until it is unequipped or the service is disposed. The
 * cost queries read the balance table of the researcher's rarity and change nothing.
 */
#include "rewards/researchers/ResearcherService.h"

#include "core/RandomExtensions.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/economy/GeneratorModel.h"
#include "model/economy/TradeModel.h"
#include "model/progression/RankModel.h"
#include "model/rewards/GachaModels.h"
#include "model/rewards/ResearcherModel.h"
#include "model/rewards/RewardEvents.h"
#include "rewards/researchers/ResearcherControllers.h"
#include "runtime/MessageBroker.h"
#include "runtime/Rounding.h"

#include <algorithm>

namespace Tovrik {
namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

ResearcherService::ResearcherService(std::shared_ptr<GameModel> gameModel,
                                     std::shared_ptr<BalanceModel> balanceModel)
    : gameModel(std::move(gameModel)), balanceModel(std::move(balanceModel))
{}

// Defined here because the header only declares ResearcherControllerBase, and destroying the
// unique_ptrs needs the complete type.
ResearcherService::~ResearcherService() = default;

void ResearcherService::WireData()
{
    for (const auto& researcher : *gameModel->ResearcherCollection) {
        // The current quantity is skipped, as loading a save is no win; it only seeds `previous`.
        researcher->Quantity.Skip(1)
            .Subscribe([this, researcher,
                        previous = std::make_shared<int>(researcher->Quantity.Value())](int quantity) {
                UpdateResearcherCounts();
                // The exchange stores the new quantity and compares the old one with it. Going
                // from 2 to 5 records the researcher as last earned; going from 5 to 1, as when a
                // level is paid for, does not.
                if (std::exchange(*previous, quantity) < quantity && researcher->Rarity == Rarity::Supreme)
                    gameModel->LastEarnedSupremeId = researcher->Id;
            })
            .AddTo(wiring);
        // A card that is owned already is equipped outside the stream, so that a balance that names a
        // target which the game lacks fails the start.
        if (researcher->IsOwned.Value())
            EquipResearcher(researcher);
        // The current value is skipped because the lines above have dealt with it; otherwise an
        // owned card would get two controllers. A change to false does not unequip.
        researcher->IsOwned.Skip(1)
            .Subscribe([this, researcher](bool owned) {
                if (owned)
                    EquipResearcher(researcher);
            })
            .AddTo(wiring);
    }
    // Subscribing delivers the science on hand at once, which gives the first counts after the
    // loop has wired all researchers.
    Science().Subscribe([this] { UpdateResearcherCounts(); }).AddTo(wiring);
}

void ResearcherService::Dispose()
{
    // The subscriptions capture `this` and can equip, so they end before the controllers are
    // dropped. No controller is deactivated here.
    wiring.Clear();
    activeResearchers.clear();
}

std::shared_ptr<ResearcherModel> ResearcherService::GetResearcherModelById(const std::string& id) const
{
    return gameModel->ResearcherCollection->TryGetValue(id);
}

std::shared_ptr<ResearcherModel>
ResearcherService::GetManagerForGenerator(const GeneratorModel& generator) const
{
    for (const auto& researcher : *gameModel->ResearcherCollection)
        if (researcher->ModType == ModType::GenManagerAndSpeedMult &&
            Contains(researcher->TargetIds, generator.Id))
            return researcher;
    return nullptr;
}

std::shared_ptr<ResearcherModel> ResearcherService::GetRankUnlockedResearcherFromRarity(
    Rarity rarity, const std::vector<std::string>& excludedIds, bool allowMaxed) const
{
    std::vector<std::shared_ptr<ResearcherModel>> candidates;
    // Without `allowMaxed`, cards in hand count too: a researcher below the last level is left out
    // once its cards suffice for all remaining levels.
    for (const auto& researcher : *gameModel->ResearcherCollection)
        if (researcher->Rarity == rarity && researcher->PlayerRankUnlock <= gameModel->Rank.Value()->Rank &&
            !Contains(excludedIds, researcher->Id) && (allowMaxed || CardsToMaxLevel(*researcher) > 0))
            candidates.push_back(researcher);
    return candidates.empty() ? nullptr : RandomExtensions::Random(candidates);
}

int ResearcherService::GetNumCardsForNextResearcherLevel(const ResearcherModel& researcher) const
{
    return CostsOf(researcher).QuantityCost(researcher.Level.Value() + 1);
}

double ResearcherService::GetCostForLevelUp(const ResearcherModel& researcher) const
{
    return CostsOf(researcher).ScienceCost(researcher.Level.Value() + 1);
}

bool ResearcherService::CanAffordLevelUp(const ResearcherModel& researcher) const
{
    const double cost = GetCostForLevelUp(researcher);
    // A cost of 0 stands for no further level, so it is refused rather than taken as free.
    return cost != 0 && cost <= Science().Value();
}

bool ResearcherService::IsLevelUpReady(const ResearcherModel& researcher, int quantity) const
{
    const int needed = GetNumCardsForNextResearcherLevel(researcher);
    return needed != 0 && quantity >= needed;
}

bool ResearcherService::CanLevelUpResearcher(const ResearcherModel& researcher, int cardCount) const
{
    return CanAffordLevelUp(researcher) && IsLevelUpReady(researcher, cardCount);
}

bool ResearcherService::IsResearcherAtMaxLevel(const ResearcherModel& researcher) const
{
    // A save can be past the last level if the balance has since been shortened.
    return researcher.Level.Value() >= CostsOf(researcher).MaxRank();
}

int ResearcherService::CardsToMaxLevel(const ResearcherModel& researcher) const
{
    const ResearcherRankCostModel& costs = CostsOf(researcher);
    // With 30 cards needed from this level to the last, 12 in hand leave 18 to find, and 40 in
    // hand give 0 instead of -10.
    return std::max(
        costs.QuantityCost(researcher.Level.Value(), costs.MaxRank()) - researcher.Quantity.Value(), 0);
}

const ReactiveProperty<double>& ResearcherService::Science() const
{
    return *gameModel->Resources->ById(balanceModel->MiscBalance.SoftCurrencyId);
}

void ResearcherService::AddResearcherQuantity(const std::shared_ptr<ResearcherModel>& researcher, int qty,
                                              int qtyWithoutMaxedAdjustment)
{
    // Ownership and the new flag are set before the quantity, whose change triggers the recount;
    // that count would miss the new card if the flag came later. With a `qty` of 0 an unowned
    // researcher stays unowned, yet the event is still published.
    if (qty > 0 && !researcher->IsOwned.Value()) {
        researcher->IsOwned.Set(true);
        researcher->IsNewCard = true;
    }
    researcher->Quantity.Set(SaturatingAdd(researcher->Quantity.Value(), qty));
    MessageBroker::Default()->Publish(ResearchersAddedEvent{researcher, qty, qtyWithoutMaxedAdjustment});
}

void ResearcherService::ClearResearcherNewFlag(ResearcherModel& researcher)
{
    // The flag is a plain field that notifies nobody, so the counts are renewed by hand.
    researcher.IsNewCard = false;
    UpdateResearcherCounts();
}

// Does not check whether the researcher is equipped already: each call adds another active
// controller. If no controller can be built, the exception leaves the list as it was.
void ResearcherService::EquipResearcher(const std::shared_ptr<ResearcherModel>& researcher)
{
    auto controller = CreateController(researcher);
    controller->SetActive(true);
    activeResearchers.push_back(std::move(controller));
}

// Matches by object and not by id. The controller is deactivated before it is erased, since
// dropping it alone would leave its effect on the game model.
void ResearcherService::UnequipResearcher(const ResearcherModel& researcher)
{
    for (const auto& controller : activeResearchers)
        if (controller->ResearcherModel.get() == &researcher)
            controller->SetActive(false);
    std::erase_if(activeResearchers, [](const auto& controller) { return !controller->IsActive(); });
}

const ResearcherControllerBase*
ResearcherService::GetActiveResearcherControllerById(const std::string& id) const
{
    // The pointer stays owned by the list. It survives further equipping, but not the unequipping
    // of this researcher or Dispose.
    for (const auto& controller : activeResearchers)
        if (controller->ResearcherModel->Id == id)
            return controller.get();
    return nullptr;
}

const ResearcherRankCostModel& ResearcherService::CostsOf(const ResearcherModel& researcher) const
{
    return *balanceModel->ResearcherRankCosts->Get(researcher.Rarity);
}

// The kind of effect decides what TargetIds refer to: the resources of trades, loot tables or
// generators. A resource id that no trade uses is passed over, while an unknown generator id
// throws.
std::unique_ptr<ResearcherControllerBase>
ResearcherService::CreateController(const std::shared_ptr<ResearcherModel>& researcher) const
{
    if (researcher->ModType == ModType::TradePayoutMultiplier) {
        std::vector<std::shared_ptr<TradeModel>> trades;
        // Walking the trades rather than the ids takes in several trades of one resource, and adds
        // no trade twice.
        for (const auto& trade : *gameModel->TradeCollection)
            if (Contains(researcher->TargetIds, trade->Resource->Id))
                trades.push_back(trade);
        return std::make_unique<ResearcherTradeController>(researcher, std::move(trades));
    }
    if (IsGachaModType(researcher->ModType)) {
        std::vector<std::shared_ptr<GachaLootTableModel>> tables;
        for (const std::string& id : researcher->TargetIds)
            tables.push_back(balanceModel->GachaLootTable->Get(id));
        return std::make_unique<ResearcherGachaController>(researcher, std::move(tables));
    }
    std::vector<std::shared_ptr<GeneratorModel>> generators;
    for (const std::string& id : researcher->TargetIds) {
        generators.push_back(gameModel->GeneratorCollection->TryGetValue(id));
        if (!generators.back())
            throw std::runtime_error("Invalid generator Id: [" + id + "]");
    }
    return std::make_unique<ResearcherGeneratorController>(researcher, std::move(generators),
                                                           balanceModel->MiscBalance.PrimaryResourceId);
}

void ResearcherService::UpdateResearcherCounts()
{
    const double science = Science().Value();
    int upgradeable = 0;
    int fresh = 0;
    for (const auto& researcher : *gameModel->ResearcherCollection) {
        const int quantity = researcher->Quantity.Value();
        // The check for the last level matters because the science cost there is 0, which any
        // balance from 0 up would meet.
        upgradeable += IsLevelUpReady(*researcher, quantity) && !IsResearcherAtMaxLevel(*researcher) &&
                       science >= GetCostForLevelUp(*researcher);
        fresh += researcher->IsNewCard && quantity > 0;
    }
    // Both totals are built in locals and set once, so observers do not see a partial count.
    numCardsUpgradeable.Set(upgradeable);
    numNewCards.Set(fresh);
}

} // namespace Tovrik
