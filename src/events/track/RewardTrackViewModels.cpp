/*
 * Turns the reward track's model into values that views can bind to, at three levels: a single
 * reward, a tier with its free and premium rewards, and the whole track. The track's view model
 * makes one tier view model for each tier and sorts them into available and locked lists as the
 * tier index moves. It also works out when the stacked rewards beyond the last tier can be
 * claimed. Claims go to the reward service, and the results come back through the observed model.
 */
#include "events/track/RewardTrackViewModels.h"

#include "core/NumberFormat.h"
#include "engine/TextCase.h"
#include "events/track/ISpecOpsRewardService.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/events/SupremePass.h"
#include "platform/store/CatalogStoreItem.h"
#include "rewards/capsules/GachaService.h"
#include "rewards/researchers/RewardUtils.h"
#include "runtime/Format.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"
#include "ui/theme/TovrikColors.h"

#include <algorithm>

namespace Tovrik {

RewardTrackRewardViewModel::RewardTrackRewardViewModel(
    std::shared_ptr<IconService> icons, std::shared_ptr<ISpecOpsRewardService> service,
    std::shared_ptr<BalanceModel> balance, std::shared_ptr<GachaService> gachaService,
    std::shared_ptr<ICommandHandler<ShowGachaRewardInfoCommand>> showGachaInfo)
    : icons(std::move(icons)), service(std::move(service)), balance(std::move(balance)),
      gachaService(std::move(gachaService)), showGachaInfo(std::move(showGachaInfo))
{}

void RewardTrackRewardViewModel::WireData(std::shared_ptr<SpecOpsRewardTrackRewardModel> lane)
{
    // The model is stored first, since ClaimReward and OnGachaInfoClicked read it later. The
    // subscription is added without clearing earlier ones, so wire each instance once.
    rewardModel = std::move(lane);
    Describe(rewardModel->Reward);
    rewardModel->RewardState.Subscribe([this](ERewardState state) { OnRewardStateChanged(state); })
        .AddTo(lifetime);
}

void RewardTrackRewardViewModel::Describe(const RewardModel& reward)
{
    RewardIcon = icons->GetIcon(reward);
    // These values are the defaults. A reward type that matches none of the branches below keeps
    // them and gets no description.
    RewardQuantity = Format("{0}", reward.Value);
    RewardQuantityColor = RewardUtils::GetRewardTextColor(reward.Reward, reward.RewardId);
    // A smaller x before the converted amount, for rewards that are counted in pieces.
    const std::string times = "<size=-6>x</size>" + NumberFormat::Convert(reward.Value);

    if (reward.Reward == RewardType::Resources) {
        const auto resource = Resources::Get(reward.RewardId);
        RewardDesc = resource->CurrencyCode == CurrencyCodes::TIME_HACK
                         ? Translate(Format("store.bundleitem.{0}.name", resource->Id))
                         : resource->Plural;
        const MiscBalance& misc = balance->MiscBalance;
        // The primary resource and the soft currency keep the plain amount and their own colour.
        // Other resources get the x and the green.
        if (resource->Id != misc.PrimaryResourceId && resource->Id != misc.SoftCurrencyId) {
            RewardQuantity = times;
            RewardQuantityColor = TovrikColors::GreenTextColor;
        }
    } else if (reward.Reward == RewardType::Gacha) {
        // A gacha that mimics another one is described by the other's name. An empty result means
        // that it goes by its own.
        const std::string mimicked = gachaService->GetMimickedGachaId(reward.RewardId);
        IsGacha = true;
        RewardDesc = Translate(Format("gacha.{0}.name", mimicked.empty() ? reward.RewardId : mimicked));
        RewardQuantity = times;
        RewardQuantityColor = TovrikColors::GreenTextColor;
    } else if (reward.Reward == RewardType::ResearcherByRarity) {
        // Only this type is tinted. Its quantity keeps the colour that was set at the top.
        IsTintable = true;
        RewardDesc = Translate(Format("researcher.rarity.{0}.name", ToLower(reward.RewardId)));
        RewardQuantity = times;
        RewardTint = RewardUtils::GetRewardTriColor(reward.Reward, reward.RewardId);
    }
}

void RewardTrackRewardViewModel::OnRewardStateChanged(ERewardState state)
{
    // An unlocked reward shows the button but does not let it be pressed, an available one allows
    // both, and a claimed one swaps the button for the checkmark. In any other state neither is
    // shown.
    ShowClaimButton.Set(state == ERewardState::Unlocked || state == ERewardState::Available);
    ClaimButtonInteractable.Set(state == ERewardState::Available);
    ShowCheckmark.Set(state == ERewardState::Claimed);
}

void RewardTrackRewardViewModel::ClaimReward()
{
    // Nothing is changed here, because the button and the checkmark follow the reward's state.
    service->Claim(rewardModel, {});
}

void RewardTrackRewardViewModel::OnGachaInfoClicked(Handle<SceneObject> anchor)
{
    showGachaInfo->Handle({.GachaId = rewardModel->Reward.RewardId,
                           .BalanceModel = balance,
                           .ParentTransform = anchor,
                           .IsModifiedByRank = true,
                           .TextColor = TovrikColors::DefaultRootTextWhite,
                           .RootTriColor = TovrikColors::RootTriColor,
                           .GetForEvergreen = true,
                           .PointPosition = EInfoPointPosition::Top});
}

RewardTrackTierViewModel::RewardTrackTierViewModel(std::shared_ptr<RewardTrackRewardViewModel> free,
                                                   std::shared_ptr<RewardTrackRewardViewModel> premium,
                                                   std::shared_ptr<GameModel> gameModel)
    : FreeRewardViewModel(std::move(free)), PremiumRewardViewModel(std::move(premium)),
      gameModel(std::move(gameModel))
{}

// Call this once for each instance, as the bindings add up and an earlier tier would go on writing
// to the same properties.
void RewardTrackTierViewModel::WireData(const SpecOpsRewardTrackTierModel& tier)
{
    TierId = tier.Index;
    FreeRewardViewModel->WireData(tier.FreeRewardModel);
    PremiumRewardViewModel->WireData(tier.PremiumRewardModel);
    tier.NumRewardsToClaim.BindTo(NumRewardToClaim).AddTo(lifetime);
    // The lock shows in every purchase state but the active one.
    gameModel->SupremePassModel->PurchaseState
        .Select([](ESupremePassPurchaseState state) { return state != ESupremePassPurchaseState::Active; })
        .BindTo(ShowPremiumLock)
        .AddTo(lifetime);
}

SpecOpsRewardTrackViewModel::SpecOpsRewardTrackViewModel(std::shared_ptr<GameModel> gameModel,
                                                         std::shared_ptr<ISpecOpsRewardService> service,
                                                         Container& container)
    : track(gameModel->SpecOpsRewardTrackDataModel), service(std::move(service)), container(container)
{}

void SpecOpsRewardTrackViewModel::WireData(Callback<void()> onTierSkipped)
{
    // Tiers that exist already are added here, and the subscription below takes those that arrive
    // later. A reset of the collection empties everything that AddTier has built up.
    for (const auto& tier : track->TierModels)
        AddTier(*tier);
    track->TierModels.ObserveAdd()
        .Subscribe([this](const auto& added) { AddTier(*added.Value); })
        .AddTo(lifetime);
    track->TierModels.ObserveReset().Subscribe([this] { ClearTiers(); }).AddTo(lifetime);

    service->MaxTierScienceRewardInfo().BindTo(MaxTierInfo).AddTo(lifetime);
    // Follows the total of the newest info and lets go of the former one. While there is no info
    // the stream stays silent, so the bound value keeps its last number.
    MaxTierInfo
        .Switch([](const std::shared_ptr<MaxTierRewardInfo>& info) {
            return info ? Observable<int>(info->TotalScienceReward) : Observable<int>::Never();
        })
        .BindTo(MaxTierRewardValue)
        .AddTo(lifetime);
    track->MaxTierRewardCount.BindTo(MaxTierStackedRewardCount).AddTo(lifetime);
    MaxTierStackedRewardCount.Subscribe([this] { UpdateClaimButton(); }).AddTo(lifetime);
    service->IsMaxTier().BindTo(IsMaxTier).AddTo(lifetime);
    service->TierSkippedEvent().Subscribe([onTierSkipped] { onTierSkipped(); }).AddTo(lifetime);
}

void SpecOpsRewardTrackViewModel::AddTier(const SpecOpsRewardTrackTierModel& model)
{
    // Each tier needs an instance of its own, since WireData ties it to one model.
    const auto tier = container.Resolve<RewardTrackTierViewModel>();
    tier->WireData(model);
    // Stored before the subscriptions are made, so that UpdateClaimButton already counts this tier
    // when they fire.
    tiers.push_back(tier);
    tier->NumRewardToClaim.Subscribe([this] { UpdateClaimButton(); }).AddTo(tiersLifetime);
    // At a tier index of 3 the tiers 0 to 2 are available and tier 3 is locked. When the index
    // moves to 4, tier 3 alone changes lists, because the others see no change in their result.
    track->TierIndex.Select([id = tier->TierId](int completed) { return id < completed; })
        .DistinctUntilChanged()
        .Subscribe([this, tier](bool reached) {
            (reached ? LockedTiers : AvailableTiers).Remove(tier);
            (reached ? AvailableTiers : LockedTiers).Add(tier);
        })
        .AddTo(tiersLifetime);
}

void SpecOpsRewardTrackViewModel::ClearTiers()
{
    // The subscriptions end first, so no late change of the index can put a dropped tier back into
    // a list. They have a lifetime of their own, which leaves those of the track running.
    tiersLifetime.Clear();
    tiers.clear();
    AvailableTiers.Clear();
    LockedTiers.Clear();
}

void SpecOpsRewardTrackViewModel::UpdateClaimButton()
{
    const auto hasReward = [](const auto& tier) { return tier->NumRewardToClaim.Value() > 0; };
    // The stacks have to wait for the tiers: with 2 stacks and one tier reward unclaimed this is
    // false, and it turns true once that reward is claimed.
    ClaimButtonAvailable.Set(MaxTierStackedRewardCount.Value() > 0 && std::ranges::none_of(tiers, hasReward));
}

void SpecOpsRewardTrackViewModel::ClaimMaxTierReward()
{
    service->ClaimMaxTierReward({});
}

int SpecOpsRewardTrackViewModel::GetTierIDToScrollTo() const
{
    // The first tier in the list with something to claim wins, even when later ones wait too.
    for (const auto& tier : tiers)
        if (tier->NumRewardToClaim.Value() > 0)
            return tier->TierId;
    // Otherwise it is the last completed tier. Of 10 tiers, index 4 gives 3 and index 12 is cut to
    // 10 and gives 9. Index 0 would give -1 and is raised to 0, as is an empty track.
    return std::max(std::min(CurrentTierIndex(), static_cast<int>(tiers.size())) - 1, 0);
}

} // namespace Tovrik
