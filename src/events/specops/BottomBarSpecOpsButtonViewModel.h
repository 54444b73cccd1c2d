#pragma once

#include "model/events/SpecOpsCommands.h"

namespace Tovrik {

class GameModel;
class INavigationService;
class ISpecOpsRewardService;
class ISpecOpsService;

/// What the bottom bar says of operations. Claims are made in the window, where the badge is hidden, so it
/// is enough to look again on the way back to the main screen.
class BottomBarSpecOpsButtonViewModel {
public:
    enum class ButtonState { Hidden, Locked, Upcoming, Unlocked, New, Claim };

    BottomBarSpecOpsButtonViewModel(std::shared_ptr<GameModel> gameModel,
                                    std::shared_ptr<ISpecOpsService> specOps,
                                    std::shared_ptr<ISpecOpsRewardService> track,
                                    std::shared_ptr<INavigationService> navigation);

    ReactiveProperty<bool> IsOnRoot;
    ReactiveProperty<ButtonState> State;

private:
    void Watch(const SpecOpsModel& operation);
    void UpdateButtonState() { State.Set(CurrentState()); }
    ButtonState CurrentState() const;

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<ISpecOpsService> specOps;
    std::shared_ptr<ISpecOpsRewardService> track;
    Lifetime lifetime;
};

} // namespace Tovrik
