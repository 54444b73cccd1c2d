/*
 * Derives the state of the operations button from the service, the active operations, the daily
 * gift and the reward track. The constructor subscribes to the sources, and a change in one of
 * them recomputes the whole state instead of adjusting it.
 */
#include "events/specops/BottomBarSpecOpsButtonViewModel.h"

#include "events/specops/ISpecOpsService.h"
#include "events/track/ISpecOpsRewardService.h"
#include "model/GameModel.h"
#include "model/events/DailyGifts.h"
#include "runtime/Combine.h"
#include "ui/navigation/INavigationService.h"

#include <algorithm>

namespace Tovrik {

BottomBarSpecOpsButtonViewModel::BottomBarSpecOpsButtonViewModel(
    std::shared_ptr<GameModel> game, std::shared_ptr<ISpecOpsService> specOpsService,
    std::shared_ptr<ISpecOpsRewardService> trackService, std::shared_ptr<INavigationService> navigation)
    : gameModel(std::move(game)), specOps(std::move(specOpsService)), track(std::move(trackService))
{
    // An open window counts as having left the main screen, even while navigation is still on its
    // root.
    CombineLatest([](bool onRoot, const std::string& window) { return onRoot && window.empty(); },
                  navigation->IsOnRoot(), navigation->CurrentWindowName())
        .BindTo(IsOnRoot)
        .AddTo(lifetime);
    // The track's reward and the newness of operations are not triggers; they are read afresh when
    // something here changes, such as the return to the main screen.
    WhenAny(IsOnRoot, specOps->SpecOpsState(), gameModel->DailyGiftsDataModel->RewardClaimable)
        .Subscribe([this] { UpdateButtonState(); })
        .AddTo(lifetime);
    // `ObserveAdd` reports later additions, so operations that are already active are watched
    // here.
    for (const auto& operation : gameModel->ActiveSpecOps)
        Watch(*operation);
    gameModel->ActiveSpecOps.ObserveAdd()
        .Subscribe([this](const CollectionEvent<SpecOpsModelPtr>& added) { Watch(*added.Value); })
        .AddTo(lifetime);
}

void BottomBarSpecOpsButtonViewModel::Watch(const SpecOpsModel& operation)
{
    // Watching ends with completion, the one change of an operation that matters here.
    operation.Completed.TakeUntil([](bool completed) { return completed; })
        .Subscribe([this] { UpdateButtonState(); })
        .AddTo(lifetime);
}

BottomBarSpecOpsButtonViewModel::ButtonState BottomBarSpecOpsButtonViewModel::CurrentState() const
{
    // Any state but `Unlocked` decides alone, so a claimable gift doesn't show on a locked button.
    switch (specOps->SpecOpsState().Value()) {
    case SpecOpsState::Unavailable: return ButtonState::Hidden;
    case SpecOpsState::Locked: return ButtonState::Locked;
    case SpecOpsState::Upcoming: return ButtonState::Upcoming;
    case SpecOpsState::Unlocked: break;
    }
    const auto& operations = gameModel->ActiveSpecOps;
    // A claim outranks novelty: with one completed operation and one new one, the button says
    // `Claim`.
    if (std::ranges::any_of(operations, [](const auto& operation) { return operation->Completed.Value(); }) ||
        gameModel->DailyGiftsDataModel->RewardClaimable.Value() || track->RewardAvailable().Value())
        return ButtonState::Claim;
    // Without active operations nothing is new, which leaves plain `Unlocked`.
    return std::ranges::any_of(operations, &SpecOpsModel::IsNew) ? ButtonState::New : ButtonState::Unlocked;
}

} // namespace Tovrik
