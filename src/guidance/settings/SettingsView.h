#pragma once

#include "core/ICommandHandler.h"
#include "engine/Injected.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

namespace Tovrik {

class SettingsViewModel;
struct SpawnCrossPromoHubCommand;

/// The settings tab of the options: volumes, switches, and the way to the languages and the other games.
class SettingsView final : public Component {
public:
    void OpenLanguageSelect() { go_LanguageSelect->SetActive(true); }
    void CloseLanguageSelect() { go_LanguageSelect->SetActive(false); }

private:
    void Start() override;
    void WireVolume(Slider& slider, const char* key, float value);
    /// A switch is a row with the toggles `tgl_On` and `tgl_Off` in one group.
    void WireSwitch(const SceneObject& row, bool on, std::function<void(bool)> onChanged);

    Ref<Slider> sld_MusicVolume{this, "sld_MusicVolume"};
    Ref<Slider> sld_SfxVolume{this, "sld_SfxVolume"};
    Ref<SceneObject> row_Notifications{this, "row_Notifications"};
    Ref<SceneObject> row_Quality{this, "row_Quality"};
    Ref<SceneObject> row_BatterySaver{this, "row_BatterySaver"};
    Ref<SceneObject> row_PhoneVibrate{this, "row_PhoneVibrate"};
    Ref<SceneObject> row_BuyOnePercent{this, "row_BuyOnePercent"};
    Ref<Button> btn_LanguageSelect{this, "btn_LanguageSelect"};
    Ref<SceneObject> go_LanguageSelect{this, "go_LanguageSelect"};
    Ref<Button> btn_CloseLanguageSelect{this, "btn_CloseLanguageSelect"};
    Ref<Button> btn_MoreGames{this, "btn_MoreGames"};
    Injected<SettingsViewModel> viewModel{this};
    Injected<ICommandHandler<SpawnCrossPromoHubCommand>> spawnCrossPromoHubCommandHandler{this};
};

} // namespace Tovrik
