#pragma once

#include "engine/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "standins/ads/HarbourRadioAds.h"

namespace Tovrik {

/// The stand-in network's own screen for developers: the ad units that the game has asked for, whether
/// each has an ad waiting, and how the network is to let the game down, so that every failure can be played.
class RadioDebugger final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Ads/RadioDebugger";

    using Fault = HarbourRadioAds::Fault;

    void Wire(Callback<void(Fault)> chooseFault);
    void ShowState(const std::vector<HarbourRadioAds::AdUnitState>& units, Fault fault);

private:
    void OnCreated() override;

    Setting<Template> rowTemplate{this, "rowTemplate"};
    Ref<SceneObject> list_Units{this, "list_Units/rows"};
    Ref<Label> txt_Fault{this, "txt_Fault"};
    Ref<Button> btn_Fill{this, "btn_Fill"};
    Ref<Button> btn_NoFill{this, "btn_NoFill"};
    Ref<Button> btn_FailToDisplay{this, "btn_FailToDisplay"};
    Ref<Button> btn_Hang{this, "btn_Hang"};
    Ref<Button> btn_Close{this, "btn_Close"};
};

} // namespace Tovrik
