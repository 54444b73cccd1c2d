/*
 * Turns the day's gifts and their timers into values that a view can bind to. Each new selection
 * from the service rebuilds the whole list of items, whose claim callbacks lead back to the
 * service. The items watch the shared data model themselves, so their states change without a new
 * list.
 */
#include "events/gifts/DailyGiftsViewModel.h"

#include "engine/TextCase.h"
#include "events/gifts/DailyGiftsService.h"
#include "model/GameModel.h"
#include "rewards/capsules/GachaService.h"
#include "runtime/Combine.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"

namespace Tovrik {
namespace {

constexpr const char* TIME_WARP_CODE = "TH";

std::string Describe(const RewardModel& reward, const GachaService& capsules)
{
    switch (reward.Reward) {
    case RewardType::Resources: {
        const auto resource = Resources::Get(reward.RewardId);
        return resource->CurrencyCode == TIME_WARP_CODE
                   ? Translate(Format("store.bundleitem.{0}.name", resource->Id))
                   : resource->Plural;
    }
    case RewardType::Gacha: {
        // A capsule that mimics another goes by that one's name; an empty id means it shows its
        // own.
        const std::string shown = capsules.GetMimickedGachaId(reward.RewardId);
        return Translate(Format("gacha.{0}.name", shown.empty() ? reward.RewardId : shown));
    }
    case RewardType::ResearcherByRarity:
        return Translate(Format("researcher.rarity.{0}.name", ToLower(reward.RewardId)));
    default: return "";
    }
}

} // namespace

// The icons and the description are made from the members Reward and Points, which works because
// the header declares those two first.
DailyGiftItemViewModel::DailyGiftItemViewModel(const DailyGiftModel& gift, int index,
                                               const DailyGiftsDataModel& data, const IconService& icons,
                                               const GachaService& capsules, Callback<void()> claim)
    : Reward(gift.Reward), Points(gift.Points), RewardIcon(icons.GetIcon(Reward)),
      PointsIcon(icons.GetIcon(Points.RewardId)), RewardDesc(Describe(Reward, capsules)),
      Claim(std::move(claim))
{
    const auto stateOf = [index](int next, bool claimable) {
        // If the next gift is 1, gift 0 is Claimed, gift 1 is Claimable or on Countdown, and gift
        // 2 is Locked.
        if (index == next)
            return claimable ? State::Claimable : State::Countdown;
        return index < next ? State::Claimed : State::Locked;
    };
    CombineLatest(stateOf, data.RewardIndex, data.RewardClaimable).BindTo(CurrentState).AddTo(lifetime);
    data.TimeToUnlockReward
        .Subscribe([this](double seconds) { TimeRemaining.Set(countdown.ToString(seconds)); })
        .AddTo(lifetime);
}

DailyGiftsViewModel::DailyGiftsViewModel(std::shared_ptr<DailyGiftsService> gifts,
                                         std::shared_ptr<GameModel> gameModel,
                                         std::shared_ptr<IconService> icons,
                                         std::shared_ptr<GachaService> capsules)
{
    const std::shared_ptr<DailyGiftsDataModel> data = gameModel->DailyGiftsDataModel;
    // There is no set before the unlock; dropping that value here lets the subscriber read `set`
    // unchecked.
    gifts->CurrentSelection()
        .Where([](const auto& set) { return set.has_value(); })
        .Subscribe([this, gifts, data, icons, capsules](const std::optional<DailyGiftsSelectionModel>& set) {
            Items items;
            // The size before each push is the gift's index, counting from 0. The claim callback
            // shares ownership of the service, which therefore lives at least as long as the item.
            for (const DailyGiftModel& gift : set->DailyGiftModels)
                items.push_back(std::make_shared<DailyGiftItemViewModel>(gift, static_cast<int>(items.size()),
                                                                         *data, *icons, *capsules,
                                                                         [gifts] { gifts->ClaimReward(); }));
            OnItemViewModelsChanged.Set(std::move(items));
        })
        .AddTo(lifetime);
    data->TimeToReset
        .Subscribe([this](double seconds) { TimeToResetRewards.Set(countdown.ToString(seconds)); })
        .AddTo(lifetime);
    // Also true for a day that is short of gifts, since the service then moves the index straight
    // to DAILY_GIFT_COUNT.
    data->RewardIndex.Select([](int next) { return next >= DailyGiftsDataModel::DAILY_GIFT_COUNT; })
        .BindTo(TimerShowing)
        .AddTo(lifetime);
}

} // namespace Tovrik
