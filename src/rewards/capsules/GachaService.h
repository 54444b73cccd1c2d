#pragma once

#include "model/rewards/CardDropRates.h"
#include "model/rewards/GachaModels.h"
#include "runtime/ReactiveProperty.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovrik {

class BalanceModel;
class GameModel;
class IRandomGenerator;
class QelLogger;
class UniverseModel;
struct RankModel;
struct ResourceModel;

/// Turns a capsule into its contents, and tells the information panels what one can pay. It also replays
/// the scripted capsules, steps the gold cycle and the cycle of free capsules, and raises the chance of a
/// supreme card with each opening that brings none.
///
/// `getForEvergreen` scales by the evergreen game's rank while an event is being played.
class GachaService {
public:
    /// The entries that one opening aims to stay within, piles of cards and other rewards together.
    static constexpr int MAX_REWARD_STACK_COUNT = 9;
    /// The seconds of production that a capsule's resource reward is worth.
    static constexpr float RESOURCE_GENERATION_TIME = 3600;
    static constexpr const char* GACHA_FREE_CYCLE_KEY = "gacha_free";
    static constexpr const char* GACHA_GOLD_CYCLE_FLAG_PREFIX = "gacha_gold_";

    GachaService(std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balance,
                 std::shared_ptr<UniverseModel> universe, std::shared_ptr<IRandomGenerator> random);

    /// The capsule that the store gives away next; null when the balance has none.
    ReactiveProperty<std::shared_ptr<GachaLootTableModel>> FreeGacha;

    /// Once the balance and the save are loaded.
    void Initialize();

    /// Throws `KeyNotFoundError` for an unknown id.
    std::shared_ptr<GachaLootTableModel> GetLootTable(const std::string& gachaId) const;
    /// The capsule whose look and name stand for this one: a scripted capsule poses as another. Empty
    /// for an id that has neither a rolled table nor a script.
    std::string GetMimickedGachaId(const std::string& gachaId) const;

    /// Rolls one opening and moves the cycles on. Granting the contents is up to the caller.
    OpenedGachaModel OpenGacha(const std::shared_ptr<GachaLootTableModel>& lootTable);
    /// After the free capsule has been granted: takes it from the stock and chooses the next.
    void CommitFreeGacha();

    /// Throws `KeyNotFoundError` for a capsule without scripts.
    bool IsScriptInProgress(const std::string& gachaId) const;
    /// The index of the next script.
    int GetScriptProgress(const std::string& gachaId) const;
    /// Past the end the last script repeats. Null for a capsule without scripts.
    const GachaScriptModel* GetNextScript(const std::string& gachaId) const;
    void IncrementGachaScript(const std::string& gachaId);
    std::vector<RewardModel> GetScriptedGachaRewards(const GachaScriptModel& script) const;
    std::vector<RewardModel> GetScriptedGachaRewards(const std::string& gachaId) const;

    CardDropRates CalculateCardDropRates(const std::string& gachaId) const;
    CardDropRates CalculateCardDropRates(const GachaLootTableModel& lootTable, bool getForEvergreen) const;
    int CalculateTotalCards(const GachaLootTableModel& lootTable, bool getForEvergreen) const;
    int GetRankModifiedScience(int science, const GachaLootTableModel& lootTable, bool getForEvergreen) const;
    int GetRankModifiedTrophies(int trophies) const;
    const RankModel& GetRankModelForGacha(bool getForEvergreen) const;
    /// The gold of the capsule's next opening; 0 when the cycle has no entry for it.
    int CalculateGoldForCurrentCycle(const std::string& gachaId, const GachaGoldCycleModel& goldCycle,
                                     bool advance = false);
    /// What the resource's generator makes in that time on average; nothing while it is locked.
    std::optional<RewardModel> GetResourceRewardModel(const ResourceModel& resource, float seconds) const;

private:
    /// Of one kind of capsule, since the game was started.
    struct SessionStats {
        bool SupremeDropped = false;
        int OpenCount = 0;
    };

    std::vector<RewardModel> RollCurrencies(const GachaLootTableModel& lootTable);
    std::optional<RewardModel> CalculateResources(const GachaLootTableModel& lootTable) const;
    float CalculateModifiedSupremeWeight(const GachaLootTableModel& lootTable) const;
    OpenedGachaModel OpenScriptedGacha(const std::string& gachaId);
    std::vector<const GachaScriptModel*> ScriptsOf(const std::string& gachaId) const;
    const GachaScriptModel& RequireNextScript(const std::string& gachaId) const;
    void DetermineCurrentFreeGacha(int position);
    int Flag(const std::string& key) const;

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balance;
    std::shared_ptr<UniverseModel> universe;
    std::shared_ptr<IRandomGenerator> random;
    QelLogger& logger;
    std::map<std::string, SessionStats> sessionStats;
};

namespace GachaUtils {

/// The ranges of the capsule's next opening. Gold is not reported.
GachaResourceAndCardData GetGachaResourceAndCardData(const GachaLootTableModel& lootTable,
                                                     const GachaService& gachaService,
                                                     const BalanceModel& balance, bool getForEvergreen);

} // namespace GachaUtils
} // namespace Tovrik
