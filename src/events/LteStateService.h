#pragma once

#include "events/ILteStateService.h"

namespace Tovrik {

class BalanceModel;
class GameModel;
class IDateTimeService;
class ITickObservable;

/// Counts on the frames' own ticks, so an event still ends while the game clock is stopped, and reads the
/// backend's time again whenever it picks an event. It also keeps the flag "LteEnabled" in step with the
/// rank.
class LteStateService final : public ILteStateService {
public:
    /// How far ahead the schedule is generated.
    static constexpr int NUM_DAYS_FOR_SCHEDULE = 28;
    static constexpr const char* LTE_ENABLED_FLAG = "LteEnabled";

    LteStateService(std::shared_ptr<IDateTimeService> dateTimeService, std::shared_ptr<GameModel> gameModel,
                    std::shared_ptr<BalanceModel> balanceModel,
                    std::shared_ptr<ITickObservable> tickObservable, std::shared_ptr<LteModel> activeLte);

    const ReactiveProperty<std::shared_ptr<LteModel>>& MonitoredLte() const override { return monitoredLte; }
    void WireData(std::shared_ptr<LteCollection> schedule) override;
    void SetupLteModel(LteModel& lte) override;
    void Dispose();

private:
    bool IsEventGame() const;
    void SelectMonitoredLte();
    std::shared_ptr<LteModel> FindOwnEvent();
    void CountDown(const std::shared_ptr<LteModel>& lte, std::int64_t ticks);

    std::shared_ptr<IDateTimeService> dateTimeService;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balanceModel;
    std::shared_ptr<ITickObservable> tickObservable;
    std::shared_ptr<LteModel> activeLte;
    std::shared_ptr<LteCollection> lteCollection;
    ReactiveProperty<std::shared_ptr<LteModel>> monitoredLte;
    Subscription countdown;
    Subscription rankWatch;
};

} // namespace Tovrik
