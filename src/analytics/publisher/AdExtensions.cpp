/*
 * Reports ads and air drops through the publisher's service, and logs ad starts and clicks to
 * Firebase. WireAdsAndAirDrops runs each wiring function once; four of them subscribe through the
 * service's Disposables, and the fifth registers a milestone on a statistic. The handlers hold a
 * reference to the service, which must outlive those subscriptions.
 */
#include "analytics/publisher/MarvexExtensions.h"

#include "model/events/LiveEvents.h"
#include "model/progression/StatisticNames.h"
#include "platform/ads/AdsUtilities.h"

namespace Tovrik::MarvexExtensions {
namespace {

/// An ad without data is reported with empty fields.
AdRequestData DataOf(const AdRequest& request)
{
    const auto* data = dynamic_cast<const AdRequestData*>(request.Data.get());
    return data ? *data : AdRequestData();
}

void AirDropAction(Service& service)
{
    Listen<AirDropEvent>(service.Disposables, [&service](const AirDropEvent& event) {
        // Any status other than Started counts as the end, and the result field then holds the
        // outcome instead of the status.
        if (event.Status == AirDropEvent::EStatus::Started)
            service.SendEvent("airdrop_start", {{"result", static_cast<int>(event.Status)}});
        else
            service.SendEvent("airdrop_end", {{"result", static_cast<int>(event.Result)}});
    });
}

void AdsWatched(Service& service)
{
    WireMilestone(service, "marv_watched10ads", StatisticNames::PROPAGANDA_SUCCESS, 10);
}

void AdStart(Service& service)
{
    Listen<AdStartEvent>(service.Disposables, [&service](const AdStartEvent& event) {
        const AdRequestData data = DataOf(event.Request);
        service.SendEvent("ad_start", {{"ad_type", EnumName(event.Type)},
                                       {"is_optional", data.Optional},
                                       {"context_of_offer", data.Context},
                                       {"origin", data.Origin}});
        // Logged even for a request without data, since DataOf gives empty fields and there is no
        // early return.
        service.Firebase->LogEvent("ad");
    });
}

void AdReward(Service& service)
{
    Listen<AdFinishEvent>(service.Disposables, [&service](const AdFinishEvent& event) {
        const AdRequestData data = DataOf(event.Request);
        service.SendEvent("ad_end", {{"ad_type", EnumName(event.Type)},
                                     {"reward", data.Reward},
                                     {"context_of_offer", data.Context},
                                     {"origin", data.Origin},
                                     {"reason", AdsUtilities::GetFinishReason(event)}});
    });
}

void AdClick(Service& service)
{
    Listen<AdClickedEvent>(service.Disposables,
                           [&service](const auto&) { service.Firebase->LogEvent("marv_adclick"); });
}

} // namespace

void WireAdsAndAirDrops(Service& service)
{
    // The functions share one signature, which lets the braced list have a single element type;
    // one that is not listed is never wired.
    for (const auto wire : {AirDropAction, AdsWatched, AdStart, AdReward, AdClick})
        wire(service);
}

} // namespace Tovrik::MarvexExtensions
