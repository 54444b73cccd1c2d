#pragma once

#include "engine/Injected.h"
#include "guidance/tutorials/TutorialViews.h"

namespace Tovrik {

class GameModel;
struct IndustryModel;

/// Shows an arrow at the industry's first generator when its goods have all but run out and it could make
/// more. It keeps out of the way of tutorials.
class ResourceArrowPresenter final : public Component {
public:
    static constexpr double RESOURCE_THRESHOLD = 10;

private:
    void Start() override;
    void Watch(const std::shared_ptr<IndustryModel>& industry);

    Ref<TutorialArrowPresenter> ArrowAnimator{this, "arrowAnimator"};
    Injected<GameModel> model{this};
    Tovrik::Lifetime watching;
};

} // namespace Tovrik
