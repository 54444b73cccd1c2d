#pragma once

#include "model/events/DailyGifts.h"
#include "model/rewards/RewardCommands.h"

#include <memory>
#include <optional>

namespace Tovrik {

class TimerService;
struct RankModel;

/// Hands out three free gifts a day. Each new day takes the next set of the group that suits the player's
/// rank; unclaimed gifts wait for ever, and hold the next day back.
class DailyGiftsService {
public:
    DailyGiftsService(std::shared_ptr<TimerService> timers,
                      std::shared_ptr<IGrantAndCelebrateRewardsHandler> grant);

    /// The first day begins once `rank` has reached `unlockRank`.
    void Init(std::vector<DailyGiftsSelectionGroup> giftGroups,
              std::shared_ptr<DailyGiftsDataModel> dataModel,
              const Observable<std::shared_ptr<RankModel>>& rank, int unlockRank);
    void Dispose() { lifetime.Dispose(); }

    /// Today's gifts; none before the unlock.
    const ReactiveProperty<std::optional<DailyGiftsSelectionModel>>& CurrentSelection() const
    {
        return current;
    }

    /// Pays the next gift, if its time has come.
    void ClaimReward();

private:
    void Start();
    void OnRankChanged(int rank);
    void OnTick(double seconds);
    void BeginDay(int cycleIndex);
    /// Null when the day has no gift left.
    const DailyGiftModel* NextGift() const;
    void SkipMissingGifts();

    std::shared_ptr<TimerService> timers;
    std::shared_ptr<IGrantAndCelebrateRewardsHandler> grant;
    std::vector<DailyGiftsSelectionGroup> groups;
    /// Into `groups`. A rank that lies in none keeps the last that fitted, or else takes the last of all.
    const DailyGiftsSelectionGroup* rankGroup = nullptr;
    std::shared_ptr<DailyGiftsDataModel> data;
    ReactiveProperty<std::optional<DailyGiftsSelectionModel>> current;
    Lifetime lifetime;
};

} // namespace Tovrik
