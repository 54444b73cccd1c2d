/*
 * Declares the component behind the developer cheats and the little state that it keeps: the
 * skipped time, the extra speed and the place in the language list. The cheats are public methods
 * without parameters or result, because the registry stores pointers of that form. Many are
 * one-line calls that fix the argument of a shared private method, so a change to the private one
 * reaches its whole family. Everything else is read from or written to the game model and the
 * injected services.
 */
#pragma once

#include "core/ICommandHandler.h"
#include "debug/Cheats.h"
#include "engine/Injected.h"
#include "engine/widgets/Label.h"
#include "model/rewards/RewardCommands.h"
#include "ui/localization/DeviceLanguage.h"

#include <array>

namespace Tovrik {

// Names alone are enough for the Injected members below; the source file includes the full types,
// which it needs to call them.
class ActiveMissionService;
class AirDropService;
class BalanceModel;
class DailyDealsService;
class DeepLinkCampaignService;
class GachaLootTableModel;
class GachaService;
class GameModel;
class IAbTestingService;
class IAds;
class IMaxSdkApi;
class IDateTimeService;
class INavigationService;
class IPlayerSeasonService;
class ISaveService;
class ISpecOpsRewardService;
class IStoreOfferService;
class ISupremePassService;
class ITickObservable;
class IYeltAnalytics;
class LteToggleViewModel;
class ResearcherService;
class SpecOpsService;
class TimerService;
struct RebootCommand;
struct UnlockMissionCommand;

/// The developers' cheats, on keys and on the hacks panel. The component lives in the game scene and
/// registers its cheats only for a player whose client overrides switch hacks on. It also adds the
/// accelerated time of the time-speed cheats each frame, and shows that speed for a moment after a change.
///
/// The total time skipped is kept in the preference "TimeSkipped", which the game clock adds to the
/// backend's time, so that a skip outlasts reboots and restarts.
class CheatKeys final : public Component {
public:
    // A stored name: changing it would leave the skips recorded so far under the old key.
    static constexpr const char* TIME_SKIPPED_KEY = "TimeSkipped";
    // Upper limit of timeSpeedMultiplier, counted without the normal speed.
    static constexpr float MAX_TIME_SPEED = 98;
    // How long the speed label stays up after a change.
    static constexpr double OVERLAY_SECONDS = 2;
    // ShowFps both gives this name and searches by it, so another scene object with the same name
    // would be taken for the counter.
    static constexpr const char* FPS_COUNTER_NAME = "FpsCounter";
    static constexpr const char* FPS_COUNTER_TEMPLATE = "Prefabs/Debug/FpsCounter";

    // The registry's template calls this by name when the component registers. A new cheat needs a
    // row in this table as well as a method.
    static const std::vector<CheatMethodOf<CheatKeys>>& CheatMethods();

