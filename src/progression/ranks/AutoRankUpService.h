#pragma once

#include "runtime/Container.h"
#include "runtime/Subscription.h"

namespace Tovrik {

class GameModel;
class INavigationService;
class RankProgressViewModel;

/// In an event game a rank-up costs nothing, so its celebration opens by itself as soon as the rank is
/// earned and the player is on the main screen.
class AutoRankUpService {
public:
    static constexpr double RANK_UP_DELAY_SECONDS = 0.25;

    AutoRankUpService(std::shared_ptr<GameModel> gameModel,
                      std::shared_ptr<INavigationService> navigationService,
                      Factory<RankProgressViewModel> makeViewModel);

    /// For event games only.
    void Initialize();
    void Dispose() { rankUpReady.Dispose(); }

private:
    void RankUp() const;

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<INavigationService> navigationService;
    Factory<RankProgressViewModel> makeViewModel;
    Subscription rankUpReady;
};

} // namespace Tovrik
