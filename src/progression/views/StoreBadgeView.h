#pragma once

#include "engine/widgets/Image.h"
#include "progression/views/BadgeViews.h"

namespace Tovrik {

class IStoreOfferService;
class GachaService;
class IconService;
class INavigationService;

/// The label over the store's button. It names the most pressing of an offer's last chance, a free capsule
/// and new cards, and keeps out of the way while a main window is open.
class StoreBadgeView final : public BadgeView {
    void Start() override;
    void OnWindowChanged(const std::string& name);
    void Refresh();

    Ref<Image> img_BadgeIcon{this, "img_BadgeIcon"};
    Ref<SceneObject> img_lastChanceIcon{this, "img_lastChanceIcon"};
    Setting<std::string> freeCapsuleLocToken{this, "freeCapsuleLocToken"};
    Setting<std::string> newCardsLocToken{this, "newCardsLocToken"};
    Setting<std::string> newCardsIcon{this, "newCardsIcon"};
    Setting<Color> highlightStyle{this, "highlightStyle"};
    Setting<Color> lastChanceStyle{this, "lastChanceStyle"};
    Injected<GachaService> gachaService{this};
    Injected<GameModel> gameModel{this};
    Injected<INavigationService> navigationService{this};
    Injected<IconService> iconService{this};
    Injected<IStoreOfferService> offers{this};

    bool newCardsInStore = false;
};

} // namespace Tovrik
