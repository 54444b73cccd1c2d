#pragma once

#include "model/rewards/CardDropRates.h"
#include "model/rewards/GachaModels.h"

#include <memory>
#include <vector>

namespace Tovrik {

class BalanceModel;
class GameModel;
class IRandomGenerator;
class ResearcherModel;

/// One pile of cards of one researcher.
struct CardDrop {
    std::shared_ptr<ResearcherModel> Card;
    int Quantity = 0;
};

/// The sizes of each rarity's piles, the largest first.
struct CardDropQuantities {
    std::vector<int> Supreme;
    std::vector<int> Epic;
    std::vector<int> Rare;
    std::vector<int> LteRare;
    std::vector<int> Common;
    std::vector<int> LteCommon;
};

/// The cards of one opening: how many there are of each rarity, how they are split into piles, whose
/// cards they are and in which order they are revealed.
class CardDropRoller {
public:
    CardDropRoller(const GameModel& gameModel, const BalanceModel& balance, IRandomGenerator& random)
        : gameModel(gameModel), balance(balance), random(random)
    {}

    /// All four steps. `budget` is the number of piles to aim for.
    std::vector<CardDrop> Roll(const GachaLootTableModel& lootTable, const CardDropRates& rates, int budget);

    /// No rarity is trimmed below two piles, so the budget can be exceeded.
    CardDropStacks CalculateCardDropStacks(const CardDropRates& rates, int budget);
    CardDropQuantities RollCardDropQuantities(const CardDropStacks& stacks);
    /// No researcher gets two piles. The cards of a rarity in which nobody is unlocked are left out.
    std::vector<CardDrop> GenerateCardDrops(const GachaLootTableModel& lootTable,
                                            const CardDropQuantities& quantities);
    /// Saves the best for last.
    static void SortCardDrops(std::vector<CardDrop>& drops);

private:
    int RollTotal(const CardDropRate& rate);
    bool RollDiceToWinOneCard(float chance);
    void TrimStacks(CardDropStacks& stacks, int budget);
    std::vector<int> RollPiles(const CardDropStack& stack);
    std::vector<std::shared_ptr<ResearcherModel>> CandidatesOf(Rarity rarity) const;
    void DealPiles(const GachaLootTableModel& lootTable, Rarity rarity, std::vector<int> piles,
                   std::vector<CardDrop>& drops);

    const GameModel& gameModel;
    const BalanceModel& balance;
    IRandomGenerator& random;
};

} // namespace Tovrik
