#pragma once

#include "engine/Injected.h"
#include "engine/Tween.h"
#include "progression/views/RankProgressView.h"
#include "ui/widgets/QelAnimatedSpriteImage.h"

namespace Tovrik {

class GameModel;
class RankUpAndMissionsHintController;
struct LteModel;

/// Runs a flame along the rank bar of the same object when the rank is earned. In the evergreen game the
/// rank-up button then pops out of the smoke, and the flame keeps running until the rank changes.
class RankProgressEffectsView final : public Component {
public:
    static constexpr float RANK_BUTTON_SCALE_ANIM_SEC = 0.7f;
    /// How long an event's green check stands before the automatic rank-up.
    static constexpr float HIDE_BUTTON_FIRE_DELAY_SEC = 2;
    static constexpr float LOOP_INTERVAL = 0.3f;
    static constexpr float BAR_IMAGE_END_POS = 580;
    static constexpr float BAR_IMAGE_TWEEN_DURATION = 1.1f;

private:
    void OnCreated() override;
    void Start() override;
    void PlayReady(bool isEvergreen);
    void Loop();
    void StartFlame();
    void Stop();

    Ref<RankProgressView> bar{this};
    Ref<SceneObject> img_RankUpBarEffect{this, "img_RankUpBarEffect"};
    Ref<QelAnimatedSpriteImage> img_SmokeEffect{this, "img_SmokeEffect"};
    Ref<SceneObject> img_GreenCheck{this, "img_GreenCheck"};
    Ref<Graphic> img_HintArrow{this, "img_HintArrow"};
    Ref<SceneObject> trn_HintTarget{this, "trn_HintTarget"};
    Injected<GameModel> gameModel{this};
    Injected<RankUpAndMissionsHintController> hintController{this};

    Sequence sequence;
    Subscription nextRank;
};

/// At an event's last rank, swaps the bar's mission count for the caption of the leaderboard.
class RankProgressLayoutView final : public Component {
    void Start() override;

    Ref<SceneObject> trn_MissionCountText{this, "trn_MissionCountText"};
    Ref<SceneObject> go_LeaderPlacementText{this, "go_LeaderPlacementText"};
    Injected<GameModel> gameModel{this};
    Injected<LteModel> lteModel{this};
};

} // namespace Tovrik
