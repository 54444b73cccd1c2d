#pragma once

#include "core/extensions/Countdown.h"
#include "model/events/DailyGifts.h"
#include "runtime/Callback.h"

#include <memory>

namespace Tovrik {

class DailyGiftsService;
class GachaService;
class GameModel;
class IconService;
class Sprite;

/// One of the day's gifts. Its state follows from its place in the day.
class DailyGiftItemViewModel {
public:
    enum class State { Locked, Countdown, Claimable, Claimed };

    DailyGiftItemViewModel(const DailyGiftModel& gift, int index, const DailyGiftsDataModel& data,
                           const IconService& icons, const GachaService& capsules, Callback<void()> claim);

    const RewardModel Reward;
    const RewardModel Points;
    const std::shared_ptr<Sprite> RewardIcon;
    const std::shared_ptr<Sprite> PointsIcon;
    const std::string RewardDesc;
    const Callback<void()> Claim;
    ReactiveProperty<State> CurrentState;
    ReactiveProperty<std::string> TimeRemaining;

private:
    Tovrik::Countdown countdown;
    Lifetime lifetime;
};

/// The day's gifts, and once they are all claimed the time until the next.
class DailyGiftsViewModel {
public:
    using Items = std::vector<std::shared_ptr<DailyGiftItemViewModel>>;

    DailyGiftsViewModel(std::shared_ptr<DailyGiftsService> gifts, std::shared_ptr<GameModel> gameModel,
                        std::shared_ptr<IconService> icons, std::shared_ptr<GachaService> capsules);

    ReactiveProperty<Items> OnItemViewModelsChanged;
    ReactiveProperty<std::string> TimeToResetRewards;
    ReactiveProperty<bool> TimerShowing;

private:
    Countdown countdown;
    Lifetime lifetime;
};

} // namespace Tovrik
