#include "progression/views/MissionClaimConfirmationView.h"

#include "core/NumberFormat.h"
#include "model/BalanceModel.h"
#include "model/Translate.h"
#include "model/economy/ResourceModel.h"
#include "model/events/LiveEvents.h"
#include "model/progression/ConditionModel.h"
#include "model/progression/MissionModel.h"
#include "progression/views/MissionView.h"
#include "rewards/capsules/GachaService.h"
#include "runtime/MessageBroker.h"
#include "ui/theme/IconService.h"

namespace Tovrik {
namespace {

std::string RangeText(int min, int max)
{
    return min == max ? MissionAmountText(min)
                      : Format("{0}-{1}", MissionAmountText(min), MissionAmountText(max));
}

std::string NameOf(const RewardModel& reward)
{
    const auto resource = reward.Reward == RewardType::VirtualCurrency
                              ? Resources::GetByCurrency(reward.RewardId)
                              : Resources::TryGet(reward.RewardId);
    if (!resource)
        return reward.Name();
    return reward.Value > 1 ? resource->Plural : resource->Singular;
}

} // namespace

void MissionClaimConfirmationView::OnCreated()
{
    ModalBase::OnCreated();
    CloseOnClick(btn_Close);
}

void MissionClaimConfirmationView::WireData(const std::shared_ptr<MissionModel>& mission)
{
    if (std::exchange(wired, true))
        return;
    txt_MissionName->SetText(Translate(Format("mission.{0}.name", mission->Token)));
    if (mission->Reward.Reward == RewardType::Gacha)
        ShowCapsule(mission->Reward);
    else
        ShowAmount(mission->Reward);

    const ConditionModel& objective = *mission->UnlockCondition;
    txt_ObjectiveDescription->SetText(objective.ProgressDescription(MissionAmountText(objective.Threshold)));
    img_ProgressIcon->SetSprite(iconService->GetIcon(*mission));
    const auto showProgress = [this, mission](float progress) {
        btn_Claim->SetInteractable(progress >= 1);
        img_Progress->SetFillAmount(progress);
        txt_Progress->SetText(MissionProgressText("{0}/{1}", *mission, progress));
    };
    mission->Progress->Subscribe(showProgress).AddTo(Lifetime());
    btn_Claim->Clicked().Subscribe([this, mission] { ClaimMission(mission); }).AddTo(Lifetime());

    if (!balanceModel->IsEvergreen)
        MessageBroker::Default()
            ->Receive<LteExpiredEvent>()
            .Subscribe([this] { CloseModal(); })
            .AddTo(Lifetime());
}

void MissionClaimConfirmationView::ClaimMission(const std::shared_ptr<MissionModel>& mission)
{
    CloseWith([&] { claimMissionHandler->Handle({mission}); });
}

void MissionClaimConfirmationView::ShowCapsule(const RewardModel& reward)
{
    const auto lootTable = gachaService->GetLootTable(reward.RewardId);
    const auto contents =
        GachaUtils::GetGachaResourceAndCardData(*lootTable, *gachaService, *balanceModel, false);
    const auto science = Resources::Get(balanceModel->MiscBalance.SoftCurrencyId);
    ShowCapsulePicture(gachaService->GetMimickedGachaId(reward.RewardId));
    go_ResourceReward->SetActive(contents.ScienceMax != 0);
    img_ResourceReward->SetSprite(iconService->GetIcon(science));
    txt_ResourceReward->SetColor(softCurrencyColourStyle);
    txt_ResourceReward->SetText(RangeText(contents.ScienceMin, contents.ScienceMax));
    // The name follows the number, as it does for any other reward.
    txt_ResourceRewardName->SetText(contents.ScienceMax > 1 ? science->Plural : science->Singular);
    ShowCapsuleGold(*lootTable);
    txt_CardReward->SetText(Format(txt_CardReward->Text(), contents.TotalCards));
    go_TrophyRewards->SetActive(contents.TrophyMax != 0);
    txt_TrophyReward->SetText(RangeText(contents.TrophyMin, contents.TrophyMax));
    gachaCardRewardsView->SetupGachaCardRewards(contents.CardDropRates);
}

void MissionClaimConfirmationView::ShowCapsuleGold(const GachaLootTableModel& lootTable)
{
    // A capsule of the gold cycle pays the cycle's next amount, any other a roll of its table's range.
    const GachaGoldCycleModel& cycle = *balanceModel->GachaGoldCycle;
    const bool cycled = cycle.Cycle.contains(lootTable.Id);
    const int least =
        cycled ? gachaService->CalculateGoldForCurrentCycle(lootTable.Id, cycle, false) : lootTable.GoldMin;
    const int most = cycled ? least : lootTable.GoldMax;
    go_GoldRewards->SetActive(most > 0);
    const auto gold = Resources::Get(ResourceConstants::GOLD_ID);
    img_GoldReward->SetSprite(iconService->GetIcon(gold));
    txt_GoldReward->SetColor(hardCurrencyColourStyle);
    txt_GoldReward->SetText(RangeText(least, most));
    txt_GoldRewardName->SetText(most > 1 ? gold->Plural : gold->Singular);
}

void MissionClaimConfirmationView::ShowAmount(const RewardModel& reward)
{
    const auto& freeCapsules = balanceModel->GachaFreeCycle->Cycle;
    if (!freeCapsules.empty())
        ShowCapsulePicture(freeCapsules.front());
    go_CardRewards->SetActive(false);
    go_GoldRewards->SetActive(false);
    go_TrophyRewards->SetActive(false);
    gachaCardRewardsView->Hide();
    img_ResourceReward->SetSprite(iconService->GetIcon(reward.RewardId));
    txt_ResourceReward->SetText(CurrencyString(reward.Value));
    txt_ResourceRewardName->SetText(NameOf(reward));
    if (reward.RewardId == ResourceConstants::GOLD_ID)
        txt_ResourceReward->SetColor(hardCurrencyColourStyle);
    else if (reward.RewardId == balanceModel->MiscBalance.SoftCurrencyId)
        txt_ResourceReward->SetColor(softCurrencyColourStyle);
    else
        txt_ResourceReward->SetColor(defaultColorStyle);
}

void MissionClaimConfirmationView::ShowCapsulePicture(const std::string& gachaId)
{
    img_Capsule->SetSprite(iconService->GetIcon("ga-" + gachaId));
}

} // namespace Tovrik
