/*
 * Declares the operations window and the command handler that opens it. The window reads its state
 * from an injected view model and writes it to widgets that it holds as members, while the handler
 * needs nothing but the navigation service.
 */
#pragma once

#include "core/ICommandHandler.h"
#include "engine/Injected.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "events/specops/SpecOpsGalleryViewModel.h"
#include "events/track/views/RewardTrackView.h"
#include "runtime/Task.h"

namespace Tovrik {

class AudioController;
class INavigationService;

/// The operations window: the way to the next tier, over the tabs of operations and of the reward track.
/// Before the unlock it names the rank that is needed instead.
class SpecOpsGalleryView final : public Component {
public:
    // Public because the handler calls it from the window's creation callback.
    void JumpToTarget(SpecOpsTarget target);

private:
    void OnCreated() override;
    void BindHeader();
    void BindBadge(const Observable<int>& count, const Handle<SceneObject>& badge);
    void ShowUnlocked(bool unlocked);
    // Reads the unlock state and the tab afresh on each call, so it can be called after a change
    // to either.
    void ToggleContent();
    Task<> PlayNewTierEffects();

    Injected<SpecOpsGalleryViewModel> viewModel{this};
    Injected<INavigationService> navigation{this};
    Injected<AudioController> audio{this};
    Ref<Image> img_Points{this, "img_Points"};
    Ref<Image> img_MaxTierReward{this, "img_MaxTierReward"};
    Ref<SceneObject> go_Tier{this, "go_Tier"};
    Ref<Label> txt_NextTier{this, "txt_NextTier"};
    Ref<Label> txt_ResetTimer{this, "txt_ResetTimer"};
    Ref<FilledGraphic> img_Progress{this, "bar_Tier/img_Fill"};
    Ref<Label> txt_Progress{this, "bar_Tier/txt_Label"};
    Ref<SceneObject> badge_Operations{this, "badge_Operations"};
    Ref<SceneObject> badge_Rewards{this, "badge_Rewards"};
    // ShowUnlocked switches these two groups in opposition, so one is on while the other is off.
    Refs<SceneObject> lockedObjects{this, "lockedObjects"};
    Refs<SceneObject> unlockedObjects{this, "unlockedObjects"};
    Ref<Label> txt_Rank{this, "txt_Rank"};
    Ref<Label> txt_RankNumber{this, "txt_RankNumber"};
    Ref<RewardTrackView> rewardTrackView{this, "rewardTrackView"};
    // Held as a plain object because the window does no more than show or hide it, while it also
    // calls methods of the reward track's view.
    Ref<SceneObject> specOpsView{this, "specOpsView"};
    Ref<Toggle> tab_Operations{this, "tab_Operations"};
    Ref<Toggle> tab_Rewards{this, "tab_Rewards"};
    Ref<Label> txt_Operations{this, "tab_Operations/txt_Label"};
    Ref<Label> txt_Rewards{this, "tab_Rewards/txt_Label"};
    Ref<SceneObject> go_PassActive{this, "go_PassActive"};
    /// Each hides itself again when it has played.
    Refs<SceneObject> newTierEffects{this, "newTierEffects"};
    // Holds the running wait of PlayNewTierEffects apart from the window's own lifetime, so that a
    // new tier can clear it without ending the other subscriptions.
    Tovrik::Lifetime pendingEffects;
};

class ShowSpecOpsCommandHandler final : public ICommandHandler<ShowSpecOpsCommand> {
public:
    explicit ShowSpecOpsCommandHandler(std::shared_ptr<INavigationService> navigation)
        : navigation(std::move(navigation))
    {}

    void Handle(const ShowSpecOpsCommand& cmd) override;

private:
    std::shared_ptr<INavigationService> navigation;
};

} // namespace Tovrik
