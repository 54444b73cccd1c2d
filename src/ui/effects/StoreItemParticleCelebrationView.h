#pragma once

#include "engine/Injected.h"
#include "ui/theme/ThemeStyles.h"

#include <memory>
#include <string>

namespace Tovrik {

class AudioController;
class BalanceModel;
class ForegroundAnimationService;

/// Celebrates science or gold bought in the store: a blast on the card, from which the coins fly to the top
/// bar.
class StoreItemParticleCelebrationView final : public Component {
public:
    static constexpr int MAX_PARTICLE_COUNT = 20;

    void Animate(const std::string& currencyId, std::shared_ptr<Sprite> currencyIcon, double rewardAmount,
                 float delaySeconds);

private:
    void Celebrate(const std::string& currencyId, const std::shared_ptr<Sprite>& icon, double amount);

    Injected<ForegroundAnimationService> foregroundAnimationService{this};
    Injected<BalanceModel> balanceModel{this};
    Injected<AudioController> audioController{this};
    Setting<std::string> scienceSound{this, "scienceSound", "reward.science"};
    Setting<std::string> goldSound{this, "goldSound", "reward.gold"};
    Setting<ThemedAnimatedSpriteColorStyle> animationColorStyle{
        this, "animationColorStyle", {{"Electricity [Hard Currency]"}}};
};

} // namespace Tovrik
