#pragma once

#include "core/extensions/TemplateObjectPool.h"
#include "debug/Cheats.h"
#include "engine/Injected.h"
#include "engine/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "model/economy/ResourceOnHand.h"

#include <optional>

namespace Tovrik {

class BalanceModel;
class GameModel;
class IDateTimeService;
class IconService;
struct IndustryModel;

/// One row of the resource tab: the resource's icon, a field and a button that sets the amount to it.
class HacksItemView final : public Component {
public:
    void Init(std::shared_ptr<Sprite> icon, std::shared_ptr<ResourceOnHandQuantity> amount);

private:
    Ref<TextField> Txt_Quantity{this, "Txt_Quantity"};
    Ref<Button> Btn_Set{this, "Btn_Set"};
    Ref<Image> Img_Icon{this, "Img_Icon"};
    Subscription disposable;
};

/// The hacks panel: resource amounts, the cheats by group, hard reset by part, save export and import,
/// the fake leaderboard and the A/B groups. It is a scene object of its own, which the hacks button makes
/// and destroys; the back key closes it too. While it is open the keyboard fires no cheat, so that typing
/// into its fields is safe.
class HacksPresenter final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Debug/Hacks";

    /// The Time group's title, which shows the game clock.
    static std::string TimeTitle(DateTime now);

private:
    void OnCreated() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void AddItem(const std::shared_ptr<ResourceModel>& resource);
    void OnIndustryChanged(const std::shared_ptr<IndustryModel>& industry);
    void BuildCheatList();
    void BindTab(Toggle& toggle, SceneObject& content);

    Setting<Template> template_HacksItemPresenter{this, "template_HacksItemPresenter"};
    Setting<Template> template_CheatTitle{this, "template_CheatTitle"};
    Setting<Template> template_CheatButton{this, "template_CheatButton"};

    Ref<SceneObject> go_ResourceHacks{this, "go_ResourceHacks"};
    Ref<SceneObject> go_ResourceRows{this, "go_ResourceHacks/rows"};
    Ref<SceneObject> go_MiscCheats{this, "go_MiscCheats"};
    Ref<SceneObject> go_CheatRows{this, "go_CheatRows"};
    Ref<SceneObject> go_ImportExport{this, "go_ImportExport"};
    Ref<SceneObject> go_HardReset{this, "go_HardReset"};
    Ref<SceneObject> go_Leaderboard{this, "go_Leaderboard"};
    Ref<SceneObject> go_AbTest{this, "go_AbTest"};

    Ref<Toggle> tgl_ResourceHacks{this, "tgl_ResourceHacks"};
    Ref<Toggle> tgl_MiscCheatsList{this, "tgl_MiscCheatsList"};
    Ref<Toggle> tgl_HardReset{this, "tgl_HardReset"};
    Ref<Toggle> tgl_SaveLoad{this, "tgl_SaveLoad"};
    Ref<Toggle> tgl_Leaderboard{this, "tgl_Leaderboard"};
    Ref<Toggle> tgl_AbTest{this, "tgl_AbTest"};

    Ref<Button> btn_Close{this, "btn_Close"};

    Injected<GameModel> gameModel{this};
    Injected<BalanceModel> balanceModel{this};
    Injected<IconService> iconService{this};
    Injected<IDateTimeService> dateTimeService{this};

    std::optional<TemplateObjectPool<HacksItemView>> hacksItemPresenterPool;
    std::vector<Handle<HacksItemView>> items;
    int numberOfGlobalResources = 0;
    Subscription dateTimeDisposable;
};

/// The small button that opens and closes the hacks panel. It is there only for a player whose client
/// overrides switch hacks on.
class HacksButtonView final : public Component {
public:
    /// Whether a panel is open.
    bool IsOpen() const { return static_cast<bool>(go_Hacks); }

private:
    void OnCreated() override;
    void Start() override;
    void OnClicked();

    Injected<GameModel> gameModel{this};
    Ref<Button> btn_Hacks{this};
    Handle<SceneObject> go_Hacks;
};

/// A frame-rate counter in the corner, smoothed and refreshed twice a second.
class FPSDisplay final : public Component {
public:
    static constexpr float SMOOTHING = 0.1f;
    static constexpr float REFRESH_SECONDS = 0.5f;

    /// Takes one frame into the average; true when the shown value changes.
    bool Sample(float frameSeconds);
    float Fps() const { return fps; }

private:
    void Update() override;

    Ref<Label> txt_Fps{this, "txt_Fps"};
    float deltaTime = 0;
    float totalTime = 0;
    float tick = 0;
    float fps = 0;
};

/// Writes its life-cycle calls to the engine's log, to see when they come.
class RandomThing final : public Component {
private:
    void OnCreated() override;
    void OnEnable() override { Say("OnEnable"); }
    void Start() override { Say("Start"); }
    void OnDisable() override { Say("OnDisable"); }
    void Say(std::string_view call, std::string_view flag = {}) const;
};

} // namespace Tovrik
