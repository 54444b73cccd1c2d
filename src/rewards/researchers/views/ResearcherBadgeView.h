#pragma once

#include "progression/views/BadgeViews.h"

namespace Tovrik {

class INavigationService;
class ResearcherService;

/// Marks the researchers' button with the new cards ("4 new") or, failing those, with the researchers whose
/// next level can be bought ("6 ready"). While a main window is open it shows only the levels.
class ResearcherBadgeView final : public BadgeView {
    void Start() override;
    void Refresh();

    Injected<ResearcherService> researcherService{this};
    Injected<INavigationService> navigationService{this};
    Ref<Label> txt_AlternateText{this, "txt_AlternateText"};
    Ref<SceneObject> obj_UpgradeCards{this, "obj_UpgradeCards"};
    Ref<SceneObject> obj_NewCardsObject{this, "obj_NewCardsObject"};
};

} // namespace Tovrik
