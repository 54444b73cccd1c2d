/*
 * Runs the referral offer from the modal's button to the payout. The button sends a command to the
 * handler, which opens the invite screen; a completed invitation pays the reward if the referral
 * statistic is still zero, and then calls the command's OnComplete, which closes the modal. The
 * modal's own completion action follows when its outro has finished.
 */
#include "social/referral/Referral.h"

#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/economy/CreateResourceParticlesCommand.h"
#include "model/progression/StatisticModel.h"
#include "model/progression/StatisticNames.h"
#include "model/rewards/RewardCommands.h"
#include "model/social/SocialEvents.h"
#include "platform/sdk/IInviteScreen.h"
#include "runtime/MessageBroker.h"
#include "ui/localization/LocalizationService.h"

#include <utility>

namespace Tovrik {

bool HasCreatedReferral(const GameModel& game)
{
    // A missing statistic counts as no referral, the same as a value of 0.
    const auto referrals = game.Stats->ValueOr(StatisticNames::REFERRALS_CREATED);
    return referrals && referrals->Value() > 0;
}

ShowReferralDialogueCommandHandler::ShowReferralDialogueCommandHandler(
    std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balanceModel,
    std::shared_ptr<IInviteScreen> inviteScreen,
    Lazy<ICommandHandler<CreateResourceParticlesCommand>> createResourceParticlesHandler,
    Lazy<ICommandHandler<GrantRewardCommand>> grantRewardHandler)
    : gameModel(std::move(gameModel)), balanceModel(std::move(balanceModel)),
      inviteScreen(std::move(inviteScreen)),
      createResourceParticlesHandler(std::move(createResourceParticlesHandler)),
      grantRewardHandler(std::move(grantRewardHandler))
{}

void ShowReferralDialogueCommandHandler::Handle(const ShowReferralDialogueCommand& cmd)
{
    // The command is captured by value because the answer may come after Handle has returned. A
    // result other than Completed does nothing, so OnComplete is not called.
    inviteScreen->Show(lifetime.Guard([this, cmd](InviteResult result) {
        if (result == InviteResult::Completed)
            CompleteReferral(cmd);
    }));
}

void ShowReferralDialogueCommandHandler::CompleteReferral(const ShowReferralDialogueCommand& cmd)
{
    if (!HasCreatedReferral(*gameModel)) {
        const RewardModel reward(RewardType::Resources, "gold", balanceModel->MiscBalance.ReferralReward);
        grantRewardHandler->Handle({reward});
        createResourceParticlesHandler->Handle({{reward}, {}, cmd.RewardParticlesStartTransform});
        MessageBroker::Default()->Publish(RewardedReferralGeneratedEvent{});
    }
    // Runs whether or not a reward was paid, so a repeated invitation closes the modal too.
    if (cmd.OnComplete)
        cmd.OnComplete();
}

void ReferralModal::Start()
{
    txt_Reward->SetText(
        TranslateFormat("connect.referral.txt_description", balanceModel->MiscBalance.ReferralReward));
    CloseOnClick(btn_Close);
    btn_CreateReferral->Clicked()
        .Subscribe([this] {
            showReferralDialogueHandler->Handle(
                {Object().Find("btn_CreateReferral"), Lifetime().Guard([this] { CloseModal(); })});
        })
        .AddTo(Lifetime());
    // Marks the offer as seen when the modal opens, not when an invitation is completed.
    if (!gameModel->Flags.ContainsKey(REFERRAL_OFFER_SEEN_FLAG))
        gameModel->Flags.Set(REFERRAL_OFFER_SEEN_FLAG, 1);
}

void ReferralModal::OnOutroFinished()
{
    // Taking the action out of the member lets it run at most once, and from a local that does not
    // depend on this object after the base call.
    const auto action = std::exchange(onComplete, nullptr);
    ModalBase::OnOutroFinished();
    if (action)
        action();
}

} // namespace Tovrik
