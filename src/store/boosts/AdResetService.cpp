/*
 * Runs a countdown for the placements that have been viewed. `WireData` watches the view count:
 * the first view puts a placement on `ActiveAdList`, `OnTick` counts it down, and `ResetAdViews`
 * zeroes it and takes it off.
 */
#include "store/boosts/AdResetService.h"

#include "core/TimerService.h"
#include "core/logging/QelLogger.h"

namespace Tovrik {

AdResetService::AdResetService(std::shared_ptr<TimerService> timers)
{
    const QelLogger& logger = QelLogger::GetLogger<AdResetService>();
    logger.Debug("Initializing...");
    timers->GetTimer(TimerService::Timer::Standard)
        .Subscribe([this](TimeSpan elapsed) { OnTick(static_cast<float>(elapsed.TotalSeconds())); })
        .AddTo(lifetime);
    logger.Debug("Initialization complete.");
}

void AdResetService::WireData(const AdCollection& ads)
{
    for (const auto& ad : ads)
        WireData(ad);
}

void AdResetService::WireData(const std::shared_ptr<AdModel>& ad)
{
    // Only the steps between no views and some get through, so a second view in the same period
    // does not start it again.
    ad->CurrentViews.Select([](int views) { return views > 0; })
        .DistinctUntilChanged()
        .Subscribe([this, ad](bool viewed) { viewed ? EnableTimer(ad) : ResetAdViews(ad); })
        .AddTo(lifetime);
}

void AdResetService::EnableTimer(const std::shared_ptr<AdModel>& ad)
{
    ActiveAdList.Set(ad->Id, ad);
    // A countdown that is already under way goes on from where it stands.
    if (ad->TimeRemaining.Value() > 0)
        return;
    if (ad->ResetType == AdModel::EResetType::Hour)
        ad->TimeRemaining.Set(ad->ResetValue * 3600);
    else if (ad->ResetType == AdModel::EResetType::Daily)
        ad->TimeRemaining.Set(24 * 3600);
}

void AdResetService::OnTick(float seconds)
{
    // From the back, because a placement that resets leaves the list.
    for (int index = ActiveAdList.Count(); index-- > 0;) {
        // The copy keeps the placement at hand after `ResetAdViews` has taken it off the list.
        const std::shared_ptr<AdModel> ad = ActiveAdList[index];
        ad->TimeRemaining.Set(ad->TimeRemaining.Value() - seconds);
        if (ad->TimeRemaining.Value() <= 0)
            ResetAdViews(ad);
    }
}

void AdResetService::ResetAdViews(std::shared_ptr<AdModel> ad)
{
    ad->TimeRemaining.Set(0);
    // For a wired placement this calls the method a second time through the subscription in
    // `WireData`. The nested call changes nothing more in the count, so it goes no deeper.
    ad->CurrentViews.Set(0);
    ad->ViewsToLimit.Set(0);
    ActiveAdList.Remove(ad);
}

} // namespace Tovrik
