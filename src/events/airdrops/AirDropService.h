#pragma once

#include "core/ICommandHandler.h"
#include "model/ads/AdEvents.h"
#include "model/events/AirDropModel.h"
#include "model/events/LiveEvents.h"
#include "runtime/Container.h"
#include "runtime/Task.h"

namespace Tovrik {

class AirDropViewModel;
class BalanceModel;
class GameModel;
class IAds;
class IConditionService;
class IDateTimeService;
class TimerService;
struct GrantRewardCommand;
struct ResourceModel;

/// Sends a plane with a bonus now and then: it keeps the schedule and the counters, and works out what each
/// drop holds. The more drops the player has claimed lately, the longer the wait for the next.
class AirDropService {
public:
    static constexpr const char* AD_CONTEXT = "AdHoc";
    static constexpr const char* AD_ORIGIN = "AirDrops";
    static constexpr const char* AD_HOC_AD_PLACEMENT_ID = "AdHocAds";

    AirDropService(std::shared_ptr<TimerService> timers, std::shared_ptr<IDateTimeService> dateTime,
                   std::shared_ptr<ICommandHandler<GrantRewardCommand>> grant, std::shared_ptr<IAds> ads,
                   std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balance,
                   std::shared_ptr<IConditionService> conditions, Factory<AirDropViewModel> createViewModel);

    void WireData(std::shared_ptr<AirDropServiceConfigModel> newConfig,
                  std::shared_ptr<AirDropModelCollection> newKinds);
    void Dispose();

    /// Starts a drop now, unless one is under way. With nothing to put in the crate, it schedules the next.
    void TriggerAirDrop();
    bool IsAirDropActive() const { return isAirDropInProgress; }
    /// Ends the current drop.
    void SetupNextAirDrop(const AirDropModel& kind, AirDropEvent::EResult result);

    /// Picks a kind by weight and fills in its reward; null if either cannot be done.
    std::shared_ptr<AirDropModel> GetAirDropModel() const;
    /// In seconds.
    int CalcNextAirDropInterval() const;
    int CalculateAdsRemaining() const;

    void IncrementClaimedCount();
    void IncrementAdsWatchedCount(int kindId);
    /// Pays without a celebration, whether or not an ad was watched for it.
    void GrantReward(const AirDropModel& kind) const;
    Task<ShowResult> WatchAd(const AirDropModel& kind) const;

private:
    DateTime Now() const { return serviceStartDate + serviceTimeElapsed; }
    void AllowForAClockPutBack();
    void OnTick(TimeSpan elapsed);
    void ScheduleNext();
    int AdsRemaining(const AirDropModel& kind) const;
    std::shared_ptr<AirDropModel> PickKind() const;
    RewardModel CreateReward(const AirDropModel& kind) const;
    std::shared_ptr<ResourceModel> PickCoreResource() const;
    RewardModel Production(const std::shared_ptr<ResourceModel>& resource, float seconds) const;

    std::shared_ptr<TimerService> timers;
    std::shared_ptr<IDateTimeService> dateTime;
    std::shared_ptr<ICommandHandler<GrantRewardCommand>> grant;
    std::shared_ptr<IAds> ads;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balance;
    std::shared_ptr<IConditionService> conditions;
    Factory<AirDropViewModel> createViewModel;
    AirDropServiceProgressModel& progress;

    std::shared_ptr<AirDropServiceConfigModel> config;
    std::shared_ptr<AirDropModelCollection> kinds;
    bool isAirDropInProgress = false;
    DateTime serviceStartDate;
    TimeSpan serviceTimeElapsed;
    /// Kept beyond the end of its drop, which it reports from inside its own calls.
    std::shared_ptr<AirDropViewModel> viewModel;
    Lifetime lifetime;
};

} // namespace Tovrik
