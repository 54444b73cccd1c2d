#pragma once

#include "engine/Color.h"
#include "engine/Injected.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "runtime/Subject.h"

namespace Tovrik {

class GachaService;
class IconService;
class INavigationService;
class RankProgressViewModel;
class Sprite;
struct LeaderboardProgress;
struct RankModel;

/// The face of the rank-up button: a caption, or in an event the reward that the rank earns.
class RankUpButtonView final : public Component {
public:
    Handle<Tovrik::Button> Button() const { return button; }
    void UpdateRankUpText(bool isMaxRank);
    void UpdateLteRewardIcon(std::shared_ptr<Sprite> sprite);

private:
    Ref<Tovrik::Button> button{this, "button"};
    Ref<Label> txt_RankUpButton{this, "txt_RankUpButton"};
    OptionalRef<Image> img_LteRewardIcon{this, "img_LteRewardIcon"};
};

/// The bar that fills as missions are completed and claimed. When the rank is earned it turns into the
/// rank-up button; at an event's last rank it shows the player's place on the leaderboard instead. The
/// template colours it by its own property `complete`.
class RankProgressView final : public Component {
public:
    static constexpr float MAX_RANK_LEADERBOARD_TWEEN_DURATION = 1.7f;

    Handle<Tovrik::RankUpButtonView> RankUpButtonView() const { return rankUpButtonView; }
    /// Tells whether this is the evergreen game.
    Observable<bool> RankUpAnimationStarted() const { return rankUpAnimationStarted; }

private:
    void Start() override;
    bool IsEvergreen() const;
    void FollowLteReward();
    void OnRank(const RankModel& rank);
    void FollowProgress();
    void OnEvergreenReadiness(bool ready);
    void OnEventReadiness(bool ready);
    void ShowComplete(bool complete, bool withArrow);
    void ShowMaxRankView();
    void ShowPlacement(const LeaderboardProgress& progress);
    void ShowPositionMarker(bool placed);

    Ref<SceneObject> img_GreenCheck{this, "img_GreenCheck"};
    Ref<Graphic> img_LeaderboardPositionMarker{this, "img_LeaderboardPositionMarker"};
    Ref<SceneObject> img_RankUpArrow{this, "img_RankUpArrow"};
    Ref<SceneObject> go_Spinner{this, "go_Spinner"};
    OptionalRef<SceneObject> img_RankUpButtonEffect{this, "img_RankUpButtonEffect"};
    Ref<Tovrik::RankUpButtonView> rankUpButtonView{this, "rankUpButtonView"};
    Ref<Label> txt_Progress{this, "txt_Progress"};
    Ref<Label> txt_LeaderboardPosition{this, "txt_LeaderboardPosition"};
    Ref<Slider> unlockProgressSlider{this, "unlockProgressSlider"};
    Ref<Slider> claimProgressSlider{this, "claimProgressSlider"};
    Ref<Slider> leaderboardProgress{this, "leaderboardProgress"};
    /// The key of a text with places for the missions claimed and the missions needed.
    Setting<std::string> progressToken{this, "progressToken"};
    Setting<Color> positionMarkerEnabled{this, "positionMarkerEnabled"};
    Setting<Color> positionMarkerDisabled{this, "positionMarkerDisabled"};
    Injected<RankProgressViewModel> viewModel{this};
    Injected<INavigationService> navigationService{this};
    Injected<IconService> iconService{this};
    Injected<GachaService> gachaService{this};

    Subject<bool> rankUpAnimationStarted;
    /// Empty until the first rank has been shown.
    std::optional<bool> isMaxRankViewVisible;
    Tween placementTween;
    Tovrik::Lifetime missionDisposables;
};

} // namespace Tovrik
