#pragma once

#include "engine/Injected.h"
#include "ui/navigation/INavigationService.h"

namespace Tovrik {

/// Makes the button on its object open a window or a modal.
class NavButton : public Component {
protected:
    void Start() override;
    virtual void Create(const Template& source);

    /// The path of the template; it is loaded at the first tap.
    Setting<std::string> templateReference{this, "templateReference"};
    Setting<bool> isModal{this, "isModal"};
    Setting<bool> closeOnSecondClick{this, "closeOnSecondClick"};
    Setting<bool> useReplaceTransition{this, "useReplaceTransition"};
    /// The origin that a modal reports to the analytics.
    Setting<std::string> context{this, "context"};
    Injected<INavigationService> navigationService{this};

private:
    void OnClick();
};

/// Makes the button on its object destroy `target`, for panels that the navigation service does not know.
class CloseButton final : public Component {
public:
    static void Destroy(SceneObject& object) { object.Destroy(0.05f); }

private:
    void OnCreated() override;

    Ref<SceneObject> target{this, "target"};
};

} // namespace Tovrik
