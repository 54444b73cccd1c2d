#pragma once

#include "engine/Injected.h"
#include "engine/Template.h"
#include "engine/widgets/ScrollView.h"
#include "events/track/views/RewardTrackTierView.h"

#include <map>

namespace Tovrik {

class IconService;
class SpecOpsRewardTrackViewModel;
struct MaxTierRewardInfo;

/// Marks the place between the reached tiers and the next one. Its content, the button that buys that tier,
/// lives in another parent, so that it is drawn over the rows on both sides.
class RewardTrackSkipTierView final : public Component {
public:
    void ShowContent(bool shown);

private:
    void Start() override { content->SetParent(newParent, true); }
    void LateUpdate() override { content->SetPosition(Object().Position()); }

    Ref<SceneObject> content{this, "content"};
    Ref<SceneObject> newParent{this, "newParent"};
};

/// The rewards tab of the operations window: a row for each tier, and the endless tier at the end. Tiers
/// that were reached unseen keep their locked look until the tab is shown, and then light up in turn.
class RewardTrackView final : public Component {
public:
    static constexpr const char* LOC_HEADER_NOT_MAX_TIER = "rewardtrackview.maxtierheader.notmaxed";
    static constexpr const char* LOC_HEADER_MAX_TIER = "rewardtrackview.maxtierheader.maxed";
    static constexpr const char* LOC_BODY = "rewardtrackview.maxtier.body";

    /// Call it each time the tab is shown.
    void ShowRewardTrack();
    void ScrollToTop() { scrollRect->SetVerticalNormalizedPosition(1); }
    void KillTween() { scrollTween.Kill(); }

private:
    void OnCreated() override;
    void FollowTiers(bool reached);
    void BindMaxTier();
    void PlaceRow(const RewardTrackTierViewModel& tier, bool reached);
    void RemoveRow(int tierId);
    void UpdateToCurrentTier();
    void ScrollTo(int tierId);

    Injected<SpecOpsRewardTrackViewModel> viewModel{this};
    Injected<IconService> icons{this};
    Setting<Template> tierTemplate{this, "tierTemplate"};
    Setting<std::string> ease{this, "ease", "OutCubic"};
    Setting<float> tweenTime{this, "tweenTime", 0.3f};
    /// From the top of the view to the middle of the row that it scrolls to.
    Setting<int> topPadding{this, "topPadding", 100};
    Ref<SceneObject> tform_AvailableTiersParent{this, "tform_AvailableTiersParent"};
    Ref<SceneObject> tform_LockedTiersParent{this, "tform_LockedTiersParent"};
    Ref<RewardTrackSkipTierView> rewardTrackSkipTierView{this, "rewardTrackSkipTierView"};
    Ref<FilledGraphic> rewardTrackFill{this, "rewardTrackFill"};
    Ref<ScrollView> scrollRect{this, "scrollRect"};
    Ref<Button> btn_Claim{this, "btn_ClaimStacks"};
    Ref<Image> img_RewardIcon{this, "img_RewardIcon"};
    Ref<Label> txt_Quantity{this, "txt_Quantity"};
    Ref<Label> txt_Desc{this, "txt_Desc"};
    Ref<Label> txt_Header{this, "txt_Header"};
    Ref<Label> txt_Body{this, "txt_Body"};
    Ref<Label> txt_NumStackedRewards{this, "go_StackedRewardCountBadge/txt_Label"};
    Ref<SceneObject> go_StackedRewardCountBadge{this, "go_StackedRewardCountBadge"};

    std::map<int, Handle<RewardTrackTierView>> rows;
    Tween scrollTween;
    Sequence catchUp;
    Subscription scrollWait;
};

} // namespace Tovrik
