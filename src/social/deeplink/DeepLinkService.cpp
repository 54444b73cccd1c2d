/*
 * Turns the attribution service's conversion data into links and runs the campaign that an install
 * link names. The first service checks the data and sends a link to one of two streams, for first
 * launches and for ordinary ones. The campaign service listens to the first-launch stream, enrols
 * the player, watches the campaign's conditions and grants the rewards. The shared status model
 * moves from None through InProgress to Complete, and its value decides what a new link or a
 * restart may do.
 */
#include "social/deeplink/DeepLinkService.h"

#include "core/logging/QelLogger.h"
#include "model/social/DeepLinkCampaign.h"
#include "progression/IConditionService.h"
#include "runtime/MessageBroker.h"

#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

using Value = ConversionDataEvent::Value;

nlohmann::json ToJson(const Value& value)
{
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            // Monostate stands for a missing value and has no JSON conversion of its own, so it is
            // mapped to null by hand.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                return nullptr;
            else
                return v;
        },
        value);
}

/// As the value would be written out: a string as it is, anything else as JSON ("true", "2").
std::string TextForm(const Value& value)
{
    // Returned without going through JSON, which would add quotes; so the string "true" and the
    // boolean true give the same text.
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return ToJson(value).dump();
}

std::string DataJson(const std::map<std::string, Value>& data)
{
    // Starts as an object, so that empty data is written as {} and not as null.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : data)
        json[key] = ToJson(value);
    // The replace handler swaps invalid UTF-8 for a substitute character; the default one would
    // throw on it.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

std::string DeepLink::ToString() const
{
    return "DeepLink CampaignId=[" + CampaignId + "], Data=[" + DataJson + "]]";
}

AppsFlyerDeepLinkService::AppsFlyerDeepLinkService()
    : logger(QelLogger::GetLogger<AppsFlyerDeepLinkService>())
{
    MessageBroker::Default()
        ->Receive<ConversionDataEvent>()
        .Subscribe([this](const ConversionDataEvent& event) { Process(event); })
        .AddTo(disposable);
}

// Needs both keys to be present. A null campaign id is refused here, while an empty one passes and
// is dropped later by OnLink.
void AppsFlyerDeepLinkService::Process(const ConversionDataEvent& event)
{
    const std::string json = DataJson(event.Data);
    logger.Trace("Attempting to process deep link [{0}]", json);
    const auto firstLaunch = event.Data.find(FIRST_LAUNCH);
    const auto campaignId = event.Data.find(CAMPAIGN_ID);
    if (firstLaunch == event.Data.end() || campaignId == event.Data.end())
        return logger.Warning("Deep link data appears to be malformed: [{0}]", json);
    // A first launch without a value is taken for an ordinary one.
    const bool isDeferred = TextForm(firstLaunch->second) == "true";
    if (std::holds_alternative<std::monostate>(campaignId->second))
        return logger.Warning("Deep link data campaign_id is null");
    // The qualified name is needed because the member function DeepLink hides the type inside this
    // class.
    Tovrik::DeepLink link{TextForm(campaignId->second), event.Data, json};
    if (isDeferred) {
        logger.Trace("Firing off deferred deep link [{0}]", link.CampaignId);
        // This stream replays its last link, so a campaign service that subscribes later still
        // receives it.
        deferredDeepLink.OnNext(link);
    } else {
        logger.Trace("Firing off deep link [{0}]", link.CampaignId);
        deepLink.OnNext(link);
    }
}

DeepLinkCampaignService::DeepLinkCampaignService(std::shared_ptr<IDeepLinkService> deepLinkService,
                                                 std::shared_ptr<IConditionService> conditionService,
                                                 Lazy<IGrantAndCelebrateRewardsHandler> grantRewardHandler,
                                                 std::shared_ptr<DeepLinkCampaignCollection> campaigns)
    : logger(QelLogger::GetLogger<DeepLinkCampaignService>()), conditionService(std::move(conditionService)),
      deepLinkService(std::move(deepLinkService)), campaigns(std::move(campaigns)),
      grantRewardHandler(std::move(grantRewardHandler))
{}

void DeepLinkCampaignService::Initialize(std::shared_ptr<DeepLinkCampaignStatusModel> status,
                                         bool newlyCreated)
{
    // The status doubles as the mark of being initialized; a second call changes nothing.
    if (campaignStatus)
        return logger.Warning("Already initialized.");
    campaignStatus = std::move(status);
    logger.Trace("Initializing [{0}], newlyCreated=[{1}]", campaignStatus->ToString(), newlyCreated);
    if (campaignStatus->Status == CampaignStatus::InProgress) {
        // Resumes a campaign left unfinished by an earlier session. If the collection no longer
        // has it, nothing is monitored and the status stays as it is.
        if (const auto campaign = campaigns->TryGetValue(campaignStatus->Id))
            Monitor(campaign);
    } else if (campaignStatus->Status == CampaignStatus::None && newlyCreated) {
        ListenForDeferredLinks();
    }
}

void DeepLinkCampaignService::ForceDeferredListenerOn()
{
    ListenForDeferredLinks();
}

void DeepLinkCampaignService::ListenForDeferredLinks()
{
    // Drops the earlier subscription first, so that repeated calls do not handle one link twice.
    deferredDisposable.Clear();
    deepLinkService->DeferredDeepLink()
        .Subscribe([this](const Tovrik::DeepLink& link) { OnLink(link); })
        .AddTo(deferredDisposable);
}

void DeepLinkCampaignService::OnLink(const Tovrik::DeepLink& link)
{
    logger.Trace("Link activated: [{0}]", link.ToString());
    // ForceDeferredListenerOn can be called before Initialize, when there is no status to enrol
    // into yet.
    if (!campaignStatus)
        return;
    // A running or finished campaign blocks new ones, which is what limits a player to one.
    if (campaignStatus->Status != CampaignStatus::None)
        return logger.Debug("Campaign [{0}] active with status [{1}], ignoring new link", campaignStatus->Id,
                            EnumName(campaignStatus->Status));
    if (link.CampaignId.empty())
        return logger.Debug("No campaign id specified for link [{0}]", link.ToString());
    if (const auto campaign = campaigns->TryGetValue(link.CampaignId))
        Monitor(campaign);
    else
        logger.Info("No campaign found for id [{0}]", link.CampaignId);
}

// Serves both a new enrolment and a resumed campaign; for the latter the two assignments change
// nothing.
void DeepLinkCampaignService::Monitor(const std::shared_ptr<DeepLinkCampaignModel>& campaign)
{
    logger.Debug("Monitoring campaign [{0}]", campaign->Id);
    campaignStatus->Id = campaign->Id;
    // Set before subscribing: if the conditions already hold, Complete may run during Subscribe,
    // and it ignores a status other than InProgress.
    campaignStatus->Status = CampaignStatus::InProgress;
    campaignDisposable.Clear();
    conditionService->MonitorConditions(campaign->Conditions)
        .Subscribe([this, campaign](Unit) { Complete(campaign); })
        .AddTo(campaignDisposable);
}

void DeepLinkCampaignService::Complete(const std::shared_ptr<DeepLinkCampaignModel>& campaign)
{
    // Lets the rewards be granted once, even if the conditions signal again.
    if (campaignStatus->Status != CampaignStatus::InProgress)
        return;
    // Changed before the event and the grant, so that whatever they set off already finds the
    // campaign complete.
    campaignStatus->Status = CampaignStatus::Complete;
    MessageBroker::Default()->Publish(DeepLinkCampaignCompletedEvent{campaign->Id, campaign->Rewards});
    std::vector<RewardModelOriginPair> rewards;
    // The rewards are tagged with their origin before they are handed over.
    for (const RewardModel& reward : campaign->Rewards)
        rewards.push_back({reward, RewardOrigin::DeepLink});
    grantRewardHandler->Handle({rewards});
}

void DeepLinkCampaignService::Dispose()
{
    deferredDisposable.Dispose();
    campaignDisposable.Dispose();
}

} // namespace Tovrik
