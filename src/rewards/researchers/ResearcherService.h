#pragma once

#include "model/rewards/Rarity.h"

#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

class BalanceModel;
class GameModel;
class ResearcherModel;

/// The live rules of researcher cards: how many a researcher can still use, who is drawn for a reward, and
/// what winning cards changes.
class ResearcherService {
public:
    ResearcherService(std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balanceModel);

    /// Null for an unknown id.
    std::shared_ptr<ResearcherModel> GetResearcherModelById(const std::string& id) const;
    /// The cards still missing for the last level, beyond those in hand.
    int CardsToMaxLevel(const ResearcherModel& researcher) const;
    /// A uniform pick among those unlocked at the player's rank; null when nobody qualifies.
    std::shared_ptr<ResearcherModel>
    GetRankUnlockedResearcherFromRarity(Rarity rarity, const std::vector<std::string>& excludedIds,
                                        bool allowMaxed) const;

    /// The caller has cut `qty` down to `CardsToMaxLevel`; the other count is from before that.
    void AddResearcherQuantity(const std::shared_ptr<ResearcherModel>& researcher, int qty,
                               int qtyWithoutMaxedAdjustment);

private:
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balanceModel;
};

} // namespace Tovrik
