#pragma once

#include "model/rewards/Rarity.h"
#include "runtime/ReactiveProperty.h"

#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

class BalanceModel;
class GameModel;
class GeneratorModel;
class ResearcherControllerBase;
class ResearcherModel;
struct ResearcherRankCostModel;

/// The live rules of researcher cards: what the next level costs, who is drawn for a reward and what winning
/// cards changes. It keeps the effect of every owned researcher applied, and the counts of the badge.
class ResearcherService {
public:
    ResearcherService(std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balanceModel);
    ~ResearcherService();

    /// Once, when the game model holds its researchers and generators.
    void WireData();
    /// The effects stay on the game model, which a reboot replaces.
    void Dispose();

    /// Researchers whose next level is affordable now.
    const ReactiveProperty<int>& NumCardsUpgradeable() const { return numCardsUpgradeable; }
    /// Researchers that hold a card and have not been looked at.
    const ReactiveProperty<int>& NumNewCards() const { return numNewCards; }

    /// Null for an unknown id.
    std::shared_ptr<ResearcherModel> GetResearcherModelById(const std::string& id) const;
    /// Owned or not; null if the generator has none.
    std::shared_ptr<ResearcherModel> GetManagerForGenerator(const GeneratorModel& generator) const;
    /// A uniform pick among those unlocked at the player's rank; null when nobody qualifies.
    std::shared_ptr<ResearcherModel>
    GetRankUnlockedResearcherFromRarity(Rarity rarity, const std::vector<std::string>& excludedIds,
                                        bool allowMaxed) const;

    int GetNumCardsForNextResearcherLevel(const ResearcherModel& researcher) const;
    /// In science; 0 at the last level.
    double GetCostForLevelUp(const ResearcherModel& researcher) const;
    /// Whether the science suffices, whatever the cards.
    bool CanAffordLevelUp(const ResearcherModel& researcher) const;
    /// Whether that many cards suffice, whatever the science.
    bool IsLevelUpReady(const ResearcherModel& researcher, int quantity) const;
    bool CanLevelUpResearcher(const ResearcherModel& researcher, int cardCount) const;
    bool IsResearcherAtMaxLevel(const ResearcherModel& researcher) const;
    /// The cards still missing for the last level, beyond those in hand.
    int CardsToMaxLevel(const ResearcherModel& researcher) const;
    /// The science on hand, and then each change.
    const ReactiveProperty<double>& Science() const;

    /// The caller has cut `qty` down to `CardsToMaxLevel`; the other count is from before that.
    void AddResearcherQuantity(const std::shared_ptr<ResearcherModel>& researcher, int qty,
                               int qtyWithoutMaxedAdjustment);
    void ClearResearcherNewFlag(ResearcherModel& researcher);

    void EquipResearcher(const std::shared_ptr<ResearcherModel>& researcher);
    void UnequipResearcher(const ResearcherModel& researcher);
    /// Null unless that researcher is equipped.
    const ResearcherControllerBase* GetActiveResearcherControllerById(const std::string& id) const;

private:
    const ResearcherRankCostModel& CostsOf(const ResearcherModel& researcher) const;
    std::unique_ptr<ResearcherControllerBase>
    CreateController(const std::shared_ptr<ResearcherModel>& researcher) const;
    void UpdateResearcherCounts();

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balanceModel;
    ReactiveProperty<int> numCardsUpgradeable;
    ReactiveProperty<int> numNewCards;
    std::vector<std::unique_ptr<ResearcherControllerBase>> activeResearchers;
    Lifetime wiring;
};

} // namespace Tovrik
