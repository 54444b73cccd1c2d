/*
 * Turns the state of the game into local notifications when the player goes away, and cancels them
 * on return. Init clears what an earlier run left and then listens for pause, focus, quit and
 * reboot. Each of these cancels the last batch by its stored ids before a new one is made, and
 * every reminder passes through Schedule, which adds its id to the list. The list is saved under a
 * key for the evergreen game or the event, so that a later run can cancel the batch.
 */
#include "guidance/reminders/NotificationService.h"

#include "core/extensions/Text.h"
#include "core/logging/QelLogger.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Preferences.h"
#include "events/ILteStateService.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/UniverseModel.h"
#include "model/economy/ExperimentModel.h"
#include "model/events/LteModel.h"
#include "model/lifecycle/LifecycleEvents.h"
#include "model/store/AdModel.h"
#include "platform/sdk/ILocalNotifications.h"
#include "progression/missions/ActiveMissionService.h"
#include "runtime/MessageBroker.h"
#include "store/offers/IStoreOfferService.h"
#include "ui/localization/LocalizationService.h"

#include <algorithm>

namespace Tovrik {
namespace {

constexpr const char* TITLE = "Tovrik";
constexpr const char* BOOST_AD_ID = "AD011";
constexpr double MISSION_DELAY_SECONDS = 300;
constexpr double LAST_CHANCE_MINIMUM_SECONDS = 300;
constexpr double QUIET_END_OF_EVENT_SECONDS = 300;
constexpr double END_SOON_HOURS = 12;

/// 32-bit FNV-1a. Ids are stored, so it must give the same in every run.
std::int32_t StableHash(std::string_view text)
{
    // The arithmetic is unsigned so that it wraps modulo 2^32. Empty text gives 2166136261, which
    // turns into -2128831035 as a signed id, so ids can be negative.
    std::uint32_t hash = 2166136261u;
    for (const unsigned char byte : text)
        hash = (hash ^ byte) * 16777619u;
    return static_cast<std::int32_t>(hash);
}

std::string EventName(const std::string& themeId)
{
    return Translate(Format("lte.{0}.name", themeId));
}

// Fills a text with the event's name as argument 0 and the theme's leading and trailing emojis as
// 1 and 2. A theme "x" reads the keys lte.x.name, notification.lte.x.emoji.pre and
// notification.lte.x.emoji.post.
std::string WithEventAndEmojis(const char* token, const std::string& themeId)
{
    return TranslateFormat(token, EventName(themeId),
                           Translate(Format("notification.lte.{0}.emoji.pre", themeId)),
                           Translate(Format("notification.lte.{0}.emoji.post", themeId)));
}

} // namespace

// The initialisers run in the order in which the header declares the members. isEvergreen must
// stay ahead of lteThemeId and notificationIds, because both depend on it, the latter through
// PreferenceKey. ActiveLte is read only outside the evergreen game.
NotificationService::NotificationService(std::shared_ptr<UniverseModel> universe,
                                         std::shared_ptr<ActiveMissionService> activeMissionService,
                                         std::shared_ptr<IStoreOfferService> storeOfferService,
                                         std::shared_ptr<ILteStateService> lteStateService,
                                         std::shared_ptr<ILocalNotifications> platform)
    : evergreenGameModel(universe->EvergreenGameModel), gameModel(universe->ActiveGameModel),
      activeMissionService(std::move(activeMissionService)), storeOfferService(std::move(storeOfferService)),
      lteStateService(std::move(lteStateService)), platform(std::move(platform)),
      isEvergreen(universe->ActiveBalance->IsEvergreen),
      lteThemeId(isEvergreen ? "" : universe->ActiveLte->ThemeId),
      notificationIds(Preferences::GetString(PreferenceKey()))
{}

void NotificationService::Init()
{
    // With no evergreen list on record there are no ids to cancel one by one, so everything goes.
    // An event must not do this even with an empty list, as it would take the evergreen game's
    // pending reminders too.
    if (isEvergreen && notificationIds.empty())
        ClearAllNotifications();
    else
        ClearBalanceSpecificNotifications();

    // Losing focus and being paused both mean away. When the two come together, the second repeats
    // the same value and is dropped, so one departure makes one batch and one return cancels it.
    Application::PauseChanged()
        .Merge(Application::FocusChanged().Select([](bool focused) { return !focused; }))
        .DistinctUntilChanged()
        .Subscribe([this](bool away) { OnPauseOrQuit(away); })
        .AddTo(lifetime);
    Application::Quitting().First().Subscribe([this] { OnPauseOrQuit(true); }).AddTo(lifetime);
    MessageBroker::Default()->Receive<RebootStartedEvent>().Subscribe([this] { OnReboot(); }).AddTo(lifetime);
}

void NotificationService::OnPauseOrQuit(bool away)
{
    // Cancelling has to come first, since ScheduleNotifications empties the list and with it the
    // only record of the old ids.
    ClearBalanceSpecificNotifications();
    if (away)
        ScheduleNotifications();
}

void NotificationService::OnReboot()
{
    ClearBalanceSpecificNotifications();
    ScheduleNotifications();
}

void NotificationService::ClearAllNotifications()
{
    platform->CancelAll();
}

void NotificationService::ClearBalanceSpecificNotifications()
{
    // Ids are joined as in "-12:34", which gives -12 and 34; a piece that is no number is skipped.
    // The list itself stays as it is until the next batch replaces it.
    for (const auto& text : Split(notificationIds, ':'))
        if (const std::optional<int> id = ParseInt(text))
            platform->Cancel(*id);
}

void NotificationService::ScheduleNotifications()
{
    // Both callers have cancelled the old batch by now, so muting leaves none of it pending. The
    // stored list is not touched.
    if (GetNotificationsMuted())
        return;
    notificationIds.clear();
    if (ShouldScheduleAdNotifications())
        SetupIndustryAdNotification();
    if (ShouldScheduleUnclaimedMissionNotifications())
        SetupForgotMissionClaimNotification();
    const std::shared_ptr<LteModel> lte = lteStateService->MonitoredLte().Value();
    // Reminders about the event's own start and end come from the evergreen game alone. They stay
    // pending while the event is played, since its service cancels only the ids in its own list.
    if (isEvergreen && IsFlagSet("LteEnabled") && lte) {
        if (lte->State.Value() == LteState::Upcoming) {
            SetupForLteStartedNotification(*lte);
        } else if (lte->State.Value() == LteState::Active) {
            SetupForLteEndSoonNotification(*lte);
            SetupForLteEndedNotification(*lte);
        }
    }
    if (ShouldScheduleGachaNotifications()) {
        SetupFreeGachaNotification();
        SetupBundleLastChanceNotification();
    }
    // Saved at once, because the process may end while the player is away and the next run needs
    // these ids.
    Preferences::SetString(PreferenceKey(), notificationIds);
}

bool NotificationService::GetNotificationsMuted() const
{
    return IsFlagSet(MUTED_FLAG);
}

bool NotificationService::ShouldScheduleAdNotifications() const
{
    return IsFlagSet("FTUE_ShowBottomBar");
}

bool NotificationService::ShouldScheduleUnclaimedMissionNotifications() const
{
    return IsFlagSet("FTUE_ShowMissions");
}

bool NotificationService::ShouldScheduleGachaNotifications() const
{
    return IsFlagSet("FTUE_StoreOpened");
}

void NotificationService::SetupIndustryAdNotification()
{
    const std::shared_ptr<AdModel> ad = gameModel->Ads->TryGetValue(BOOST_AD_ID);
    if (!ad)
        return;
    // Looks for the first active boost that the ad can give as a reward and reminds at its end.
    // The search stops there even if the event's quiet time rules the reminder out.
    for (const std::shared_ptr<ExperimentModel>& boost : *gameModel->ExperimentCollection) {
        if (!boost->Active.Value() || std::ranges::count(ad->Rewards, boost->Id, &RewardModel::RewardId) == 0)
            continue;
        const double seconds = boost->TimeRemaining.Value();
        if (ShouldScheduleNotification(seconds))
            Schedule(Translate("notification.ad.end.body"), TimeSpan::FromSeconds(seconds), boost->Id);
        return;
    }
}

void NotificationService::SetupForgotMissionClaimNotification()
{
    // One completed mission is enough, and several still give a single reminder. In an event more
    // than 600 seconds must be left: 300 for the delay and over 300 for the quiet end.
    const auto isComplete = [](const auto& mission) { return HasFlag(mission->State, AwardState::Unlocked); };
    if (std::ranges::any_of(activeMissionService->ActiveMissions, isComplete) &&
        ShouldScheduleNotification(MISSION_DELAY_SECONDS))
        Schedule(Translate("notification.forgot.mission.body"), TimeSpan::FromSeconds(MISSION_DELAY_SECONDS));
}

void NotificationService::SetupForLteStartedNotification(const LteModel& lte)
{
    // While the event is upcoming, the remaining ticks serve as the time to its start; once it is
    // active, the other two reminders use them as the time to its end.
    Schedule(WithEventAndEmojis("notification.lte.start.body", lte.ThemeId),
             TimeSpan::FromTicks(lte.TicksRemaining.Value()));
}

void NotificationService::SetupForLteEndSoonNotification(const LteModel& lte)
{
    const TimeSpan remaining = TimeSpan::FromTicks(lte.TicksRemaining.Value());
    // With 30 hours left the reminder comes in 18. With exactly 12 the delay is zero, and with
    // less there is none.
    if (const TimeSpan notice = TimeSpan::FromHours(END_SOON_HOURS); remaining >= notice)
        Schedule(TranslateFormat("notification.lte.end_soon.body", EventName(lte.ThemeId)),
                 remaining - notice);
}

void NotificationService::SetupForLteEndedNotification(const LteModel& lte)
{
    Schedule(WithEventAndEmojis("notification.lte.ended.body", lte.ThemeId),
             TimeSpan::FromTicks(lte.TicksRemaining.Value()));
}

void NotificationService::SetupFreeGachaNotification()
{
    const double seconds = gameModel->NextFreeGachaTimeRemaining.Value();
    // At zero there is nothing left to wait for, so no reminder is made. In an event the text
    // names that event.
    if (seconds > 0 && ShouldScheduleNotification(seconds))
        Schedule(isEvergreen ? Translate("notification.free.gacha.body")
                             : TranslateFormat("notification.free.lte.gacha.body", EventName(lteThemeId)),
                 TimeSpan::FromSeconds(seconds));
}

void NotificationService::SetupBundleLastChanceNotification()
{
    if (gameModel->BalanceType == BalanceType::Lte)
        return;
    if (const std::shared_ptr<OfferModel> offer = storeOfferService->TryGetNextLimitedOfferToEnd(true))
        Schedule(Translate("notification.last.chance.body"),
                 TimeSpan::FromSeconds(std::max(offer->TimeRemaining.Value(), LAST_CHANCE_MINIMUM_SECONDS)));
}

bool NotificationService::IsFlagSet(const char* flag) const
{
    // Flags are read from the evergreen model even during an event, so muting and tutorial
    // progress hold for both. Only the value 1 counts as set.
    return evergreenGameModel->Flags.ValueOr(flag) == 1;
}

bool NotificationService::ShouldScheduleNotification(double seconds) const
{
    if (isEvergreen)
        return true;
    // With 3600 seconds of the event left, a reminder due in 3000 leaves 600 and passes; one due
    // in 3300 leaves exactly 300 and does not. Without a monitored event there is none.
    const std::shared_ptr<LteModel> lte = lteStateService->MonitoredLte().Value();
    return lte && TimeSpan::FromTicks(lte->TicksRemaining.Value()).TotalSeconds() - seconds >
                      QUIET_END_OF_EVENT_SECONDS;
}

void NotificationService::Schedule(const std::string& message, TimeSpan delay, const std::string& idText)
{
    QelLogger::GetLogger<NotificationService>().Info(
        "Scheduling notification for [{date}]: [{body}]",
        Named("date", (Clock::LocalNow() + delay).ToString("yyyy-MM-dd HH:mm:ss")), Named("body", message));
    // The suffix keeps an event's id apart from the evergreen one for the same text, such as the
    // mission reminder, so that neither game cancels the other's. An id made from the message
    // changes with the language, which is why the stored ids are used for cancelling instead of
    // being worked out again.
    const std::int32_t id = StableHash((idText.empty() ? message : idText) + (isEvergreen ? "" : "lte"));
    platform->Schedule({.Id = id,
                        .Delay = delay,
                        .Title = TITLE,
                        .Message = message,
                        .Ticker = TITLE,
                        .Sound = true,
                        .VibrationMs = {1000, 1000},
                        .Light = true,
                        .LightColor = {0, 1, 0, 1},
                        .LightOnMs = 3000,
                        .LightOffMs = 3000,
                        .SmallIcon = "comrade",
                        .SmallIconColor = {0, 0.5f, 0, 1},
                        .LargeIcon = "app_icon",
                        .GroupName = "Pelmora",
                        .GroupSummary = "{0} new notifications"});
    notificationIds += (notificationIds.empty() ? "" : ":") + std::to_string(id);
}

const char* NotificationService::PreferenceKey() const
{
    return isEvergreen ? "EvergreenNotifications" : "LteNotifications";
}

} // namespace Tovrik
