#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "guidance/toasts/ToastModel.h"

#include <deque>
#include <optional>

namespace Tovrik {

class AudioController;
class ILeaderboardService;
class INavigationService;
struct LeaderboardPositionData;
struct LocalSaveHealth;
struct LteModel;

/// Slides a banner onto the main screen for each success: a mission, a new generator, an air drop, a better
/// leaderboard bracket, saves that reach the disk again. Toasts take turns, and wait while a window or a
/// modal is open.
class ToastPresenter final : public Component {
public:
    /// The pause before each toast slides in.
    static constexpr float LEAD_IN_SECONDS = 0.5f;
    /// The leaderboard is given this long to take in a score before it is asked for the position.
    static constexpr double POSITION_REQUEST_DELAY_SECONDS = 5;

private:
    void Start() override;
    void Update() override;

    void Listen();
    void WatchLeaderboard();
    void OnScoreSubmitted();
    void OnPositionDataReceived(const LeaderboardPositionData& position);

    void WireSimpleToast(const SimpleToastModel& toast);
    void Pose(float seconds);
    float SlideOutStart() const { return LEAD_IN_SECONDS + toastMoveTime + toastShowTime; }

    Injected<INavigationService> navService{this};
    Injected<IconService> iconService{this};
    Injected<AudioController> audioController{this};
    Injected<BalanceModel> balanceModel{this};
    Injected<LteModel> activeLteModel{this};
    Injected<ILeaderboardService> leaderboardService{this};
    Injected<LocalSaveHealth> saveHealth{this};

    Setting<float> toastMoveTime{this, "toastMoveTime", 0.3f};
    Setting<float> toastShowTime{this, "toastShowTime", 2};
    Setting<std::string> missionToastAudioClip{this, "missionToastAudioClip"};
    Setting<std::string> generatorToastAudioClip{this, "generatorToastAudioClip"};
    Ref<SceneObject> toastTransform{this, "toast"};
    Ref<Graphic> img_ToastTab{this, "img_ToastTab"};
    Ref<Image> img_ToastIcon{this, "img_ToastIcon"};
    Ref<Button> btn_ForceClose{this, "btn_ForceClose"};
    Ref<Label> txt_ToastTitle{this, "txt_ToastTitle"};
    Ref<Label> txt_ToastDescription{this, "txt_ToastDescription"};

    std::deque<SimpleToastModel> toastQueue;
    /// Seconds since the present toast had its turn; none between toasts.
    std::optional<float> elapsed;
    Vector2 onScreenPos;
    Vector2 offScreenPos;
    /// 0 is the top bracket.
    std::optional<int> bestLeaderboardBracketAchieved;
    Subscription positionRequest;
};

} // namespace Tovrik
