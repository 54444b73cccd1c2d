#pragma once

#include "engine/Injected.h"
#include "guidance/tutorials/TutorialViews.h"
#include "runtime/ReactiveProperty.h"

namespace Tovrik {

class GameModel;
class HintControllersService;
struct IndustryModel;

/// Shows an arrow at the industry's first generator when its goods have all but run out and it could make
/// more. It keeps out of the way of tutorials, and of the weightier idle hints.
class ResourceArrowPresenter final : public Component {
public:
    static constexpr double RESOURCE_THRESHOLD = 10;

private:
    void Start() override;
    void Watch(const std::shared_ptr<IndustryModel>& industry);

    Ref<TutorialArrowPresenter> ArrowAnimator{this, "arrowAnimator"};
    Injected<GameModel> model{this};
    Injected<HintControllersService> hints{this};
    /// One that goes on after a restart, which the controller does not count as running.
    ReactiveProperty<std::string> resumedTutorial;
    Tovrik::Lifetime watching;
};

} // namespace Tovrik
