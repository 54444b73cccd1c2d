#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Graphic.h"
#include "ui/theme/ThemeStyles.h"

#include <optional>

namespace Tovrik {

class INavigationService;
class IStoreOfferService;

/// A button of the bottom bar, whose children rise and whose face brightens while its window is open.
class MoveOnWindowOpenedView final : public Component {
public:
    /// Replaces the colours that it has while closed.
    void SetBaseColor(const ThemedTriColor& color);
    void ResetBaseColor();

private:
    void Start() override;
    void OnWindowChanged(const std::string& windowName);
    void Tint();

    Setting<std::string> reactToWindowName{this, "reactToWindowName"};
    Setting<float> amountToMove{this, "amountToMove", 20};
    Setting<float> timeToMove{this, "timeToMove", 0.15f};
    Setting<ThemedTriColorStyle> baseTheme{this, "baseTheme"};
    Ref<Graphic> img_ButtonBackground{this, "img_ButtonBackground"};
    OptionalRef<SceneObject> go_labelWhenActive{this, "go_labelWhenActive"};
    Injected<INavigationService> navService{this};

    bool isOpen = false;
    std::optional<ThemedTriColor> baseColorOverride;
    Tovrik::Lifetime currentTweenings;
};

/// Gives the store's button a colour of its own while a timed offer runs.
class BottomBarStoreView final : public Component {
    void Start() override;

    Ref<MoveOnWindowOpenedView> moveView{this};
    Setting<ThemedTriColorStyle> specialStyle{this, "specialStyle"};
    Injected<IStoreOfferService> offerService{this};
};

} // namespace Tovrik
