/*
 * Carries out the developer cheats as short methods that change the game model or call an injected
 * service. Start hands the static table to the Cheats registry, which then calls the methods on a
 * key press or from the hacks panel, and OnDestroy clears the registry again. The time skips share
 * RecordSkip, which keeps the stored total and the clock in step, while the speed cheats only set
 * a multiplier that Update turns into extra timer time. Several cheats act on the first entry that
 * fits and do nothing when there is none.
 */
#include "debug/views/CheatKeys.h"

#include "analytics/views/YeltAnalyticsDebugger.h"
#include "core/IDateTimeService.h"
#include "core/IRandomGenerator.h"
#include "core/ITickObservable.h"
#include "core/NumberFormat.h"
#include "core/TimerService.h"
#include "data/config/IAbTestingService.h"
#include "data/save/ISaveService.h"
#include "debug/views/HacksPresenter.h"
#include "engine/Clock.h"
#include "engine/EngineLog.h"
#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "engine/Template.h"
#include "events/SetLteCommandHandler.h"
#include "events/airdrops/AirDropService.h"
#include "events/pass/PlayerSeasonService.h"
#include "events/specops/ISupremePassService.h"
#include "events/specops/SpecOpsService.h"
#include "events/track/SpecOpsRewardTrackService.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/ads/AdEvents.h"
#include "model/economy/EconomyEvents.h"
#include "model/economy/GeneratorModel.h"
#include "model/economy/IndustryModel.h"
#include "model/economy/PromotionModel.h"
#include "model/events/AirDropModel.h"
#include "model/events/SpecOpsModel.h"
#include "model/events/SupremePass.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "model/progression/ConditionModel.h"
#include "model/progression/MissionModel.h"
#include "model/progression/ProgressionEvents.h"
#include "model/progression/RankModel.h"
#include "model/progression/StatisticModel.h"
#include "model/rewards/GachaModels.h"
#include "model/rewards/ResearcherModel.h"
#include "model/store/OfferModel.h"
#include "model/store/StoreItemData.h"
#include "platform/ads/Ads.h"
#include "platform/ads/MaxSdkApi.h"
#include "progression/missions/ActiveMissionService.h"
#include "rewards/capsules/GachaService.h"
#include "rewards/researchers/ResearcherService.h"
#include "runtime/Format.h"
#include "runtime/MessageBroker.h"
#include "runtime/Scheduler.h"
#include "social/deeplink/DeepLinkService.h"
#include "store/deals/DailyDealsService.h"
#include "store/offers/IStoreOfferService.h"
#include "ui/localization/LocalizationService.h"
#include "ui/navigation/INavigationService.h"

#include <cmath>

