#pragma once

#include "runtime/Task.h"

#include <memory>

namespace Tovrik {

class ActiveMissionService;
class BalanceModel;
class GameModel;
class IDateTimeService;
class INavigationService;
class IReviewClient;

/// Asks for a review at most twice, at a quiet moment of the evergreen game: when the balance's trigger
/// mission comes up, and after a claim in a session that starts a week or more later. A request that fails
/// still counts.
class RateUsService {
public:
    static constexpr const char* RATE_US_CONDITIONS_MET = "RateConditionsMet";
    static constexpr const char* NEVER_RATE_FLAG_KEY = "NeverRate";
    static constexpr const char* RATED_FLAG_KEY = "Rated";
    /// The preference with the earliest time of the second request, in ticks.
    static constexpr const char* RATE_US_REQUEST_DATE = "RateRequestDate";
    static constexpr int NUM_DAYS_REQUEST_RATING = 7;

    RateUsService(std::shared_ptr<GameModel> gameModel, std::shared_ptr<INavigationService> navigationService,
                  std::shared_ptr<IDateTimeService> dateTimeService,
                  std::shared_ptr<ActiveMissionService> activeMissionService,
                  std::shared_ptr<BalanceModel> balanceModel, std::shared_ptr<IReviewClient> reviewClient);

    /// Call before the missions get their slots.
    void Init();
    void Dispose() { lifetime.Dispose(); }

private:
    void WaitForTriggerMission();
    void OnConditionsMetPrevious();
    void WaitForRoot();
    void ShowRateUs();
    Task<> RunReviewFlow();

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<INavigationService> navigationService;
    std::shared_ptr<IDateTimeService> dateTimeService;
    std::shared_ptr<ActiveMissionService> activeMissionService;
    std::shared_ptr<BalanceModel> balanceModel;
    std::shared_ptr<IReviewClient> reviewClient;
    Lifetime lifetime;
};

} // namespace Tovrik
