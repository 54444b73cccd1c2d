/*
 * Supplies the game's side of the product analytics: it fills the common fields from the models
 * and turns ad, event-session, rank and tutorial messages into named events. Identity, first
 * version and the followed event progress are settled in the constructor, while balances, rank and
 * session count are read anew for each event. The handlers send through the service given to
 * WireExtensions and last as long as the lifetime passed with it.
 */
#include "analytics/TovrikDeltaDnaDataProvider.h"

#include "analytics/AnalyticsHelpers.h"
#include "analytics/sdk/IYeltAnalytics.h"
#include "core/extensions/Text.h"
#include "engine/Application.h"
#include "engine/PackagedResources.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/UniverseModel.h"
#include "model/events/LiveEvents.h"
#include "model/events/LteModel.h"
#include "model/progression/ProgressionEvents.h"
#include "model/progression/RankModel.h"
#include "model/progression/StatisticNames.h"
#include "platform/account/IPlatformAccount.h"
#include "platform/ads/AdsUtilities.h"
#include "platform/sdk/IDeltaDnaSdk.h"

namespace Tovrik {
namespace {

// Null when the request carries no data or data of another type; both callers then send nothing.
const AdRequestData* DataOf(const AdRequest& request)
{
    return dynamic_cast<const AdRequestData*>(request.Data.get());
}

void AdWatchStarted(QelDeltaDnaService& service, const AdStartEvent& event)
{
    const AdRequestData* data = DataOf(event.Request);
    if (!data)
        return;
    service.CustomEvent(
        "adWatchStarted",
        {{"ad_type", EnumName(event.Type)}, {"context", data->Context}, {"reason", data->Origin}});
    // The impression goes out as the ad starts, with the fixed status PARTIAL; the origin serves
    // both as reason and as placement.
    service.CustomEvent("adImpression", {{"placementType", EnumName(event.Type)},
                                         {"context", data->Context},
                                         {"reason", data->Origin},
                                         {"adProvider", "Ad"},
                                         {"placementId", data->Origin},
                                         {"adCompletionStatus", "PARTIAL"}});
}

void AdWatchCompleted(QelDeltaDnaService& service, const AdFinishEvent& event)
{
    const AdRequestData* data = DataOf(event.Request);
    if (!data)
        return;
    // The reason here tells the outcome, not the ad's origin as in the start event, and only a
    // success names a reward.
    if (AdsUtilities::IsSuccess(event.ShowResult))
        service.CustomEvent("adWatchCompleted", {{"ad_type", AdsUtilities::GetAdWatchFinishedType(event)},
                                                 {"context", data->Context},
                                                 {"reason", "Success"},
                                                 {"reward_granted", data->Reward}});
    else
        service.CustomEvent(
            "adWatchCompleted",
            {{"ad_type", EnumName(event.Type)}, {"context", data->Context}, {"reason", "PlatformFailure"}});
}

} // namespace

// Because the first parameter is called game, gameModel in the later initialisers means the
// member; the parameter has been moved from by then. FindLteProgress reads the three models
// through the members, so they must stay declared before activeLteProgressModel. Without a login
// result the player id stays [unknown] for the life of this object.
TovrikDeltaDnaDataProvider::TovrikDeltaDnaDataProvider(std::shared_ptr<GameModel> game,
                                                       std::shared_ptr<BalanceModel> balanceModel,
                                                       std::shared_ptr<UniverseModel> universeModel,
                                                       std::shared_ptr<IPlatformAccount> account,
                                                       std::shared_ptr<IYeltAnalytics> yeltAnalytics,
                                                       std::shared_ptr<IDeltaDnaSdk> sdk)
    : gameModel(std::move(game)), balanceModel(std::move(balanceModel)),
      universeModel(std::move(universeModel)), yeltAnalytics(std::move(yeltAnalytics)),
      firstClientVersion(ToText(StatisticValue(*gameModel, StatisticNames::FIRST_PLAY_DATA_VERSION), "N2")),
      playFabId(account->LastLoginResult() ? account->LastLoginResult()->PlayFabId : "[unknown]"),
      playfabTitleId(Trim(PackagedResources::LoadText("playfab-settings").value_or(""))),
      activeLteProgressModel(FindLteProgress())
{
    sdk->CrossGameUserID = playFabId;
}

std::shared_ptr<LteProgressModel> TovrikDeltaDnaDataProvider::FindLteProgress() const
{
    // The main game follows whichever event is running, which may be none; an event game follows
    // its own.
    if (balanceModel->IsEvergreen)
        return RunningEventProgress(*universeModel);
    LteProgressCollection& progress = *gameModel->LteProgressCollection;
    // Without an entry for this event, one is written with 1 before Get reads it.
    if (!progress.ContainsKey(gameModel->LteId))
        progress.UpdateProgress(gameModel->LteId, 1);
    return progress.Get(gameModel->LteId);
}

void TovrikDeltaDnaDataProvider::AddCommonFields(AnalyticsFields& fields) const
{
    fields.Add("playfab_id", playFabId);
    fields.Add("player_id", yeltAnalytics->GetPlayerId().value_or(""));
    fields.Add("title_id", playfabTitleId);
    fields.Add("hard_currency_balance", HardBalance(*gameModel));
    fields.Add("soft_currency_balance", SoftBalance(*gameModel, balanceModel->MiscBalance.SoftCurrencyId));
    // The rank is that of the main game, even while an event game is played; the event's own rank
    // goes into lteLevel.
    fields.Add("playerLevel", universeModel->EvergreenGameModel->Rank.Value()->Rank);
    fields.Add("gameEventType",
               balanceModel->IsEvergreen ? AnalyticsValue() : AnalyticsValue(gameModel->LteId));
    fields.Add("clientVersion", Application::Version());
    fields.Add("firstClientVersion", firstClientVersion);
    fields.Add("num_sessions", Saturate<int>(StatisticValue(*gameModel, StatisticNames::SESSIONS)));
    fields.Add("totalSpentInUsd", yeltAnalytics->GetField("total_spent_in_usd"));
    fields.Add("lteLevel", activeLteProgressModel ? activeLteProgressModel->Rank : 0);
}

// The handlers keep a reference to the service, so it has to outlive the lifetime it passes in.
void TovrikDeltaDnaDataProvider::WireExtensions(QelDeltaDnaService& service, Lifetime& lifetime)
{
    Listen<AdStartEvent>(lifetime, [&service](const auto& event) { AdWatchStarted(service, event); });
    Listen<AdFinishEvent>(lifetime, [&service](const auto& event) { AdWatchCompleted(service, event); });
    if (!balanceModel->IsEvergreen) {
        // Sent during the wiring itself, so the SDK must be started and the advertising id read by
        // now.
        service.CustomEvent("lteSessionStarts", {{"start_event_id", gameModel->LteId}});
        // The id is copied, so the end event names the same event as the start even if the model
        // changes.
        Listen<LteSessionEndEvent>(lifetime, [&service, id = gameModel->LteId](const auto&) {
            service.CustomEvent("lteSessionEnds", {{"end_event_id", id}});
        });
    }
    Listen<PrestigeEvent>(lifetime, [&service](const PrestigeEvent& event) {
        service.CustomEvent("playerLevelUps", {{"newLevel", event.NewRank->Rank}});
    });
    Listen<TutorialEvent>(lifetime, [&service](const TutorialEvent& event) {
        service.CustomEvent("tutorialStepCompleted", {{"tutorial_category", event.TutorialId},
                                                      {"tutorial_step_id", TutorialStepName(event)},
                                                      {"tutorial_step_num", event.Step}});
    });
}

} // namespace Tovrik