namespace Tovrik {

namespace {

using K = KeyCode;
using M = KeyModifier;
using G = CheatGroup;

// Resource id of the points; GrantSpecOpsPoints first checks that the loaded resources know it.
constexpr const char* SPECOPS_POINT = "specops_point";
// Flag that holds the position in the free capsule cycle; a missing flag counts as 0.
constexpr const char* FREE_GACHA_FLAG = "gacha_free";
// Statistic that ActivateBundle sets to 0 before it looks for an offer.
constexpr const char* LAST_PRESTIGE_DATE = "Prestige.Last.Date";
// Two days, 2 x 86,400 seconds. ActivateBundle passes it both in the expiry date and as a plain
// number of seconds, and one constant keeps the two equal.
constexpr double OFFER_SECONDS = 172'800;
// Lowest rank number at which ActivateRankUpBundle does anything.
constexpr int RANK_BUNDLE_MIN_RANK = 4;

} // namespace

// Each row gives the method's name, its pointer and the label, group, key and modifier. A row that
// stops after the group has no key and can be run only from the panel. No key and modifier pair
// occurs twice, and a new row has to keep it so: S, for example, is taken alone, with Shift and
// with Alt. The table is built on the first call and lives until the program ends, so the
// reference stays valid.
const std::vector<CheatMethodOf<CheatKeys>>& CheatKeys::CheatMethods()
{
    using C = CheatKeys;
    // The order is that of the keyboard check and of the panel.
    static const std::vector<CheatMethodOf<CheatKeys>> TABLE = {
        {"SimulateOfflineTimeMinute",
         &C::SimulateOfflineTimeMinute,
         {"Add Offline Minute", G::Time, K::Alpha1}},
        {"SimulateOnlineTimeMinute",
         &C::SimulateOnlineTimeMinute,
         {"Add Online Minute", G::Time, K::Alpha1, M::Shift}},
        {"SimulateOfflineTimeHour", &C::SimulateOfflineTimeHour, {"Add Offline Hour", G::Time, K::Alpha2}},
        {"SimulateOnlineTimeHour",
         &C::SimulateOnlineTimeHour,
         {"Add Online Hour", G::Time, K::Alpha2, M::Shift}},
        {"SimulateOfflineTimeDay", &C::SimulateOfflineTimeDay, {"Add Offline Day", G::Time, K::Alpha3}},
        {"SimulateOnlineTimeDay",
         &C::SimulateOnlineTimeDay,
         {"Add Online Day", G::Time, K::Alpha3, M::Shift}},
        {"ClearTimeSkipped", &C::ClearTimeSkipped, {"Clear TimeSkipped", G::Time, K::Alpha0}},
        {"MoveDateBackDay", &C::MoveDateBackDay, {"Move Date back 1 day", G::Time, K::LeftArrow}},
        {"DecreaseTimeSpeed", &C::DecreaseTimeSpeed, {"Decrease Time Speed", G::Time, K::LeftBracket}},
        {"IncreaseTimeSpeed", &C::IncreaseTimeSpeed, {"Increase Time Speed", G::Time, K::RightBracket}},

        {"GrantActiveCurrencies",
         &C::GrantActiveCurrencies,
         {"Grant Active Currencies", G::Resource, K::Equals}},
        {"GrantInactiveCurrencies",
         &C::GrantInactiveCurrencies,
         {"Grant Inactive Currencies", G::Resource, K::Equals, M::Shift}},
        {"Grant1SpecOpsPoints", &C::Grant1SpecOpsPoints, {"Grant 1 SpecOps Point", G::Resource, K::S}},
        {"Grant10SpecOpsPoints",
         &C::Grant10SpecOpsPoints,
         {"Grant 10 SpecOps Points", G::Resource, K::S, M::Shift}},
        {"GrantAllSpecOpsPoints",
         &C::GrantAllSpecOpsPoints,
         {"Grant all SpecOps Points", G::Resource, K::S, M::Alt}},
        {"AddScience1", &C::AddScience1, {"Add Science 1", G::Resource, K::Alpha4}},
        {"RemoveScience1", &C::RemoveScience1, {"Remove Science 1", G::Resource, K::Alpha4, M::Shift}},
        {"AddScience100", &C::AddScience100, {"Add Science 100", G::Resource, K::Alpha5}},
        {"RemoveScience100", &C::RemoveScience100, {"Remove Science 100", G::Resource, K::Alpha5, M::Shift}},
        {"AddOneHourTimeHack", &C::AddOneHourTimeHack, {"Add Time Hack 1h", G::Resource, K::W}},
        {"AddFourHourTimeHack", &C::AddFourHourTimeHack, {"Add Time Hack 4h", G::Resource, K::W, M::Shift}},
        {"AddOneDayTimeHack", &C::AddOneDayTimeHack, {"Add Time Hack 24h", G::Resource, K::W, M::Ctrl}},
        {"ClearTimeHacks", &C::ClearTimeHacks, {"Clear Time Hacks", G::Resource, K::RightBracket, M::Shift}},
        {"ToggleUnlockSupremePass",
         &C::ToggleUnlockSupremePass,
         {"Toggle SupremePass Unlock", G::Resource, K::L, M::Shift}},
        {"EndPlayerSeason", &C::EndPlayerSeason, {"End Player Season", G::Resource, K::U, M::Shift}},
        {"ShortenPlayerSeason", &C::ShortenPlayerSeason, {"Halve Player Season", G::Resource, K::U}},
        {"ToggleSpecOpsFreeReRoll",
         &C::ToggleSpecOpsFreeReRoll,
         {"Toggle SpecOps Free Re-Roll", G::Resource, K::F, M::Shift}},

        {"CreateSupremeGachaRewards",
         &C::CreateSupremeGachaRewards,
         {"CreateSupremeGachaRewards", G::Gacha, K::M, M::Shift}},
        {"OpenRandomGacha", &C::OpenRandomGacha, {"Open Random Gacha", G::Gacha, K::G}},
        {"OpenGachaWood", &C::OpenGachaWood, {"Open Wood Gacha", G::Gacha}},
        {"OpenGachaStone", &C::OpenGachaStone, {"Open Stone Gacha", G::Gacha}},
        {"OpenGachaRankUp", &C::OpenGachaRankUp, {"Open RankUp Gacha", G::Gacha}},
        {"OpenGachaIron", &C::OpenGachaIron, {"Open Iron Gacha", G::Gacha}},
        {"OpenGachaGold", &C::OpenGachaGold, {"Open Gold Gacha", G::Gacha}},
        {"OpenGachaDiamond", &C::OpenGachaDiamond, {"Open Diamond Gacha", G::Gacha}},
        {"OpenGachaPresent", &C::OpenGachaPresent, {"Open Present Gacha", G::Gacha}},
        {"IncrementFreeGachaIndexOne",
         &C::IncrementFreeGachaIndexOne,
         {"Free Capsule Index +1", G::Gacha, K::H}},
        {"IncrementFreeGachaIndexTen",
         &C::IncrementFreeGachaIndexTen,
         {"Free Capsule Index +10", G::Gacha, K::H, M::Shift}},
        {"IncrementFreeGachaIndexHundred",
         &C::IncrementFreeGachaIndexHundred,
         {"Free Capsule Index +100", G::Gacha, K::H, M::Ctrl}},

        {"UnlockGenerators", &C::UnlockGenerators, {"Unlock Generators", G::Progress, K::G, M::Ctrl}},
        {"UnlockActiveMission", &C::UnlockActiveMission, {"Unlock Mission", G::Progress, K::M, M::Ctrl}},
        {"UnlockIndustries", &C::UnlockIndustries, {"Unlock Industries", G::Progress, K::Alpha9}},
        {"RankUp", &C::RankUp, {"Rank Up", G::Progress, K::R}},
        {"RankDown", &C::RankDown, {"Rank Down", G::Progress, K::R, M::Shift}},
        {"IncreaseCompletedMissions",
         &C::IncreaseCompletedMissions,
         {"Increase Completed Missions", G::Progress, K::M}},
        {"CompleteSpecOps", &C::CompleteSpecOps, {"CompleteSpecOps", G::Progress, K::D}},
        {"ClaimSpecOps", &C::ClaimSpecOps, {"ClaimSpecOps", G::Progress, K::D, M::Shift}},
        {"CompleteRewardTrack",
         &C::CompleteRewardTrack,
         {"CompleteRewardTrack", G::Progress, K::K, M::Shift}},

        {"FakeAds", &C::FakeAds, {"Install Success Fake Ad Service", G::System, K::P}},
        {"FakeAdsFail", &C::FakeAdsFail, {"Install Failing Fake Ad Service", G::System, K::P, M::Shift}},
        {"ShowToast", &C::ShowToast, {"Show Toast", G::System, K::T}},
        {"ShowFps", &C::ShowFps, {"Show FPS", G::System, K::F}},

        {"ClearPromotions", &C::ClearPromotions, {"Clear Promotion", G::Promotions, K::K}},
        {"ChangePromoBundle", &C::ChangePromoBundle, {"Change Promo Bundle", G::Promotions, K::B}},
        {"ActivateNextPromoBundle",
         &C::ActivateNextPromoBundle,
         {"Activate Weekend Offer", G::Promotions, K::B, M::Shift}},
        {"ClearAllBundlesViewedFlags",
         &C::ClearAllBundlesViewedFlags,
         {"Clear Promo Bundle Viewed State", G::Promotions, K::C}},
        {"ResetAllBundlesExpiredTimes",
         &C::ResetAllBundlesExpiredTimes,
         {"Clear Promo Bundle Recent Expiry Time", G::Promotions, K::C, M::Shift}},
        {"ActivateRankUpBundle", &C::ActivateRankUpBundle, {"Activate Rank Bundle", G::Promotions, K::V}},
        {"ExpirePromoBundle", &C::ExpirePromoBundle, {"Expire Promos on next start", G::Promotions, K::E}},

        {"Reboot", &C::Reboot, {"Reboot", G::Misc, K::F5}},
        {"RebootHard", &C::RebootHard, {"Hard Reboot", G::Misc, K::F5, M::Ctrl}},
        {"Localization", &C::Localization, {"Localization", G::Misc, K::L}},
        {"LteToggler", &C::LteToggler, {"Toggle LTE", G::Misc, K::L, M::Ctrl}},
        {"ResetDailyDeals", &C::ResetDailyDeals, {"Reset Daily Deals", G::Misc, K::R, M::Ctrl}},
        {"ClearAirDropData", &C::ClearAirDropData, {"Clear AirDrop Data", G::Misc, K::Alpha8}},
        {"TriggerAirDrop", &C::TriggerAirDrop, {"Trigger AirDrop", G::Misc, K::A}},
        {"JustDoSomething", &C::JustDoSomething, {"Just Do Something", G::Misc, K::J}},
        {"JustDoSomethingDifferent",
         &C::JustDoSomethingDifferent,
         {"Just Do Something Different", G::Misc, K::J, M::Shift}},
        {"JustDoSomethingElse", &C::JustDoSomethingElse, {"Just Do Something Else", G::Misc, K::J, M::Ctrl}},
        {"OpenYeltAnalyticsDebugger",
         &C::OpenYeltAnalyticsDebugger,
         {"Open YELT Analytics Debugger", G::Misc}},
        {"OpenMaxSdkMediationDebugger",
         &C::OpenMaxSdkMediationDebugger,
         {"Open MaxSdk Mediation Debugger ", G::Misc}},
        {"AddOneResearcher", &C::AddOneResearcher, {"Add One to all Researchers", G::Misc, K::I}},
        {"MaxResearchers", &C::MaxResearchers, {"Max All Researchers Cards", G::Misc, K::O}},
        {"CloudSave", &C::CloudSave, {"Cloud Save", G::Misc}},
    };
    return TABLE;
}

// Prepares the overlay and the stored skip in every case, but enables the component and registers
// its cheats only when the game model has hacks switched on.
void CheatKeys::Start()
{
    // Disabled until the check below has passed, so that without hacks the component stays off.
    SetEnabled(false);
    // Later skips add to this total, so it has to be loaded before a cheat can reach RecordSkip;
    // otherwise the first skip would overwrite what was stored.
    timeSkippedInSeconds = Preferences::GetFloat(TIME_SKIPPED_KEY);
    go_TimeSpeed->SetActive(false);
    if (!gameModel->HacksEnabled)
        return;
    SetEnabled(true);
    Cheats::RegisterCheatMethodsForInstance(*this);
    // OnDestroy relies on this: unregistering removes every cheat in the registry, so a component
    // that registered none must not do it.
    registered = true;
}

void CheatKeys::OnDestroy()
{
    if (registered)
        Cheats::UnregisterCheatMethodsForInstance(*this);
}

// Adds time on top of the frame's own. With a multiplier of 3 and a frame of 0.016 seconds, 48
// milliseconds go to the timers. Only the timer service is advanced; neither the clock nor the
// stored skip changes here.
void CheatKeys::Update()
{
    if (timeSpeedMultiplier <= 0)
        return;
    const double seconds = Scheduler::DeltaTime().TotalSeconds() * timeSpeedMultiplier;
    // Rounded to whole milliseconds, so a product below half a millisecond adds nothing.
    timerService->AddTimeToAll(TimeSpan::FromMilliseconds(std::round(seconds * 1000)));
}

// Time

void CheatKeys::RecordSkip(DateTime before, double seconds)
{
    // Has to come before the addition below: the old total is part of `before`, and the clock will
    // add the new one. With 60 seconds skipped and `before` at 12:01:00, the base is 12:00:00; a
    // skip of 3,600 makes the total 3,660, and the clock shows 13:01:00.
    const DateTime base = before - TimeSpan::FromSeconds(std::trunc(timeSkippedInSeconds));
    timeSkippedInSeconds += static_cast<float>(seconds);
    // Written before the clock is set, so that the clock works with the new total and a restart
    // finds it too.
    Preferences::SetFloat(TIME_SKIPPED_KEY, timeSkippedInSeconds);
    dateTimeService->SetNow(base);
}

// Passes the whole span to the tick source at once, so that it arrives as a single jump.
void CheatKeys::SimulateOfflineTime(double seconds)
{
    // Read before the tick, so that nothing the tick sets off can shift the start of the skip.
    const DateTime now = dateTimeService->UtcNow();
    tick->AddSeconds(seconds);
    RecordSkip(now, seconds);
}

// The same skip in steps of one second, so that ticks arrive as they do in play. A day means
// 86,400 calls before the method returns.
void CheatKeys::SimulateOnlineTime(double seconds)
{
    const DateTime now = dateTimeService->UtcNow();
    // Counting in whole ticks rounds a fractional length up: 2.5 seconds would give three ticks.
    for (std::int64_t pushed = 0; static_cast<double>(pushed) < seconds; ++pushed)
        tick->AddSeconds(1);
    RecordSkip(now, seconds);
}

// Field and preference are cleared together, since RecordSkip works from the field and
// MoveDateBackDay from the preference. Both come before the reboot, so that the game starts again
// without the skip.
void CheatKeys::ClearTimeSkipped()
{
    timeSkippedInSeconds = 0;
    Preferences::SetFloat(TIME_SKIPPED_KEY, 0);
    rebootHandler->Handle({RebootFlags::None});
}

// Moves only the base and leaves the stored total as it is. At 12:00 on the 10th with 3,600
// seconds skipped, the clock is given 11:00 on the 9th and shows 12:00 on the 9th.
void CheatKeys::MoveDateBackDay()
{
    // The clock adds the skip to whatever it is given, so the skip comes off first.
    const TimeSpan skipped = TimeSpan::FromSeconds(std::trunc(Preferences::GetFloat(TIME_SKIPPED_KEY)));
    dateTimeService->SetNow(dateTimeService->UtcNow() - skipped - TimeSpan::FromDays(1));
}

// Stops at 0, the normal speed, which the overlay shows as x1.
void CheatKeys::DecreaseTimeSpeed()
{
    timeSpeedMultiplier = std::max(timeSpeedMultiplier - 1, 0.0f);
    ShowTimeSpeed();
}

// The cap keeps the label at two digits: a multiplier of 98 shows as x99.
void CheatKeys::IncreaseTimeSpeed()
{
    timeSpeedMultiplier = std::min(timeSpeedMultiplier + 1, MAX_TIME_SPEED);
    ShowTimeSpeed();
}

void CheatKeys::ShowTimeSpeed()
{
    // The multiplier counts only the added time, so the label is one higher: 3 reads as x4.
    txt_TimeSpeed->SetText(Format("Speed x{0}", static_cast<int>(timeSpeedMultiplier) + 1));
    go_TimeSpeed->SetActive(true);
    // The subscription is kept in a member so that the pending hide belongs to the latest change.
    // The guard ties the callback, which uses `this`, to the component's lifetime.
    showMessageDisposable = Scheduler::After(TimeSpan::FromSeconds(OVERLAY_SECONDS),
                                             Lifetime().Guard([this] { go_TimeSpeed->SetActive(false); }));
}

// Resource

void CheatKeys::GrantCurrencies(bool activeIndustry)
{
    const std::shared_ptr<IndustryModel> current = gameModel->ActiveIndustry.Value();
    for (const std::shared_ptr<IndustryModel>& industry : *gameModel->Industries) {
        // Keeps the active industry when `activeIndustry` is true and all the others when it is
        // false.
        if ((industry == current) != activeIndustry)
            continue;
        for (const std::shared_ptr<GeneratorModel>& generator : industry->Generators) {
            ResourceOnHandQuantity& amount = *gameModel->Resources->At(generator->ResourceType);
            // Doubling alone would leave 0 at 0, so small amounts first grow by one: 0, 1, 2, 4,
            // 8. A resource shared by several generators changes once for each of them.
            amount.Set(amount.Value() > 1 ? amount.Value() * 2 : amount.Value() + 1);
        }
    }
}

void CheatKeys::GrantActiveCurrencies()
{
    GrantCurrencies(true);
}

void CheatKeys::GrantInactiveCurrencies()
{
    GrantCurrencies(false);
}

void CheatKeys::GrantSpecOpsPoints(double points)
{
    // An event's balance has no special operations.
    if (!Resources::TryGet(SPECOPS_POINT))
        return;
    // Uses the grant command instead of writing the amount, so that the points take the path of a
    // granted reward, with special operations as their origin.
    grantRewardCommandHandler->Handle({.RewardModel = {RewardType::Resources, SPECOPS_POINT, points},
                                       .RewardOrigin = RewardOrigin::SpecOps});
}

// Sums the points of every row in the balance, whatever has been earned already: rows of 10, 20
// and 30 grant 60.
void CheatKeys::GrantAllSpecOpsPoints()
{
    double points = 0;
    for (const auto& row : *activeBalance->SpecOpsData)
        points += row->Points;
    GrantSpecOpsPoints(points);
}

// A negative amount removes, and the result stops at 0: -100 turns 250 into 150 and 60 into 0.
void CheatKeys::ChangeScience(double amount)
{
    ResourceOnHandQuantity& science = *gameModel->Resources->ById(activeBalance->MiscBalance.SoftCurrencyId);
    if (amount >= 0)
        science.Add(amount);
    else
        science.Set(science.Value() > -amount ? science.Value() + amount : 0);
}

// `resourceId` must name a resource that the game model holds. ClearTimeHacks lists the same ids,
// so a new kind of time hack has to be added there too.
void CheatKeys::AddTimeHack(const char* resourceId)
{
    gameModel->Resources->ById(resourceId)->Add(1);
}

void CheatKeys::ClearTimeHacks()
{
    for (const char* id : {"timehack_1", "timehack_4", "timehack_24"})
        gameModel->Resources->ById(id)->Set(0);
}

// When the pass is already active, the season is given 0 seconds left, as in EndPlayerSeason,
// instead of the purchase being undone. In any other state the pass is bought.
void CheatKeys::ToggleUnlockSupremePass()
{
    if (gameModel->SupremePassModel->PurchaseState.Value() != ESupremePassPurchaseState::Active)
        supremePassService->PurchaseSupremePass({});
    else
        playerSeasonService->DebugSetTimeRemaining(0);
}

void CheatKeys::EndPlayerSeason()
{
    playerSeasonService->DebugSetTimeRemaining(0);
}

// Each press halves what is left: 10 days become 5, then 2.5. The end date is measured against the
// game's own clock, so skipped time counts.
void CheatKeys::ShortenPlayerSeason()
{
    const TimeSpan left = gameModel->PlayerSeasonModel->EndDate.Value() - dateTimeService->UtcNow();
    playerSeasonService->DebugSetTimeRemaining(left.TotalSeconds() / 2);
}

void CheatKeys::ToggleSpecOpsFreeReRoll()
{
    auto& reRoll = gameModel->SupremePassModel->HasFreeSpecOpsReRoll;
    reRoll.Set(!reRoll.Value());
}

// Gacha

void CheatKeys::OpenGacha(const GachaLootTableModel& lootTable)
{
    grantAndCelebrateRewardsCommandHandler->Handle(
        {.Rewards = {{RewardModel(RewardType::Gacha, lootTable.Id, 1), RewardOrigin::None}},
         .InitialAnimationDelay = true});
    // So that the celebration can be seen.
    if (const Handle<HacksPresenter> panel = Scenes::FindComponent<HacksPresenter>())
        panel->Object().Destroy();
}

// Opens the first table with this id. An id that the active balance lacks does nothing, so a
// button for a fixed kind may have no effect under another balance.
void CheatKeys::OpenGachaById(const std::string& gachaId)
{
    for (const auto& table : *activeBalance->GachaLootTable)
        if (table->Id == gachaId)
            return OpenGacha(*table);
}

void CheatKeys::OpenRandomGacha()
{
    // Scripted tables stay out of the draw; the gacha service advances those through a script of
    // their own.
    std::vector<std::shared_ptr<GachaLootTableModel>> tables;
    for (const auto& table : *activeBalance->GachaLootTable)
        if (table->Type != GachaType::Scripted)
            tables.push_back(table);
    // With no table left there is no index to draw.
    if (tables.empty())
        return;
    // The upper bound has to be exclusive: with 5 tables the index must be 0 to 4, since `at`
    // throws for 5.
    const int index = Scenes::CurrentContainer().Resolve<IRandomGenerator>()->GetInt(0, std::ssize(tables));
    OpenGacha(*tables.at(static_cast<std::size_t>(index)));
}

// Grants six supreme capsules in one command. The list is built once because the reward track
// command has to carry the same rewards as the grant. The hacks panel stays open, unlike after
// OpenGacha.
void CheatKeys::CreateSupremeGachaRewards()
{
    const std::vector<RewardModelOriginPair> rewards(
        6, {RewardModel(RewardType::Gacha, "supreme", 1), RewardOrigin::None});
    grantAndCelebrateRewardsCommandHandler->Handle({.Rewards = rewards,
                                                    .ShowRewardTrackCommand = ShowRewardTrackCommand(rewards),
                                                    .InitialAnimationDelay = true});
}

// Moves the free capsule on by `steps`. A scripted capsule is advanced one commit at a time, while
// the ordinary cycle jumps to the place before the target and commits once. If the script ends
// midway, the steps left go to the ordinary cycle: when it is over after 4 of 10 steps, 6 remain.
void CheatKeys::ChangeFreeGachaCycle(int steps)
{
    // Each commit uses a stored free capsule, which is given back, so the count stays.
    const auto isScripted = [this] {
        const auto free = gachaService->FreeGacha.Value();
        return free && free->Type == GachaType::Scripted;
    };
    auto& available = gameModel->AvailableFreeGachaCapsules;
    if (isScripted()) {
        for (int left = steps; left > 0; --left) {
            // Checked on each pass, because the commit before may have replaced the free capsule.
            // The new call goes on to the ordinary cycle, or stops if there is no free capsule.
            if (!isScripted())
                return ChangeFreeGachaCycle(left);
            // The id is read before the commit, which may put another capsule in this one's place.
            gachaService->IncrementGachaScript(gachaService->FreeGacha.Value()->Id);
            gachaService->CommitFreeGacha();
            available.Set(available.Value() + 1);
        }
        return;
    }
    // An empty value gets this far too, as isScripted is false for it.
    if (!gachaService->FreeGacha.Value())
        return;
    // One less than `steps`, because the last step is left to the commit: from index 7 with 10
    // steps, 16 is stored, and a single step leaves the stored index as it was.
    auto index = static_cast<std::uint8_t>(gameModel->Flags.ValueOr(FREE_GACHA_FLAG, 0) + steps - 1);
    // A jump beyond the cycle starts it from the beginning and does not carry the rest over: with
    // 12 entries, 16 becomes 0, not 4.
    if (index > std::ssize(activeBalance->GachaFreeCycle->Cycle))
        index = 0;
    // Stored before the commit, so that the commit finds the new position.
    gameModel->Flags.Set(FREE_GACHA_FLAG, index);
    gachaService->CommitFreeGacha();
    available.Set(available.Value() + 1);
    // The logged index is the one from before the commit. The cast makes it print as a number,
    // since uint8_t is usually a character type.
    EngineLog::Write(
        {EngineLogKind::Info, Format("Free Cycle Index = {0}", static_cast<int>(index)), "CheatKeys"});
}

// Progress

void CheatKeys::UnlockGenerators()
{
    for (const std::shared_ptr<GeneratorModel>& generator : *gameModel->GeneratorCollection) {
        // Generators that are already unlocked are passed over, whatever other flags they carry,
        // so that they are not marked new again and send no second event.
        if (HasFlag(generator->Unlocked.Value(), UnlockState::Unlocked))
            continue;
        generator->Unlocked.Set(UnlockState::Unlocked | UnlockState::New);
        // Published once the state is set, so that listeners find the generator unlocked.
        MessageBroker::Default()->Publish(GeneratorUnlockEvent{generator, false});
    }
}

void CheatKeys::UnlockIndustries()
{
    for (const std::shared_ptr<IndustryModel>& industry : *gameModel->Industries) {
        if (industry->UnlockedState.Value() == UnlockState::Unlocked)
            continue;
        industry->UnlockedState.Set(UnlockState::Unlocked);
        // Sets the amount to 1 and does not add to it. The resource is known only through the
        // first generator, so an industry without generators is unlocked without this step.
        if (!industry->Generators.IsEmpty())
            gameModel->Resources->At(industry->Generators.At(0)->ResourceType)->Set(1);
        MessageBroker::Default()->Publish(IndustryUnlockedEvent{industry});
    }
}

void CheatKeys::UnlockActiveMission()
{
    // Only the first active mission is unlocked. Returning at once also means that the loop does
    // not go on through a list that the handler may have changed.
    for (const auto& mission : activeMissionService->ActiveMissions)
        if (mission->State == AwardState::Active)
            return unlockMissionHandler->Handle({mission});
}

// Takes the first active mission through two stages in one press: the handler unlocks it, then it
// is announced as claimed. No claim command runs here, so what follows depends on the listeners of
// the event.
void CheatKeys::IncreaseCompletedMissions()
{
    for (const auto& mission : activeMissionService->ActiveMissions)
        if (mission->State == AwardState::Active) {
            unlockMissionHandler->Handle({mission});
            MessageBroker::Default()->Publish(MissionClaimedEvent{mission});
            return;
        }
}

void CheatKeys::RankUp()
{
    // The highest rank has no next one, and then nothing happens.
    const std::shared_ptr<RankModel> next = gameModel->Rank.Value()->NextRank;
    if (!next)
        return;
    // The model gets the new rank first, so that it already agrees with what the mission service
    // is told.
    gameModel->Rank.Set(next);
    activeMissionService->ApplyNewRank(next);
}

void CheatKeys::RankDown()
{
    const RankCollection& ranks = *activeBalance->Ranks;
    // The step down goes by position, so the rank's number is first turned into an index: index 3
    // leads to 2. This relies on the collection being in ascending order.
    const int index = ranks.IndexOf(ranks.Get(gameModel->Rank.Value()->Rank));
    // Index 0 has no rank below it, and a negative index would mean that the rank is not in the
    // collection.
    if (index <= 0)
        return;
    const std::shared_ptr<RankModel> previous = ranks.At(index - 1);
    gameModel->Rank.Set(previous);
    activeMissionService->ApplyNewRank(previous);
}

// Completes one operation per press, the first unfinished one, and sets its progress to 1 to
// match.
void CheatKeys::CompleteSpecOps()
{
    for (const auto& operation : gameModel->ActiveSpecOps)
        if (!operation->Completed.Value()) {
            operation->Completed.Set(true);
            operation->Progress.Set(1);
            return;
        }
}

void CheatKeys::ClaimSpecOps()
{
    const auto& operations = gameModel->ActiveSpecOps;
    for (const auto& operation : operations)
        if (operation->Completed.Value())
            return specOpsService->ClaimSpecOps(operation);
    // With none completed, the first operation is claimed as it stands; an empty list does
    // nothing.
    if (operations.Count() > 0)
        specOpsService->ClaimSpecOps(operations[0]);
}

void CheatKeys::CompleteRewardTrack()
{
    // The method is called on the concrete class, hence the cast. With another implementation
    // behind the interface the cheat does nothing.
    if (const auto track = std::dynamic_pointer_cast<SpecOpsRewardTrackService>(rewardTrackService.Shared()))
        track->CompleteRewardTrack();
}

// System

void CheatKeys::FakeAds()
{
    // The stubs are switched on through the concrete class; any other implementation is left as it
    // is. FakeAdsFail differs only in the result that it asks the stubs for.
    if (const auto facade = std::dynamic_pointer_cast<Ads>(ads.Shared()))
        facade->UseAdStubs(ShowResult::Finished, true);
}

void CheatKeys::FakeAdsFail()
{
    if (const auto facade = std::dynamic_pointer_cast<Ads>(ads.Shared()))
        facade->UseAdStubs(ShowResult::Failed, true);
}

void CheatKeys::ShowToast()
{
    // A condition that can describe itself, so that the toast has a line to show.
    auto mission = std::make_shared<MissionModel>();
    // The mission is made for this one event and is added to no list here, so the toast can be
    // tried without touching the player's missions.
    mission->Id = "000000";
    mission->UnlockCondition = std::make_shared<ConditionModel>(
        EConditionType::ResourceQuantity, activeBalance->MiscBalance.PrimaryResourceId, 1);
    MessageBroker::Default()->Publish(MissionUnlockedEvent{mission});
}

// A toggle without a field of its own: whether the counter is on is told by finding its object in
// the scene. The name given on creation must therefore be the one searched for.
void CheatKeys::ShowFps()
{
    if (const Handle<SceneObject> counter = Scenes::Find(FPS_COUNTER_NAME))
        return counter->Destroy();
    Template::Require(FPS_COUNTER_TEMPLATE).Instantiate()->SetName(FPS_COUNTER_NAME);
}

// Promotions

void CheatKeys::ClearPromotions()
{
    // The flags to remove are those named by a promotion's id in the active balance; other flags
    // stay.
    for (const auto& promotion : *activeBalance->Promotions)
        gameModel->Flags.Remove(promotion->Id);
}

void CheatKeys::ChangePromoBundle()
{
    (void)navService->CreateModal("Prefabs/Modals/BundleUtility");
}

// Below rank 4 nothing happens, not even the reset of the prestige date in ActivateBundle.
void CheatKeys::ActivateRankUpBundle()
{
    if (gameModel->Rank.Value()->Rank >= RANK_BUNDLE_MIN_RANK)
        ActivateBundle(true);
}

void CheatKeys::ActivateBundle(bool rankUp)
{
    // Done first, whether or not a bundle is found afterwards; a statistic that does not exist is
    // not created.
    if (const auto found = gameModel->Stats->Find(LAST_PRESTIGE_DATE))
        (*found)->Set(0);
    for (const auto& item : *activeBalance->StoreItemDataCollection) {
        // The theme must be RankUp for the rank bundle and anything else for the weekend one, so
        // the two cheats cannot pick the same item.
        if (item->ItemClass != ItemClass::VirtualCurrencyBundle || (item->BundleTheme == "RankUp") != rankUp)
            continue;
        // An item without a test setting passes; for the others the testing service decides.
        if (!item->AbTestConfig.empty() && !abTestingService->ShouldItemShow(item->AbTestConfig))
            continue;
        // Only the first match is offered, so with unchanged data a repeated press activates the
        // same item again.
        storeOfferService->ActivateOffer(
            std::make_shared<OfferModel>(item->ItemId, dateTimeService->UtcNow().AddSeconds(OFFER_SECONDS),
                                         rankUp ? EOfferType::RankUp : EOfferType::Weekend, OFFER_SECONDS,
                                         gameModel->Rank.Value()->Rank, false));
        return;
    }
}

void CheatKeys::ClearAllBundlesViewedFlags()
{
    for (const auto& offer : storeOfferService->CurrentOffers())
        offer->HasViewedTakeover = false;
}

// Takes the remaining time of the service's current offers to 0 and leaves their Expiry alone,
// which is what ExpirePromoBundle changes.
void CheatKeys::ResetAllBundlesExpiredTimes()
{
    for (const auto& offer : storeOfferService->CurrentOffers())
        offer->TimeRemaining.Set(0);
}

// Dates every offer in the model one second into the past. TimeRemaining is not touched here.
void CheatKeys::ExpirePromoBundle()
{
    for (const auto& offer : gameModel->Offers)
        offer->Expiry = Clock::UtcNow() - TimeSpan::FromSeconds(1);
}

// Misc

void CheatKeys::Reboot()
{
    rebootHandler->Handle({RebootFlags::None});
}

void CheatKeys::RebootHard()
{
    rebootHandler->Handle({RebootFlags::Hard});
}

void CheatKeys::Localization()
{
    // Counts up before choosing, so the first press gives entry 1, French, whatever language is
    // current; the tenth wraps round to English.
    ++languageIndex;
    LocalizationService::Instance()->SetLanguage(
        SUPPORTED_LANGUAGES[static_cast<std::size_t>(languageIndex) % SUPPORTED_LANGUAGES.size()]);
    // Comes after SetLanguage, because the number format follows the language that is current by
    // then.
    NumberFormat::SetCultureForLanguage(static_cast<int>(LocalizationService::Instance()->CurrentLanguage()));
}

void CheatKeys::LteToggler()
{
    lteViewModel->ToggleLte();
}

void CheatKeys::ResetDailyDeals()
{
    dailyDealsService->ResetDailyDeals();
}

void CheatKeys::ClearAirDropData()
{
    AirDropServiceProgressModel& progress = *gameModel->AirDropServiceProgressModel;
    // One reading of the clock serves all three dates, so that they are equal and none lies ahead.
    const DateTime now = dateTimeService->UtcNow();
    progress.ClaimedCount = 0;
    progress.AirDropIdToWatchedCount.clear();
    progress.NextAdResetDateUTC = now;
    progress.NextClaimCountResetDateUTC = now;
    progress.NextAirDropDateUTC = now;
}

void CheatKeys::TriggerAirDrop()
{
    airDropService->TriggerAirDrop();
}

void CheatKeys::JustDoSomethingDifferent()
{
    deepLinkService->ForceDeferredListenerOn();
}

void CheatKeys::OpenYeltAnalyticsDebugger()
{
    // The debugger is reached through static calls, so it is handed the service and the statistics
    // map before it is toggled.
    YeltAnalyticsDebugger::SetApi(yeltAnalytics, gameModel->YeltStatisticsMap.Data);
    YeltAnalyticsDebugger::ToggleActive();
}

void CheatKeys::OpenMaxSdkMediationDebugger()
{
    maxSdkApi->ShowMediationDebugger();
}

void CheatKeys::AddOneResearcher()
{
    // Counts for every researcher, owned or not, whereas MaxResearchers takes only the owned ones.
    for (const auto& researcher : *gameModel->ResearcherCollection)
        researcher->Quantity.Set(researcher->Quantity.Value() + 1);
}

void CheatKeys::MaxResearchers()
{
    // Adds the cards that the service reports as needed for the top level, without raising the
    // level here: with 5 cards and 40 reported, the quantity becomes 45.
    for (const auto& researcher : *gameModel->ResearcherCollection)
        if (researcher->IsOwned.Value())
            researcher->Quantity.Set(researcher->Quantity.Value() +
                                     researcherService->CardsToMaxLevel(*researcher));
}

void CheatKeys::CloudSave()
{
    // A save in progress is waited for: the method registers itself as a one-time listener and
    // runs again afterwards. It then asks anew, so if another save has begun it waits once more.
    if (saveService->IsSaving())
        saveService->AddOneTimeListener(Lifetime().Guard([this] { CloudSave(); }));
    else
        saveService->Save({}, SaveLocation::All);
}

} // namespace Tovrik
