#pragma once

#include "core/ICommandHandler.h"
#include "core/extensions/TemplateObjectPool.h"
#include "engine/Injected.h"
#include "engine/widgets/Label.h"
#include "model/economy/CreateResourceParticlesCommand.h"
#include "ui/effects/FloatingGains.h"
#include "ui/effects/ParticleCanvasTarget.h"
#include "ui/theme/ThemeAssets.h"

#include <optional>

namespace Tovrik {

class BalanceModel;
class GeneratorModel;
class IconService;
struct GeneratorBuyEvent;

/// The floating texts of all rows. It lives in the container, so a reboot starts a fresh one.
struct YieldParticlePool {
    std::optional<TemplateObjectPool<Label>> Labels;
};

/// Floats texts over a row when units of its generator are produced, bought or spent. They float inside the
/// box that the row gives it, clear of its portrait and its texts. What is produced, what is bought and what
/// is spent float apart; each text says what came in a moment (`FloatingGains`), so that a fast row shows a
/// stream of them rather than a growing sum.
class GeneratorParticlePresenter final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/ResourceParticleGenerator";
    static constexpr float BASE_FONT_SIZE = 40;
    static constexpr float CRITICAL_FONT_SIZE = 50;
    static constexpr float FADE_DURATION = 1;

    /// Replaces the earlier binding; null only ends it. The texts float inside `target`, which is the parent.
    void Setup(std::shared_ptr<GeneratorModel> model, Handle<SceneObject> target);
    /// Floats `sign` and `amount`, or adds `amount` to the one of that kind that has just appeared.
    void CreateTextParticle(const std::string& kind, const std::string& sign, double amount, float fontSize,
                            const TextColorPtr& color);
    /// Those that float now.
    std::vector<Handle<Label>> FloatingTexts() const { return gains.Labels(); }

private:
    void OnDestroy() override { disposables.Dispose(); }
    void OnAnyPurchase(const GeneratorBuyEvent& event);
    Handle<Label> TakeLabel();

    Setting<Template> yieldParticle{this, "yieldParticle"};
    Injected<YieldParticlePool> pool{this};
    std::shared_ptr<GeneratorModel> generator;
    Handle<SceneObject> area;
    FloatingGains gains{[this] { return TakeLabel(); },
                        [this](Handle<Label> label) { pool->Labels->Release(label); }, FADE_DURATION, 0,
                        ParticleCanvasTarget::CHIP_PAD};
    Tovrik::Lifetime disposables;
};

/// Flies each reward to its counter in the top bar, or else to its industry's tab.
class CreateResourceParticlesCommandHandler final : public ICommandHandler<CreateResourceParticlesCommand> {
public:
    static constexpr int MAX_PARTICLE_COUNT = 18;

    CreateResourceParticlesCommandHandler(std::shared_ptr<IconService> iconService,
                                          std::shared_ptr<BalanceModel> balanceModel);

    void Handle(const CreateResourceParticlesCommand& command) override;

private:
    struct Route {
        std::string Icon;
        std::string Target;
    };

    Route RouteOfResource(const std::string& id) const;

    std::shared_ptr<IconService> iconService;
    std::shared_ptr<BalanceModel> balanceModel;
};

} // namespace Tovrik
