#pragma once

#include "core/extensions/TemplateObjectPool.h"
#include "engine/Injected.h"
#include "engine/widgets/ScrollView.h"

#include <optional>

namespace Tovrik {

class GameModel;
class GeneratorIdleHintController;
class GeneratorView;
class Graphic;
class UnlockIndustryView;
struct IndustryModel;

/// The list of the active industry's generators. It remembers how far each industry was scrolled, and closes
/// the doors over one that has not been bought.
class GeneratorCollectionPresenter final : public Component {
public:
    static constexpr float SCROLL_VELOCITY_TOLERANCE = 10;

    /// Remembers the position once a fling has slowed.
    void OnEndDrag();
    /// Scrolls to the top and forgets every position.
    void ResetPositions();

private:
    void Start() override;
    void OnIndustryChanged(const std::shared_ptr<IndustryModel>& industry);
    void SavePosition();

    Ref<SceneObject> trn_StandardContainer{this, "trn_StandardContainer"};
    Ref<ScrollView> childScrollRect{this, "childScrollRect"};
    Ref<UnlockIndustryView> unlockIndustryView{this, "unlockIndustryView"};
    Ref<Graphic> img_IdleHintArrow{this, "img_IdleHintArrow"};
    Setting<Template> rowTemplate{this, "rowTemplate"};
    Injected<GameModel> gameModel{this};
    Injected<GeneratorIdleHintController> idleHint{this};

    std::optional<TemplateObjectPool<GeneratorView>> standardGeneratorViewPool;
    std::vector<Handle<GeneratorView>> rows;
    std::string activeIndustry;
    Subscription pendingSave;
};

} // namespace Tovrik
