#pragma once

#include "engine/Injected.h"

namespace Tovrik {

class INavigationService;

/// Dims and blocks the screen around one object, and follows it as it moves. While the object is hidden, off
/// the screen or under a window the dimming lifts, or the player would have nothing left to tap.
class UIFocusView final : public Component {
public:
    void SetFocus(Handle<SceneObject> object);
    void Clear();

private:
    void OnCreated() override;
    void LateUpdate() override;
    bool IsInReach() const;

    Ref<SceneObject> go_Tints{this, "go_Tints"};
    Ref<SceneObject> Trans_TopTint{this, "trans_TopTint"};
    Ref<SceneObject> Trans_BottomTint{this, "trans_BottomTint"};
    Ref<SceneObject> Trans_LeftTint{this, "trans_LeftTint"};
    Ref<SceneObject> Trans_RightTint{this, "trans_RightTint"};
    Ref<SceneObject> trans_Frame{this, "trans_Frame"};
    Injected<INavigationService> navigationService{this};

    Handle<SceneObject> trackedObject;
};

/// A bobbing arrow whose tip is at its object. The template turns it by its own property `side`.
class TutorialArrowPresenter final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "TutorialArrow";
    /// That of the arrows that highlights make.
    static constexpr const char* TAG = "Arrow";

    static void DestroyAllBelow(SceneObject& object);

    /// The side of the target that it stands on: "Top", "Right", "Bottom" or "Left".
    void Setup(const std::string& trigger) { Object().SetProperty("side", trigger); }
};

} // namespace Tovrik
