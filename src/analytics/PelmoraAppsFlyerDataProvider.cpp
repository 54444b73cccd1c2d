/*
 * Supplies identity and configuration to the AppsFlyer service and turns game events into
 * attribution events. InitializeData settles the IDFA choice from the last login, and
 * InitializeAnalyticExtensions subscribes the reporters; both log an error and do nothing more
 * when the service is null. The subscriptions live in one lifetime until Dispose. Flags in the
 * game model hold what was already sent, so one-time events stay one-time for that game.
 */
#include "analytics/PelmoraAppsFlyerDataProvider.h"

#include "analytics/AnalyticsHelpers.h"
#include "analytics/sdk/IYeltAnalytics.h"
#include "core/logging/QelLogger.h"
#include "engine/Encoding.h"
#include "engine/PackagedResources.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/lifecycle/LifecycleEvents.h"
#include "model/progression/RankModel.h"
#include "model/progression/StatisticNames.h"
#include "platform/account/IPlatformAccount.h"
#include "platform/ads/AdsUtilities.h"
#include "platform/ads/IdfaHelper.h"

#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

bool IsConfigured(const IAppsFlyerService* service)
{
    if (!service)
        QelLogger::GetLogger<PelmoraAppsFlyerDataProvider>().Error(
            "Unable to initialize TovrikAppsFlyerDataProvider: the service is not configured correctly.");
    return service != nullptr;
}

} // namespace

PelmoraAppsFlyerDataProvider::PelmoraAppsFlyerDataProvider(std::shared_ptr<GameModel> gameModel,
                                                           std::shared_ptr<BalanceModel> balanceModel,
                                                           std::shared_ptr<IPlatformAccount> account,
                                                           std::shared_ptr<IYeltAnalytics> yeltAnalytics)
    : gameModel(std::move(gameModel)), balanceModel(std::move(balanceModel)), account(std::move(account)),
      yeltAnalytics(std::move(yeltAnalytics))
{
    // Only a hard reboot drops the session id. After any other reboot a new provider still finds
    // the old one, because the id is static.
    Listen<RebootStartedEvent>(lifetime, [this](const RebootStartedEvent& event) {
        if (event.Flags == RebootFlags::Hard)
            ResetSession();
    });
}

std::string PelmoraAppsFlyerDataProvider::PlayFabId() const
{
    // Both a missing login and a login with an empty id give "[unknown]", so the first half of the
    // customer id is never blank.
    const auto login = account->LastLoginResult();
    return login && !login->PlayFabId.empty() ? login->PlayFabId : "[unknown]";
}

std::string PelmoraAppsFlyerDataProvider::PlayerId() const
{
    return yeltAnalytics->GetPlayerId().value_or("");
}

std::string PelmoraAppsFlyerDataProvider::SessionId()
{
    // Created on first request and then shared by every instance until ResetSession clears it.
    if (sessionId.empty())
        sessionId = Encoding::NewGuid();
    return sessionId;
}

std::string PelmoraAppsFlyerDataProvider::CustomerUserId()
{
    // Put together once per provider and then kept: ids "A1" and "77" give "A1|77". A login that
    // changes later does not alter it, and ResetSession leaves it alone.
    if (customerUserId.empty())
        customerUserId = PlayFabId() + "|" + PlayerId();
    return customerUserId;
}

std::optional<AppsFlyerConfig> PelmoraAppsFlyerDataProvider::LoadConfig() const
{
    // With exceptions turned off, missing or malformed text parses to a discarded value, which is
    // not an object and so ends as nullopt below.
    const auto json =
        nlohmann::json::parse(PackagedResources::LoadText(CONFIG_FILEPATH).value_or(""), nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    return AppsFlyerConfig{json.value("DevKey", ""), json.value("AppId", "")};
}

void PelmoraAppsFlyerDataProvider::InitializeData(IAppsFlyerService* service)
{
    if (IsConfigured(service))
        shouldRequestIdfaPermissions =
            IdfaHelper::RequestIdfaPermissionsEnabled(account->LastLoginResult().get());
}

// The reporters keep a reference to the service, so it must outlive this provider's lifetime. Call
// this once per provider, since each call adds another set of subscriptions.
void PelmoraAppsFlyerDataProvider::InitializeAnalyticExtensions(IAppsFlyerService* service)
{
    if (!IsConfigured(service))
        return;
    WireAds(*service);
    if (!balanceModel->IsEvergreen)
        service->SendEvent("lte_start", {{"start_event_id", gameModel->LteId}});
    WireRank(*service);
    WireMilestone(*service, "yelt_7_consecutive_days_played", StatisticNames::CONSECUTIVE_DAYS, 7);
    WireTutorials(*service);
    WireMilestone(*service, "yelt_watched_10_ads", StatisticNames::PROPAGANDA_SUCCESS, 10);
}

void PelmoraAppsFlyerDataProvider::WireAds(IAppsFlyerService& service)
{
    Listen<AdClickedEvent>(lifetime, [this, &service](const AdClickedEvent& event) {
        // Every click is reported, while the event after it goes out only for the first click of
        // this game.
        service.SendEvent("af_ad_click", {{"af_adrev_ad_type", EnumName(event.Type)}});
        SendOnce(service, "yelt_1st_ad_click");
    });
    Listen<AdStartEvent>(lifetime, [&service](const AdStartEvent& event) {
        service.SendEvent("af_ad_view", {{"af_adrev_ad_type", EnumName(event.Type)}});
    });
}

void PelmoraAppsFlyerDataProvider::WireRank(IAppsFlyerService& service)
{
    // This flag stores a rank, not a yes or no.
    static constexpr const char* HIGHEST_SENT = "yelt_rank";
    Watch(gameModel->Rank, lifetime, [this, &service](const std::shared_ptr<RankModel>& model) {
        const int rank = model->Rank;
        // With 10 stored, rank 20 is sent and stored; a later return to rank 10 or 20 sends
        // nothing, as 20 >= rank. Ranks between the steps are ignored.
        if ((rank != 10 && rank != 20 && rank != 30) || gameModel->Flags.ValueOr(HIGHEST_SENT) >= rank)
            return;
        service.SendEvent(Format("yelt_rank_{0}", rank));
        gameModel->Flags.Set(HIGHEST_SENT, static_cast<std::uint8_t>(rank));
    });
}

void PelmoraAppsFlyerDataProvider::WireTutorials(IAppsFlyerService& service)
{
    Listen<TutorialEvent>(lifetime, [&service](const TutorialEvent& event) {
        service.SendEvent("af_tutorial_completion",
                          {{"af_tutorial_id", Format("{0}|{1}", event.TutorialId, event.Step)},
                           {"af_content", TutorialStepName(event)},
                           {"af_success", ToText(event.Status == TutorialEvent::EventStatus::Complete)}});
    });
}

void PelmoraAppsFlyerDataProvider::WireMilestone(IAppsFlyerService& service, const char* name,
                                                 const char* statistic, double target)
{
    // The stream begins with the current value, so a game already at exactly 7 days reports at
    // once. The flag in SendOnce absorbs repeats of the same value.
    Watch(StatisticValues(*gameModel, statistic), lifetime, [this, &service, name, target](double value) {
        if (value == target)
            SendOnce(service, name);
    });
}

// The flag has the event's name.
void PelmoraAppsFlyerDataProvider::SendOnce(IAppsFlyerService& service, const char* name)
{
    if (gameModel->Flags.ValueOr(name) != 0)
        return;
    // The flag is set after sending, so if SendEvent throws, the event can still go out next time.
    service.SendEvent(name);
    gameModel->Flags.Set(name, 1);
}

} // namespace Tovrik
