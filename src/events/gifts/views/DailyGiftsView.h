#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Button.h"
#include "events/gifts/DailyGiftsViewModel.h"
#include "rewards/researchers/views/SimpleRewardView.h"

namespace Tovrik {

/// The card of one gift.
class DailyGiftsItemView final : public Component {
public:
    void WireData(std::shared_ptr<DailyGiftItemViewModel> gift);

private:
    void ShowState(DailyGiftItemViewModel::State state);

    Ref<SimpleRewardView> reward{this, "reward"};
    Ref<SimpleRewardView> points{this, "points"};
    Ref<Button> btn_Claim{this, "btn_Claim"};
    Ref<SceneObject> pill_Timer{this, "pill_Timer"};
    Ref<Label> txt_Timer{this, "pill_Timer/txt_Label"};
    Ref<SceneObject> go_Claimed{this, "go_Claimed"};
    Ref<SceneObject> go_Locked{this, "go_Locked"};
    Ref<Label> txt_Name{this, "txt_Name"};
    std::shared_ptr<DailyGiftItemViewModel> viewModel;
    Tovrik::Lifetime bindings;
};

/// The strip of the day's gifts. A card for which the day has no gift is hidden.
class DailyGiftsView final : public Component {
    void Start() override;

    Injected<DailyGiftsViewModel> viewModel{this};
    Refs<DailyGiftsItemView> cards{this, "cards"};
    Ref<Label> txt_NextGifts{this, "txt_NextGifts"};
};

} // namespace Tovrik
