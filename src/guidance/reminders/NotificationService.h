#pragma once

#include "runtime/Subscription.h"
#include "runtime/Time.h"

#include <memory>
#include <string>

namespace Tovrik {

class ActiveMissionService;
class GameModel;
class ILocalNotifications;
class ILteStateService;
class IStoreOfferService;
class UniverseModel;
struct LteModel;

/// Schedules a batch of reminders when the player leaves, and cancels it when they are back. The evergreen
/// game and an event each keep their own list of ids, so the town's reminders stay pending during a voyage.
class NotificationService {
public:
    /// An evergreen flag.
    static constexpr const char* MUTED_FLAG = "notifications_muted";

    NotificationService(std::shared_ptr<UniverseModel> universe,
                        std::shared_ptr<ActiveMissionService> activeMissionService,
                        std::shared_ptr<IStoreOfferService> storeOfferService,
                        std::shared_ptr<ILteStateService> lteStateService,
                        std::shared_ptr<ILocalNotifications> platform);

    void Init();
    void OnPauseOrQuit(bool away);
    void OnReboot();
    void ClearAllNotifications();
    void ClearBalanceSpecificNotifications();
    void Dispose() { lifetime.Dispose(); }

private:
    void ScheduleNotifications();
    bool GetNotificationsMuted() const;
    bool ShouldScheduleAdNotifications() const;
    bool ShouldScheduleUnclaimedMissionNotifications() const;
    bool ShouldScheduleGachaNotifications() const;
    void SetupIndustryAdNotification();
    void SetupForgotMissionClaimNotification();
    void SetupForLteStartedNotification(const LteModel& lte);
    void SetupForLteEndSoonNotification(const LteModel& lte);
    void SetupForLteEndedNotification(const LteModel& lte);
    void SetupFreeGachaNotification();
    void SetupBundleLastChanceNotification();

    bool IsFlagSet(const char* flag) const;
    /// No reminder of an event comes in its last five minutes, or after them.
    bool ShouldScheduleNotification(double seconds) const;
    /// Without an `idText`, the message gives the id.
    void Schedule(const std::string& message, TimeSpan delay, const std::string& idText = {});
    const char* PreferenceKey() const;

    std::shared_ptr<GameModel> evergreenGameModel;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<ActiveMissionService> activeMissionService;
    std::shared_ptr<IStoreOfferService> storeOfferService;
    std::shared_ptr<ILteStateService> lteStateService;
    std::shared_ptr<ILocalNotifications> platform;
    bool isEvergreen;
    std::string lteThemeId;
    /// Those of the last batch, joined by ":".
    std::string notificationIds;
    Lifetime lifetime;
};

} // namespace Tovrik
