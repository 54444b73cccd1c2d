#pragma once

#include "core/ICommandHandler.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "model/social/SocialCommands.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

class BalanceModel;
class GameModel;
class IInviteScreen;
struct CreateResourceParticlesCommand;
struct GrantRewardCommand;

bool HasCreatedReferral(const GameModel& game);

/// Opens the invite screen, and pays for the first invitation that the player completes.
class ShowReferralDialogueCommandHandler final : public ICommandHandler<ShowReferralDialogueCommand> {
public:
    ShowReferralDialogueCommandHandler(
        std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balanceModel,
        std::shared_ptr<IInviteScreen> inviteScreen,
        Lazy<ICommandHandler<CreateResourceParticlesCommand>> createResourceParticlesHandler,
        Lazy<ICommandHandler<GrantRewardCommand>> grantRewardHandler);

    void Handle(const ShowReferralDialogueCommand& cmd) override;

private:
    void CompleteReferral(const ShowReferralDialogueCommand& cmd);

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balanceModel;
    std::shared_ptr<IInviteScreen> inviteScreen;
    Lazy<ICommandHandler<CreateResourceParticlesCommand>> createResourceParticlesHandler;
    Lazy<ICommandHandler<GrantRewardCommand>> grantRewardHandler;
    Lifetime lifetime;
};

/// Offers gold for inviting a friend. It stays open when an invitation is given up.
class ReferralModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/ReferralModal";
    static constexpr const char* REFERRAL_OFFER_SEEN_FLAG = "referral.offer.seen";

    /// `action` runs once the modal has gone, however it was closed.
    void WireCompletionHandler(std::function<void()> action) { onComplete = std::move(action); }
    void OnOutroFinished() override;

private:
    void Start() override;

    Ref<Button> btn_CreateReferral{this, "btn_CreateReferral"};
    Ref<Button> btn_Close{this, "btn_Close"};
    Ref<Label> txt_Reward{this, "txt_Reward"};
    Injected<GameModel> gameModel{this};
    Injected<BalanceModel> balanceModel{this};
    Injected<ICommandHandler<ShowReferralDialogueCommand>> showReferralDialogueHandler{this};
    std::function<void()> onComplete;
};

} // namespace Tovrik
