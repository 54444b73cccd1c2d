#pragma once

#include "core/ICommandHandler.h"
#include "engine/Injected.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace Tovrik {

class AudioController;
class BalanceModel;
class GameModel;
class IconService;
class INavigationService;
class StoreView;
struct GrantRewardCommand;

/// The celebration of a time warp: the screen twists up and back, and then the summary opens. It lives on an
/// object of its own, so it plays to its end even if the store is closed meanwhile.
class TimeHackSwirl final : public Component {
public:
    static constexpr float ANGLE = 700;
    static constexpr float TWIST_SECONDS = 1;
    static constexpr float HOLD_SECONDS = 0.25f;

    struct Warp {
        std::string ExperimentId;
        std::string IconKey;
        /// Of production.
        double Seconds = 0;
        /// Seconds before the swirl begins and `OnStart`, if there is one, is called.
        float Delay = 0;
        Callback<void()> OnStart;
    };

    /// The store takes no touches while the screen is twisted.
    static void Play(const Handle<StoreView>& store, const Warp& warp);

private:
    void Run(const Handle<StoreView>& store, const Warp& warp);

    Injected<INavigationService> navigation{this};
    Injected<AudioController> audio{this};
};

/// The store's extra card during the tutorial that introduces time warps. It gives one away, without asking.
class PlatformStoreFTUETimeHackView final : public Component {
public:
    static constexpr const char* FREE_TIME_HACK_NAME_TOKEN = "store.timehack_1.name";
    static constexpr const char* FREE_TIME_HACK_DESC_TOKEN = "store.timehack_1.description";
    static constexpr const char* FREE_TIME_HACK_FREE_TOKEN = "free";
    static constexpr const char* FREE_TIME_HACK_ICON_TOKEN = "timehack_1";
    static constexpr const char* FREE_TIME_HACK_EXPERIMENT = "EX167";

private:
    void OnCreated() override;
    void Start() override;
    void OnBuyClicked();

    Ref<Label> txt_Name{this, "txt_Name"};
    Ref<Label> txt_Description{this, "txt_Description"};
    Ref<Label> txt_Price{this, "btn_Buy/txt_Label"};
    Ref<Image> img_Icon{this, "img_Picture"};
    Ref<Button> btn_Buy{this, "btn_Buy"};
    Injected<IconService> iconService{this};
    Injected<ICommandHandler<GrantRewardCommand>> grantHandler{this};
    Injected<BalanceModel> balance{this};
    Injected<GameModel> gameModel{this};
};

} // namespace Tovrik
