#pragma once

#include "core/ICommandHandler.h"
#include "engine/Injected.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace Tovrik {

class GameModel;
class UniverseModel;
struct CreateResourceParticlesCommand;
struct GrantRewardCommand;
struct ShowReferralDialogueCommand;
struct SocialSite;

/// The tab with the game's pages and the invitation. The first tap on each of six pages pays gold, once for
/// a player whichever game they are in. The addresses are in the settings file "links".
class ConnectPresenter final : public Component {
public:
    static constexpr int CONNECT_REWARD_AMOUNT = 20;
    static constexpr double DELAY_BEFORE_REWARD = 0.5;

    int ReferralClaimAmount() const;

private:
    void Start() override;
    void UpdateSocialTab();
    void OnRewardButtonClicked(const SocialSite& site);
    void OnRewardButtonPostPause(const SocialSite& site);
    void OnReferralButtonClicked();
    bool IsClaimed(const SocialSite& site) const;
    /// The button of a page, which holds its `txt_Description` and `go_Reward`.
    Handle<SceneObject> RowOf(const std::string& sourceName) const;

    Ref<Button> btn_FriendReferral{this, "btn_FriendReferral"};
    Ref<Label> txt_FriendReferralDescription{this, "btn_FriendReferral/txt_Description"};
    Ref<SceneObject> go_FriendReferralReward{this, "btn_FriendReferral/go_Reward"};
    Ref<Label> txt_FacebookDescription{this, "btn_Facebook/txt_Description"};
    Ref<SceneObject> txt_NoPages{this, "txt_NoPages"};
    Injected<ICommandHandler<GrantRewardCommand>> grantRewardHandler{this};
    Injected<ICommandHandler<CreateResourceParticlesCommand>> createParticlesHandler{this};
    Injected<UniverseModel> universeModel{this};
    Injected<ICommandHandler<ShowReferralDialogueCommand>> showReferralDialogueCommandHandler{this};

    bool referralClaimed = true;
};

/// Shows how much gold the pages still hold, once the player can reach them.
class ConnectRewardsIndicatorView final : public Component {
    void Start() override;
    void UpdateConnectRewardsIndicator();

    Ref<SceneObject> connectRewardsContainer{this, "connectRewardsContainer"};
    Ref<Label> connectRewardsText{this, "connectRewardsContainer/txt_Label"};
    Injected<UniverseModel> universeModel{this};
    Injected<GameModel> gameModel{this};

    bool unlocked = false;
};

} // namespace Tovrik
