#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "runtime/Time.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

class AudioController;
class BalanceModel;
class GameModel;
class ILteStateService;
class IconService;

/// Tells a returning player how long they were away and what came in meanwhile, which is already theirs. A
/// tutorial that starts closes it.
class WelcomeBackModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/WelcomeBackModal";

    /// `onComplete` runs once the modal has gone, however it was closed.
    void Wire(TimeSpan timeAway, double earnings, std::function<void()> onComplete);
    void OnContinue(double earnings);
    void OnOutroFinished() override;

private:
    void ShowEvent();

    Ref<Label> txt_OfflineTime{this, "txt_OfflineTime"};
    Ref<Label> txt_EarnedComrades{this, "txt_EarnedComrades"};
    Ref<Label> txt_Rank{this, "txt_Rank"};
    Ref<Label> txt_RankEventLabel{this, "txt_RankEventLabel"};
    Ref<Label> txt_EventRemainingTime{this, "txt_EventRemainingTime"};
    Ref<Image> img_Comrades{this, "showcase/img_Picture"};
    Ref<Button> btn_Continue{this, "btn_Continue"};
    Setting<std::string> aud_ParticleSound{this, "aud_ParticleSound"};
    Setting<std::string> aud_RewardSound{this, "aud_RewardSound"};
    Injected<BalanceModel> balanceModel{this};
    Injected<GameModel> gameModel{this};
    Injected<IconService> iconService{this};
    Injected<AudioController> audioController{this};
    Injected<ILteStateService> lteStateService{this};

    std::function<void()> onComplete;
};

} // namespace Tovrik
