/*
 * Fills the two kinds of card from the model and turns their buttons into service calls. Init
 * writes the fixed texts and icons once and binds progress, completion and the free refresh for as
 * long as that operation is shown. A claim goes straight to the service, while replacing an
 * operation or skipping the wait first goes through a purchase offer, whose success action calls
 * the service. Init has to run before Refresh, which reads the stored operation.
 */
#include "events/specops/SpecOpsCardViewModels.h"

#include "events/LteTexts.h"
#include "events/specops/ISpecOpsService.h"
#include "events/specops/SpecOpsGalleryViewModel.h"
#include "model/GameModel.h"
#include "model/Translate.h"
#include "model/events/SupremePass.h"
#include "model/progression/ConditionModel.h"
#include "rewards/researchers/RewardUtils.h"

namespace Tovrik {

ActiveSpecOpsViewModel::ActiveSpecOpsViewModel(
    std::shared_ptr<ISpecOpsService> specOps,
    std::shared_ptr<ICommandHandler<CreateSpecOpsPurchaseModalCommand>> offer,
    std::shared_ptr<GachaService> capsules, std::shared_ptr<IconService> icons,
    std::shared_ptr<GameModel> gameModel, std::shared_ptr<LteCollection> schedule)
    : specOps(std::move(specOps)), offer(std::move(offer)), capsules(std::move(capsules)),
      icons(std::move(icons)), gameModel(std::move(gameModel)), schedule(std::move(schedule))
{}

void ActiveSpecOpsViewModel::Init(SpecOpsModelPtr shown)
{
    // Ends the bindings to the previous operation. Its progress would otherwise still reach this
    // card and be shown against the new operation's threshold.
    lifetime.Clear();
    operation = std::move(shown);
    operation->Progress
        .Subscribe([this](float progress) {
            // Progress is a share of the threshold: 0.7 with a threshold of 10 reads 7/10.
            ConditionProgressValue.Set(progress);
            ConditionProgressText.Set(
                SpecOpsProgressText(operation->CompletionConditionModel->Threshold, progress));
        })
        .AddTo(lifetime);
    operation->Completed.BindTo(ConditionComplete).AddTo(lifetime);
    gameModel->SupremePassModel->HasFreeSpecOpsReRoll.BindTo(IsFreeRefreshAvailable).AddTo(lifetime);

    // The key joins type and condition, so two tasks that share both also share a name.
    SpecOpName =
        Translate(Format("spec.ops.{0}.{1}.name", EnumName(operation->SpecOpsType), operation->ConditionId));
    // A sentence ends in each language's own full stop.
    ConditionDescription.Set(
        TranslateFormat("specops.condition", Describe(*operation->CompletionConditionModel)));

    const auto iconOf = [this](const RewardModel& paid) {
        return RewardUtils::GetIconSpriteForReward(paid.RewardId, paid.Reward, *capsules, *icons);
    };
    const RewardModel& reward = operation->MainReward;
    const bool isCards =
        reward.Reward == RewardType::Researcher || reward.Reward == RewardType::ResearcherByRarity;
    RewardIcon = iconOf(reward);
    // Other rewards set this to null, so a card that is used again does not keep the colours of
    // the operation before.
    RewardTriColor = isCards ? RewardUtils::GetRewardTriColor(reward.Reward, reward.RewardId) : nullptr;
    RewardValue = Format("{0}", reward.Value);
    RewardValueColor = RewardUtils::GetRewardTextColor(reward.Reward, reward.RewardId);
    PointsValue = Format("{0}", operation->PointsReward.Value);
    PointsIcon = iconOf(operation->PointsReward);
}

std::string ActiveSpecOpsViewModel::Describe(const ConditionModel& condition) const
{
    // This one description has a gap for the event's name; the others are returned as they are.
    if (condition.ConditionType != EConditionType::RankReachedInLte)
        return condition.Description();
    // A completed operation can outlast its event's place in the schedule.
    const auto lte = schedule->TryGetValue(gameModel->SpecOpsLteProgressModel->LteId);
    return Format(condition.Description(), lte ? LteName(*lte) : Translate("specops.lteprogress.past"));
}

void ActiveSpecOpsViewModel::Claim() const
{
    specOps->ClaimSpecOps(operation);
}

void ActiveSpecOpsViewModel::Refresh() const
{
    // The action holds its own pointers to the service and the operation. Accepting the offer
    // therefore replaces the operation it was opened for, even if the card has since been given
    // another or is gone.
    offer->Handle(
        {.OnSuccessAction = [service = specOps, replaced = operation] { service->RefreshSpecOps(replaced); },
         .Cost = specOps->ReplaceSpecOpsCost(),
         .Currency = SpecOpsPurchaseViewModel::GOLD_CODE,
         .Header = "refresh.specops.header",
         .Body = "refresh.specops.body",
         .PurchaseType = SpecOpsPurchaseViewModel::PurchaseType::Replace,
         .SpecOpsId = operation->SpecOpsDataBalanceId});
}

CooldownSpecOpsViewModel::CooldownSpecOpsViewModel(
    std::shared_ptr<ISpecOpsService> specOps,
    std::shared_ptr<ICommandHandler<CreateSpecOpsPurchaseModalCommand>> offer,
    std::shared_ptr<GameModel> gameModel)
    : specOps(std::move(specOps)), offer(std::move(offer))
{
    // The game model is not stored; the card needs it just for this countdown.
    gameModel->SpecOpsUnlockTimeRemaining
        .Subscribe([this](double seconds) { TimeRemaining.Set(countdown.ToString(seconds)); })
        .AddTo(lifetime);
    // The parameter of the same name hides the member and has already been moved from, hence the
    // explicit this.
    this->specOps->SkipSpecOpsCooldownTimerCost()
        .Subscribe([this](int gold) { Cost.Set(std::to_string(gold)); })
        .AddTo(lifetime);
}

void CooldownSpecOpsViewModel::SkipSpecOps() const
{
    // Captures the service and not the card, so the action still works once the card is gone. The
    // price comes from the same source as the one on the card.
    offer->Handle({.OnSuccessAction = [service = specOps] { service->SkipTimeRemaining(); },
                   .Cost = specOps->SkipSpecOpsCooldownTimerCost(),
                   .Currency = SpecOpsPurchaseViewModel::GOLD_CODE,
                   .Header = SKIP_TIMER_HEADER,
                   .Body = SKIP_TIMER_BODY,
                   .PurchaseType = SpecOpsPurchaseViewModel::PurchaseType::FastForward});
}

} // namespace Tovrik