    // Time
    void SimulateOfflineTimeMinute() { SimulateOfflineTime(60); }
    // Online skips push single seconds, here 60 of them, where the offline ones make one jump.
    void SimulateOnlineTimeMinute() { SimulateOnlineTime(60); }
    void SimulateOfflineTimeHour() { SimulateOfflineTime(3'600); }
    void SimulateOnlineTimeHour() { SimulateOnlineTime(3'600); }
    void SimulateOfflineTimeDay() { SimulateOfflineTime(86'400); }
    void SimulateOnlineTimeDay() { SimulateOnlineTime(86'400); }
    void ClearTimeSkipped();
    void MoveDateBackDay();
    void DecreaseTimeSpeed();
    void IncreaseTimeSpeed();

    // Resource
    void GrantActiveCurrencies();
    void GrantInactiveCurrencies();
    void Grant1SpecOpsPoints() { GrantSpecOpsPoints(1); }
    void Grant10SpecOpsPoints() { GrantSpecOpsPoints(10); }
    void GrantAllSpecOpsPoints();
    void AddScience1() { ChangeScience(1); }
    // Removal is the same call with a negative amount.
    void RemoveScience1() { ChangeScience(-1); }
    void AddScience100() { ChangeScience(100); }
    void RemoveScience100() { ChangeScience(-100); }
    // The ids end in the hours that the labels promise: 1, 4 and 24.
    void AddOneHourTimeHack() { AddTimeHack("timehack_1"); }
    void AddFourHourTimeHack() { AddTimeHack("timehack_4"); }
    void AddOneDayTimeHack() { AddTimeHack("timehack_24"); }
    void ClearTimeHacks();
    void ToggleUnlockSupremePass();
    void EndPlayerSeason();
    void ShortenPlayerSeason();
    void ToggleSpecOpsFreeReRoll();

    // Gacha
    void CreateSupremeGachaRewards();
    void OpenRandomGacha();
    // These ids must match the loot tables of the active balance exactly; an unknown one opens
    // nothing.
    void OpenGachaWood() { OpenGachaById("wood"); }
    void OpenGachaStone() { OpenGachaById("stone"); }
    void OpenGachaRankUp() { OpenGachaById("rankup"); }
    void OpenGachaIron() { OpenGachaById("iron"); }
    void OpenGachaGold() { OpenGachaById("gold"); }
    void OpenGachaDiamond() { OpenGachaById("diamond"); }
    void OpenGachaPresent() { OpenGachaById("present"); }
    // The number of steps has to be at least 1, since the shared method takes one off for its
    // commit.
    void IncrementFreeGachaIndexOne() { ChangeFreeGachaCycle(1); }
    void IncrementFreeGachaIndexTen() { ChangeFreeGachaCycle(10); }
    void IncrementFreeGachaIndexHundred() { ChangeFreeGachaCycle(100); }

    // Progress
    void UnlockGenerators();
    void UnlockActiveMission();
    void UnlockIndustries();
    void RankUp();
    void RankDown();
    void IncreaseCompletedMissions();
    void CompleteSpecOps();
    void ClaimSpecOps();
    void CompleteRewardTrack();

    // System
    void FakeAds();
    void FakeAdsFail();
    void ShowToast();
    void ShowFps();

    // Promotions
    void ClearPromotions();
    void ChangePromoBundle();
    // False picks a bundle whose theme is not RankUp; ActivateRankUpBundle passes true, after a
    // check of the rank.
    void ActivateNextPromoBundle() { ActivateBundle(false); }
    void ClearAllBundlesViewedFlags();
    void ResetAllBundlesExpiredTimes();
    void ActivateRankUpBundle();
    void ExpirePromoBundle();

    // Misc
    void Reboot();
    void RebootHard();
    void Localization();
    void LteToggler();
    void ResetDailyDeals();
    void ClearAirDropData();
    void TriggerAirDrop();
    void JustDoSomething() {}
    void JustDoSomethingDifferent();
    void JustDoSomethingElse() {}
    void OpenYeltAnalyticsDebugger();
    void OpenMaxSdkMediationDebugger();
    void AddOneResearcher();
    void MaxResearchers();
    void CloudSave();

    // The speed on top of the normal one: 0 at normal speed, 3 when the overlay reads x4.
    float TimeSpeedMultiplier() const { return timeSpeedMultiplier; }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SimulateOfflineTime(double seconds);
    void SimulateOnlineTime(double seconds);
    /// Records the skip and puts the clock that far ahead of `before`.
    void RecordSkip(DateTime before, double seconds);
    void ShowTimeSpeed();
    void GrantCurrencies(bool activeIndustry);
    void GrantSpecOpsPoints(double points);
    void ChangeScience(double amount);
    void AddTimeHack(const char* resourceId);
    void OpenGacha(const GachaLootTableModel& lootTable);
    void OpenGachaById(const std::string& gachaId);
    void ChangeFreeGachaCycle(int steps);
    void ActivateBundle(bool rankUp);

    // Localization steps through these in order and wraps at the array's size, so adding a
    // language means raising the count as well.
    static constexpr std::array<DeviceLanguage, 10> SUPPORTED_LANGUAGES = {
        DeviceLanguage::English, DeviceLanguage::French,     DeviceLanguage::German,
        DeviceLanguage::Italian, DeviceLanguage::Portuguese, DeviceLanguage::Spanish,
        DeviceLanguage::Turkish, DeviceLanguage::Japanese,   DeviceLanguage::Korean,
        DeviceLanguage::Russian};

    // The overlay around the speed label; Start hides it and ShowTimeSpeed shows it for a moment.
    Ref<SceneObject> go_TimeSpeed{this, "go_TimeSpeed"};
    Ref<Label> txt_TimeSpeed{this, "txt_TimeSpeed"};

    Injected<ITickObservable> tick{this};
    Injected<TimerService> timerService{this};
    Injected<IDateTimeService> dateTimeService{this};
    Injected<GameModel> gameModel{this};
    Injected<INavigationService> navService{this};
    Injected<IStoreOfferService> storeOfferService{this};
    Injected<IAbTestingService> abTestingService{this};
    // FakeAds and FakeAdsFail take effect only if the object behind this is of class Ads.
    Injected<IAds> ads{this};
    Injected<IMaxSdkApi> maxSdkApi{this};
    Injected<BalanceModel> activeBalance{this};
    Injected<ICommandHandler<UnlockMissionCommand>> unlockMissionHandler{this};
    Injected<ICommandHandler<RebootCommand>> rebootHandler{this};
    Injected<ActiveMissionService> activeMissionService{this};
    Injected<LteToggleViewModel> lteViewModel{this};
    Injected<DailyDealsService> dailyDealsService{this};
    Injected<AirDropService> airDropService{this};
    Injected<IGrantAndCelebrateRewardsHandler> grantAndCelebrateRewardsCommandHandler{this};
    Injected<ICommandHandler<GrantRewardCommand>> grantRewardCommandHandler{this};
    Injected<GachaService> gachaService{this};
    Injected<SpecOpsService> specOpsService{this};
    Injected<ISupremePassService> supremePassService{this};
    Injected<IPlayerSeasonService> playerSeasonService{this};
    // CompleteRewardTrack takes effect only if a SpecOpsRewardTrackService is behind this.
    Injected<ISpecOpsRewardService> rewardTrackService{this};
    Injected<DeepLinkCampaignService> deepLinkService{this};
    Injected<ResearcherService> researcherService{this};
    Injected<IYeltAnalytics> yeltAnalytics{this};
    Injected<ISaveService> saveService{this};

    // Working copy of the stored total; RecordSkip and ClearTimeSkipped write both. Only its whole
    // seconds count when the clock's base is worked out.
    float timeSkippedInSeconds = 0;
    // Extra time per frame as a multiple of the frame. It is not stored, so a new component starts
    // at normal speed.
    float timeSpeedMultiplier = 0;
    // Whether this component registered its cheats, and so whether OnDestroy has to clear the
    // registry.
    bool registered = false;
    // The pending hide of the speed overlay.
    Subscription showMessageDisposable;
    // Counts the presses of Localization and does not follow the current language; a new component
    // starts again at 0.
    int languageIndex = 0;
};

} // namespace Tovrik
