/*
 * Translates the game's progress, tutorial, prestige, store and menu events into the publisher's
 * schema. `WireProgress` runs each wiring function once; it subscribes for as long as the
 * service's `Disposables` last, and some functions also send at once or decline to subscribe for
 * this kind of game. Small helpers build the shared event shapes and ids, so that the same mission
 * or operation is named by one rule. The listeners hold the service by reference and read its
 * model when an event arrives, not when they are wired.
 */
#include "analytics/publisher/MarvexExtensions.h"

#include "analytics/publisher/EarlyMissionActivations.h"

#include "core/ReplayBroker.h"
#include "engine/TextCase.h"
#include "model/ads/AdEvents.h"
#include "model/analytics/AnalyticsEvents.h"
#include "model/economy/EconomyEvents.h"
#include "model/economy/GeneratorModel.h"
#include "model/economy/IndustryModel.h"
#include "model/economy/ResourceModel.h"
#include "model/events/LiveEvents.h"
#include "model/events/RewardTrackId.h"
#include "model/events/SpecOpsModel.h"
#include "model/progression/ConditionModel.h"
#include "model/progression/MissionModel.h"
#include "model/progression/ProgressionEvents.h"
#include "model/progression/RankModel.h"
#include "model/progression/StatisticNames.h"
#include "model/store/StoreEvents.h"

