#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <functional>

namespace Tovrik {

/// Runs one action for a tap on any `<link>` of the label on its object.
class HyperlinkText final : public Component {
public:
    void Setup(std::function<void()> onLink) { action = std::move(onLink); }

private:
    void OnCreated() override;

    std::function<void()> action;
};

/// Makes the button on its object open a web address.
class ButtonUrl final : public Component {
public:
    Setting<std::string> Url{this, "url"};

private:
    void OnCreated() override;
};

/// Stretches its object over its parent.
class MaximizeAnchors final : public Component {
    void Start() override;
};

/// Destroys the children of its object, which the template has only as samples.
class DestroyOnCreate final : public Component {
    void OnCreated() override;
};

/// Hides the children of its object.
class DisableOnCreate final : public Component {
    void OnCreated() override;
};

/// Makes a `Graphic` a touch target that draws nothing.
class InvisibleGraphic final : public Graphic {
    void OnCreated() override;
    void OnPopulateMesh(VertexBuffer&) override {}
};

/// Changes the children of a button for as long as the finger is down and on it.
class ChildrenOnButtonDown : public Component {
protected:
    virtual void Press(SceneObject& child, bool down) = 0;

private:
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void Show(bool down);

    bool pointerDown = false;
    bool shownDown = false;
    std::vector<Handle<SceneObject>> children;
};

class ScaleChildrenOnButtonDown final : public ChildrenOnButtonDown {
    void Press(SceneObject& child, bool down) override;

    /// Taken off each child's scale.
    Setting<Vector2> adjustment{this, "adjustment"};
};

class MoveChildrenOnButtonDown final : public ChildrenOnButtonDown {
    void Press(SceneObject& child, bool down) override;

    /// Added to each child's position, y upwards.
    Setting<Vector2> adjustment{this, "adjustment"};
};

/// Relays the marks of a QML animation to code. The item declares `property string animationEvent`, and the
/// animation sets that with a `PropertyAction`, one mark a frame at most.
class AnimationEvent final : public Component {
public:
    Observable<std::string> Event() const { return event; }
    void OnEvent(const std::string& name) { event.OnNext(name); }

private:
    void LateUpdate() override;

    Subject<std::string> event;
};

} // namespace Tovrik
