#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

class GameModel;
class IPlatformAccount;

/// The settings, the news and the game's pages on three tabs, above the version and the player's id. A new
/// player sees the settings alone.
class OptionsModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/OptionsModal";
    static constexpr int NEWS_AND_CONNECT_UNLOCK_RANK = 5;
    static constexpr const char* VERSION_FORMAT = "{0}.{1}-{2}";

    /// Signals once, as soon as the other two tabs are open to the player, which may be at once.
    static Observable<Unit> NewsAndConnectUnlocked(const GameModel& game);

private:
    void Start() override;
    void OnSettingsChanged(bool on);
    void OnNewsChanged(bool on);
    void OnConnectChanged(bool on);
    void OnPlayFabIdClicked();

    Ref<Button> btn_Close{this, "btn_Close"};
    Ref<Label> txt_PlayFabId{this, "txt_PlayFabId"};
    Ref<Label> txt_GameVersion{this, "txt_GameVersion"};
    Ref<Toggle> tgl_Settings{this, "tgl_Settings"};
    Ref<Toggle> tgl_News{this, "tgl_News"};
    Ref<Toggle> tgl_Connect{this, "tgl_Connect"};
    Ref<SceneObject> go_TabContainer{this, "go_TabContainer"};
    Ref<SceneObject> cnvs_Settings{this, "cnvs_Settings"};
    Ref<SceneObject> cnvs_News{this, "cnvs_News"};
    Ref<SceneObject> cnvs_Connect{this, "cnvs_Connect"};
    Setting<Template> newsList{this, "newsList"};
    Setting<Template> copiedLabel{this, "copiedLabel"};
    Injected<IPlatformAccount> platformAccount{this};
    Injected<GameModel> gameModel{this};
};

} // namespace Tovrik
