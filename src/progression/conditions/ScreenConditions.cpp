/*
 * Supplies the kinds of condition that watch the interface: clicks, touches and toggles on
 * tutorial targets, and the name of the open modal or window. One template serves the target
 * kinds, each of which passes in a function that turns its control into a stream of booleans. None
 * of them overrides the progress stream, so asking for their progress throws.
 */
#include "engine/TextCase.h"
#include "engine/widgets/Toggle.h"
#include "guidance/TutorialTarget.h"
#include "progression/conditions/ICondition.h"
#include "runtime/Combine.h"
#include "ui/navigation/INavigationService.h"

namespace Tovrik {
namespace {

/// Follows a control of the tutorial target that the condition names, waiting for the target if need be.
/// A target without such a control ends the stream, so that nobody waits for it for ever.
template <class Control>
class TargetCondition final : public ICondition {
public:
    using Follow = Observable<bool> (*)(const Control&);

    explicit TargetCondition(Follow follow) : follow(follow) {}

    Observable<bool> BooleanStream(const ConditionModel& condition) const override
    {
        // Copies the function pointer instead of capturing `this`, so the stream does not depend
        // on this object staying alive.
        const auto followTarget = [follow = follow](const Handle<SceneObject>& target) {
            const auto control = target->Get<Control>();
            return control ? follow(*control) : Observable<bool>::Return(false);
        };
        if (const auto target = TutorialTarget::Get(condition.ConditionId, false))
            return followTarget(target);

        using Registration = DictionaryEvent<std::string, Handle<SceneObject>>;
        // `First` settles on one registration whose key matches the id in any letter case, and
        // `SelectMany` then follows that target's control. Until then the stream is silent.
        return TutorialTarget::Targets()
            .ObserveAdd()
            .First([id = condition.ConditionId](const Registration& added) {
                return EqualsIgnoreCase(added.Key, id);
            })
            .SelectMany([followTarget](const Registration& added) { return followTarget(added.Value); });
    }

private:
    // A plain function pointer, so the lambdas passed in below cannot capture anything.
    Follow follow;
};

class ModalOrWindowOpened final : public ICondition {
public:
    explicit ModalOrWindowOpened(std::shared_ptr<INavigationService> navigationService)
        : navigationService(std::move(navigationService))
    {}

    Observable<bool> BooleanStream(const ConditionModel& condition) const override
    {
        const auto isEither = [id = condition.ConditionId](const std::string& modal,
                                                           const std::string& window) {
            // With the id "shop", an open window "shop" is enough whatever the modal is. The
            // result is worked out again when either name changes, so it can return to false.
            return modal == id || window == id;
        };
        return CombineLatest(isEither, navigationService->CurrentModalName(),
                             navigationService->CurrentWindowName());
    }

private:
    std::shared_ptr<INavigationService> navigationService;
};

} // namespace

void AddScreenConditions(ConditionMap& kinds, const std::shared_ptr<INavigationService>& navigation)
{
    using Type = EConditionType;
    // Clicks and touches never report false: the stream is silent until the first one and true
    // from then on. In a simultaneous list a single click therefore goes on counting.
    kinds[Type::TutorialTargetInteractionClick] = std::make_unique<TargetCondition<Button>>(
        [](const Button& button) { return button.Clicked().Select([] { return true; }); });
    kinds[Type::TutorialTargetInteractionTouch] = std::make_unique<TargetCondition<Button>>(
        [](const Button& button) { return button.PointerDown().Select([] { return true; }); });
    // Passes on the toggle's own values, so switching it off makes the condition false again.
    kinds[Type::TutorialTargetToggleOn] =
        std::make_unique<TargetCondition<Toggle>>([](const Toggle& toggle) { return toggle.Value(); });
    kinds[Type::ModalOrWindowOpened] = std::make_unique<ModalOrWindowOpened>(navigation);
}

} // namespace Tovrik
