#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "events/specops/SpecOpsCardViewModels.h"
#include "platform/assets/QelAssetBundle.h"

namespace Tovrik {

class BalanceModel;
class IAssetBundleService;
class ILteStateService;

/// Something that a template adds to an operation's card, on the card or anywhere in it.
class ActiveSpecOpsComponent : public Component {
public:
    virtual void Wire(const std::shared_ptr<ActiveSpecOpsViewModel>&) {}
};

/// The card of one operation. Once the task is done, a claim button takes the place of its progress.
class ActiveSpecOpsView final : public Component {
public:
    static constexpr float ANIMATION_TIME_SEC = 0.75f;

    /// May be called again, with another operation.
    void WireData(const SpecOpsModelPtr& operation);

private:
    void BindOnce();
    void ShowClaimReady(bool ready);
    void ShowRewards();
    void PlayIntro();

    Injected<ActiveSpecOpsViewModel> viewModel{this};
    Ref<SceneObject> content{this, "content"};
    Ref<SceneObject> go_Progress{this, "go_Progress"};
    Ref<SceneObject> go_New{this, "go_New"};
    Ref<Label> txt_Name{this, "txt_Name"};
    Ref<Label> txt_Condition{this, "txt_Condition"};
    Ref<Label> txt_Progress{this, "bar_Progress/txt_Label"};
    Ref<FilledGraphic> img_Progress{this, "bar_Progress/img_Fill"};
    Ref<Label> txt_RewardValue{this, "txt_RewardValue"};
    Ref<Image> img_Reward{this, "img_Reward"};
    Ref<Image> img_TintableReward{this, "img_TintableReward"};
    Ref<Label> txt_Points{this, "pill_Points/txt_Label"};
    Ref<Image> img_Points{this, "pill_Points/img_Icon"};
    Ref<Button> btn_Claim{this, "btn_Claim"};
    bool bound = false;
};

/// The replace button, which looks different while the season pass makes it free.
class ActiveSpecOpsRefreshView final : public ActiveSpecOpsComponent {
public:
    void Wire(const std::shared_ptr<ActiveSpecOpsViewModel>& viewModel) override;

private:
    Ref<Button> btn_Refresh{this, "btn_Refresh"};
    Ref<Button> btn_FreeRefresh{this, "btn_FreeRefresh"};
    Tovrik::Lifetime bindings;
};

/// Dresses the card of an event's operation in that event's colours, and adds its timer.
class ActiveSpecOpsLteProgressView final : public ActiveSpecOpsComponent {
    void Start() override;
    void ApplyTheme(const QelAssetBundlePtr& bundle);

    Injected<GameModel> gameModel{this};
    Injected<BalanceModel> balance{this};
    Injected<LteCollection> schedule{this};
    Injected<ILteStateService> eventClock{this};
    Injected<IAssetBundleService> assetBundles{this};
    Ref<SceneObject> bar_Progress{this, "bar_Progress"};
    Ref<Label> txt_Unlock{this, "txt_Unlock"};
    Ref<Label> txt_Timer{this, "txt_Timer"};
    Ref<Graphic> img_Root{this, "img_Root"};
    Ref<Label> txt_Name{this, "txt_Name"};
    Ref<Label> txt_Condition{this, "txt_Condition"};
};

/// The card of a free slot.
class CooldownSpecOpsView final : public Component {
public:
    void WireData();

private:
    Injected<CooldownSpecOpsViewModel> viewModel{this};
    Injected<IconService> icons{this};
    Ref<Label> txt_Time{this, "txt_Time"};
    Ref<Label> txt_Cost{this, "btn_Skip/txt_Label"};
    Ref<Image> img_Currency{this, "btn_Skip/img_Icon"};
    Ref<Button> btn_Skip{this, "btn_Skip"};
};

} // namespace Tovrik