namespace Tovrik::MarvexExtensions {
namespace {

constexpr const char* LAST_TUTORIAL_STEP_ID = "R5-3_IntroToTimeHack";

// Fixes the field order for the navigation events that pass through here. Origin and result are
// `AnalyticsValue`, so a caller can give text, a number or an empty value.
void SendNavAction(Service& service, AnalyticsValue origin, const std::string& element, AnalyticsValue result)
{
    service.SendEvent(
        "nav_actions",
        {{"origin", std::move(origin)}, {"nav_element_name", element}, {"result", std::move(result)}});
}

// The type tells the two stages of a task apart: the same mission id is sent first under
// "MissionActivated" and later under "MissionUnlocked".
void SendTask(Service& service, const std::string& id, const char* type, const std::string& description)
{
    service.SendEvent("task_completes",
                      {{"task_id", id}, {"task_type", type}, {"task_description", description}});
}

/// Only the evergreen game's tasks name their rank.
std::string RankPrefix(const Service& service, const char* pattern, int rank)
{
    // Rank 5 gives "R5:" with the pattern "R{0}:" and "R005:" with "R{0:D3}:". In other games the
    // prefix is empty and the id stands alone.
    return service.BalanceModel->IsEvergreen ? Format(pattern, rank) : "";
}

std::string MissionId(const Service& service, const MissionModel& mission)
{
    // Uses the rank that the mission belongs to, which need not be the player's current one.
    return RankPrefix(service, "R{0}:", mission.Rank) + mission.Id;
}

std::string OperationId(const Service& service, const char* rankPattern, const SpecOpsEvent& event)
{
    // Takes the player's rank at the time of the event, as the operation brings none. At rank 12
    // in the evergreen game, balance id 7 becomes "R12:M007". The rank is read before `RankPrefix`
    // decides whether to use it, so it must be present in other games too.
    return RankPrefix(service, rankPattern, service.Model->Rank.Value()->Rank) +
           Format("M{0:D3}", event.SpecOpsModel->SpecOpsDataBalanceId);
}

void LteStart(Service& service)
{
    // No flag is saved, so this goes out each time that such a game is wired.
    if (!service.BalanceModel->IsEvergreen)
        service.Firebase->LogEvent("lte_start", {{"start_event_id", service.Model->LteId}});
}

void TutorialCompletion(Service& service)
{
    if (!service.BalanceModel->IsEvergreen)
        return;
    Listen<TutorialEvent>(service.Disposables, [&service](const TutorialEvent& event) {
        // Both tests are needed: the last tutorial also reports steps that do not complete it, and
        // earlier tutorials complete as well.
        if (event.Status == TutorialEvent::EventStatus::Complete && event.TutorialId == LAST_TUTORIAL_STEP_ID)
            service.Firebase->LogEvent("tutorial_completion",
                                       {{"af_tutorial_id", Format("{0}|{1}", event.TutorialId, event.Step)},
                                        {"af_content", "Complete"},
                                        {"af_success", "True"}});
    });
}

void TutorialStepEnds(Service& service)
{
    Listen<TutorialEvent>(service.Disposables, [&service](const TutorialEvent& event) {
        // Sent for each tutorial event, whatever its status; `is_final` alone marks the one that
        // completes the tutorial.
        service.SendEvent("tutorial_step_ends",
                          {{"tutorial_type", event.TutorialId},
                           {"description", TutorialStepName(event)},
                           {"step_number", event.Step},
                           {"is_final", event.Status == TutorialEvent::EventStatus::Complete}});
    });
}

void MissionActivated(Service& service)
{
    static constexpr const char* TYPE = "MissionActivated";
    // Serves both the backlog and the listener below. Each mission of the backlog has its own
    // guard, so that one that fails does not hold back the rest.
    const auto send = [&service](const MissionModel& mission) {
        SendTask(service, MissionId(service, mission), TYPE, mission.UnlockCondition->Description());
    };
    // The game fills the slots before it starts its analytics.
    for (const auto& mission : service.EarlyActivations->Take())
        Guarded([&] { send(*mission); });
    // The listener takes a copy of `send`, because the local one is gone once the wiring returns.
    Listen<MissionActivatedEvent>(service.Disposables,
                                  [send](const MissionActivatedEvent& event) { send(*event.Mission); });
    Listen<SpecOpsEvent>(service.Disposables, [&service](const SpecOpsEvent& event) {
        // The schema's words are one stage off from the game's: an operation that is unlocked
        // counts as activated here, and one that is completed counts as unlocked in
        // `MissionUnlocked`.
        if (event.EventType == SpecOpsEvent::EEventType::Unlocked)
            SendTask(service, OperationId(service, "R{0}:", event), TYPE, "SpecOps");
    });
    Listen<SpecOpsRewardTrackTierRewardActivatedEvent>(service.Disposables, [&service](const auto& event) {
        SendTask(service, GetFormattedRewardTrackId(event.TierIndex, event.RewardTrackId), TYPE,
                 event.Description);
    });
}

void MissionUnlocked(Service& service)
{
    static constexpr const char* TYPE = "MissionUnlocked";
    // The description is the condition's economy transaction here, while the activation of the
    // same mission sends the condition's text.
    Listen<MissionUnlockedEvent>(service.Disposables, [&service](const auto& event) {
        SendTask(service, MissionId(service, *event.Mission), TYPE,
                 event.Mission->UnlockCondition->EconomyTransaction());
    });
    // Here alone the rank has three digits.
    Listen<SpecOpsEvent>(service.Disposables, [&service](const SpecOpsEvent& event) {
        if (event.EventType == SpecOpsEvent::EEventType::Completed)
            SendTask(service, OperationId(service, "R{0:D3}:", event), TYPE, "SpecOps");
    });
    Listen<SpecOpsRewardTrackTierRewardClaimedEvent>(service.Disposables, [&service](const auto& event) {
        SendTask(service, GetFormattedRewardTrackId(event.TierIndex, event.RewardTrackId), TYPE,
                 event.Context);
    });
}

void SevenConsecutiveDaysPlayed(Service& service)
{
    // The count must be exactly 7. The saved flag makes it once per game, so a later streak that
    // reaches 7 again sends nothing.
    WireMilestone(service, "marv_7consecutivedaysplayed", StatisticNames::CONSECUTIVE_DAYS, 7);
}

void SettingsChanges(Service& service)
{
    const auto send = [&service](const std::string& setting, const std::string& value) {
        service.SendEvent("settings_changes", {{"setting", setting}, {"new_value", value}});
    };
    // The suffix keeps mute switches apart from other settings: the key "Music" is sent as
    // "Music-mute".
    Listen<MuteEvent>(service.Disposables,
                      [send](const MuteEvent& event) { send(event.Key + "-mute", ToText(event.Muted)); });
    Listen<AdTrackingStatusChangedEvent>(service.Disposables,
                                         [send](const auto& event) { send("ad_id_opt_in", event.NewValue); });
}

void RankUp(Service& service)
{
    // Rank 30 is the last milestone, so once its flag is saved there is nothing left to watch for.
    // The text must match the flag that `SendMilestoneOnce` derives, which is the name plus
    // "_sent".
    if (!service.BalanceModel->IsEvergreen || service.Model->Flags.ContainsKey("marv_rank30_sent"))
        return;
    Watch(service.Model->Rank, service.Disposables, [&service](const std::shared_ptr<RankModel>& rank) {
        // Rank 20 sends "marv_rank20" and saves "marv_rank20_sent"; seeing rank 20 again then
        // sends nothing.
        if (rank->Rank == 10 || rank->Rank == 20 || rank->Rank == 30)
            SendMilestoneOnce(service, Format("marv_rank{0}", rank->Rank));
    });
}

void PlayerLevelUp(Service& service)
{
    Listen<PrestigeEvent>(service.Disposables, [&service](const PrestigeEvent& event) {
        service.SendEvent("player_level_ups", {{"new_level", event.NewRank->Rank}});
    });
}

void PlayPrestige(Service& service)
{
    // The same event also feeds `PlayerLevelUp`, which is wired earlier, so the level-up is
    // reported before the prestige.
    Listen<PrestigeEvent>(service.Disposables, [&service](const PrestigeEvent& event) {
        service.SendEvent(
            "play_prestige",
            {{"type", "Global"}, {"achievement_name", ""}, {"prestige_tier", event.NewRank->Rank}});
    });
}

void NavActions(Service& service)
{
    Listen<NavActionEvent>(service.Disposables, [&service](const NavActionEvent& event) {
        // The result goes out as the enumerator's number, so reordering that enum would change the
        // meaning of what is sent.
        SendNavAction(service, event.Origin, event.NavElementName, static_cast<int>(event.Result));
    });
}

std::string ModifierName(const BuyModifier& modifier)
{
    // `Qty` has two meanings. For a hard modifier it is a count, so 10 gives "x10"; otherwise it
    // is a share of what can be bought, so 0.25 gives "25%" and 1 gives "MAX".
    if (modifier.Hard)
        return Format("x{0}", modifier.Qty);
    return modifier.Qty == 1 ? "MAX" : Format("{0}%", modifier.Qty * 100);
}

void PriceModiferAction(Service& service)
{
    // The broker replays the modifier that the game starts with, which is no choice of the player's.
    const auto changes = ReplayBroker::Default()->Receive<BuyModifierChangedEvent>().Skip(1);
    Watch(changes, service.Disposables, [&service](const BuyModifierChangedEvent& event) {
        const auto& industry = service.Model->ActiveIndustry.Value();
        // No active industry, or one without an id, sends an empty origin instead of dropping the
        // event.
        const bool isShown = industry && !industry->Id.empty();
        SendNavAction(service, isShown ? AnalyticsValue(industry->Id) : AnalyticsValue(), "PriceMultiplier",
                      ModifierName(event.Modifier));
    });
}

void DangerousGeneratorPurchase(Service& service)
{
    Listen<GeneratorBuyEvent>(service.Disposables, [&service](const GeneratorBuyEvent& event) {
        // Ordinary purchases are not reported here. The quantity is part of the element's name: 5
        // of a generator "g1" gives "dangerousbuy_g1_5".
        if (event.Dangerous)
            SendNavAction(service, "GeneratorBuy",
                          Format("dangerousbuy_{0}_{1}", event.Generator->Id, event.Qty), "");
    });
}

void PromotionShownAction(Service& service)
{
    Listen<PromotionClosed>(service.Disposables, [&service](const PromotionClosed& event) {
        // A promotion closed in state `None` sends nothing. Any state other than that and
        // `Accepted` is reported as cancelled, without the promotion's id.
        if (event.PromotionState != PromotionState::None)
            SendNavAction(service, "start_screen", "Btn_Interstitial",
                          event.PromotionState == PromotionState::Accepted ? event.PromotionId
                                                                           : "Result_Cancelled");
    });
}

void AirDropAction(Service& service)
{
    Listen<AirDropEvent>(service.Disposables, [&service](const AirDropEvent& event) {
        using enum AirDropEvent::EResult;
        // Indexed by the number of the ad type, so the order must follow that enum. Type 1 with
        // the resource "gold" gives "Double_gold"; a type past the third makes `at` throw.
        static constexpr std::array AD_TYPES{"None_", "Double_", "Collect_"};
        // An air drop passes through other results too, and those are not the player's answer to
        // it.
        if (event.Result == Claimed || event.Result == Cancelled)
            SendNavAction(service, "AirDrops",
                          AD_TYPES.at(static_cast<std::size_t>(event.AdType)) + event.ResourceId,
                          event.Result == Cancelled ? "Cancelled" : "Clicked");
    });
}

void VibrationStateChangedAction(Service& service)
{
    // `Skip(1)` drops the value that the property hands over on subscription, so only later
    // changes are sent. The event is built by hand because its element name comes before its
    // origin, unlike in `SendNavAction`.
    Watch(service.Model->PhoneVibrate.Skip(1), service.Disposables, [&service](bool isOn) {
        service.SendEvent(
            "nav_actions",
            {{"nav_element_name", "Vibration"}, {"origin", "Menu"}, {"result", isOn ? "ON" : "OFF"}});
    });
}

void InsufficientCurrencyPurchaseAction(Service& service)
{
    Listen<InsufficientCurrencyPurchaseEvent>(service.Disposables, [&service](const auto& event) {
        // One word feeds both the origin and the store button: "Science" gives
        // "insufficient_science" and "Btn_ViewSciencePack". Any other currency leaves it empty,
        // which gives "insufficient_" and "Btn_ViewPack".
        const std::string word = event.Currency == service.BalanceModel->MiscBalance.SoftCurrencyId
                                     ? "Science"
                                 : event.Currency == ResourceConstants::GOLD_ID ? "Gold"
                                                                                : "";
        const std::string origin = "insufficient_" + ToLower(word);
        using Action = InsufficientCurrencyPurchaseEvent::ModalAction;
        // There is no default, so an action outside these four sends nothing.
        switch (event.Action) {
        case Action::Closed: return SendNavAction(service, origin, "Btn_X", "");
        case Action::CustomCurrencyPack: return SendNavAction(service, origin, "Btn_JustEnough", "");
        case Action::CurrencyPack: return SendNavAction(service, origin, "Btn_Pack", "");
        case Action::ShowStore:
            return SendNavAction(service, origin, "Btn_View" + word + "Pack", "Deeplink_Store");
        }
    });
}

void LteSessionEvent(Service& service)
{
    if (service.BalanceModel->IsEvergreen)
        return;
    // The start is sent during the wiring itself, as the session is already under way; only the
    // end has an event to listen for.
    service.SendEvent("lte_session_starts", {{"start_event_id", service.Model->LteId}});
    Listen<LteSessionEndEvent>(service.Disposables, [&service](const auto&) {
        service.SendEvent("lte_session_ends", {{"end_event_id", service.Model->LteId}});
    });
}

} // namespace

void WireProgress(Service& service)
{
    // The order decides who reports first when several listen to one event: `TutorialCompletion`
    // before `TutorialStepEnds`, and `MissionActivated` before `MissionUnlocked`. A new function
    // has to be added here to take effect.
    for (const auto wire :
         {LteStart, TutorialCompletion, TutorialStepEnds, MissionActivated, MissionUnlocked,
          SevenConsecutiveDaysPlayed, SettingsChanges, RankUp, PlayerLevelUp, PlayPrestige, NavActions,
          PriceModiferAction, DangerousGeneratorPurchase, PromotionShownAction, AirDropAction,
          VibrationStateChangedAction, InsufficientCurrencyPurchaseAction, LteSessionEvent})
        wire(service);
}

} // namespace Tovrik::MarvexExtensions
