/*
 * Schedules the air drops, chooses and values their rewards, and keeps the counters that limit the
 * ads and stretch the waits. Once WireData has set the configuration, a timer drives OnTick, which
 * resets counters that are due and starts a drop through TriggerAirDrop. A view model then plays
 * the drop out and calls back here to count, show the ad, pay and finally end it with
 * SetupNextAirDrop. The dates and counters live in the game model's progress record, not in this
 * object.
 */
#include "events/airdrops/AirDropService.h"

#include "core/IDateTimeService.h"
#include "core/TimerService.h"
#include "engine/EngineRandom.h"
#include "events/airdrops/AirDropViewModel.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/economy/IndustryModel.h"
#include "model/progression/RankModel.h"
#include "model/rewards/RewardCommands.h"
#include "platform/ads/AdsUtilities.h"
#include "platform/ads/IAds.h"
#include "progression/IConditionService.h"
#include "runtime/MessageBroker.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Tovrik {

// The progress member is a reference into the game model, which the pointer held here keeps alive.
// Its initializer reads this->gameModel because the parameter of that name has already been moved
// from, and it relies on gameModel being declared before progress.
AirDropService::AirDropService(std::shared_ptr<TimerService> timers,
                               std::shared_ptr<IDateTimeService> dateTime,
                               std::shared_ptr<ICommandHandler<GrantRewardCommand>> grant,
                               std::shared_ptr<IAds> ads, std::shared_ptr<GameModel> gameModel,
                               std::shared_ptr<BalanceModel> balance,
                               std::shared_ptr<IConditionService> conditions,
                               Factory<AirDropViewModel> createViewModel)
    : timers(std::move(timers)), dateTime(std::move(dateTime)), grant(std::move(grant)), ads(std::move(ads)),
      gameModel(std::move(gameModel)), balance(std::move(balance)), conditions(std::move(conditions)),
      createViewModel(std::move(createViewModel)), progress(*this->gameModel->AirDropServiceProgressModel)
{}

// Call this before the other methods, which use config and kinds without a check for null.
void AirDropService::WireData(std::shared_ptr<AirDropServiceConfigModel> newConfig,
                              std::shared_ptr<AirDropModelCollection> newKinds)
{
    config = std::move(newConfig);
    kinds = std::move(newKinds);
    // The clock is read only here. Now() adds the timer's elapsed time to this date, so the
    // schedule advances with the timer from then on.
    serviceStartDate = dateTime->UtcNow();
    // Needs serviceStartDate, and has to run before the first tick compares the dates.
    AllowForAClockPutBack();

    // The time away is replayed later in this frame. The clock starts at the present and must not hear of
    // that, so even without a delay it waits for the next frame.
    const Observable<Unit> met = conditions->MonitorCondition(config->StartCondition);
    (config->StartupDelay >= 1 ? met.Delay(TimeSpan::FromSeconds(config->StartupDelay)) : met.DelayFrame(1))
        .SelectMany([this] { return timers->GetTimer(TimerService::Timer::Standard); })
        .Subscribe([this](TimeSpan elapsed) { OnTick(elapsed); })
        .AddTo(lifetime);
}

// The dates were reckoned on the clock of the last save. One put back since would hold the drops and the
// resets of their counters back by as much: for years, after a clock that ran ahead is put right.
void AirDropService::AllowForAClockPutBack()
{
    if (gameModel->SaveTime <= gameModel->LoadTime)
        return;
    // Saved at 15:00 and loaded at 12:00, the clock went back three hours. With the service
    // starting at 12:00, a drop due at 15:10 moves to 12:10. One due at 14:00 would land at 11:00
    // and is held at 12:00 instead, so it is due at once. Dates already past stay as they are.
    const TimeSpan putBack = gameModel->SaveTime - gameModel->LoadTime;
    for (DateTime* date :
         {&progress.NextAdResetDateUTC, &progress.NextClaimCountResetDateUTC, &progress.NextAirDropDateUTC})
        if (*date > serviceStartDate)
            *date = std::max(serviceStartDate, *date - putBack);
}

void AirDropService::Dispose()
{
    // The timer goes first, so that no tick can start another drop while the current one is torn
    // down.
    lifetime.Dispose();
    if (viewModel)
        viewModel->Dispose();
}

void AirDropService::OnTick(TimeSpan elapsed)
{
    serviceTimeElapsed += elapsed;
    const DateTime now = Now();
    // The next reset is reckoned from now and not from the date that was missed, so a long absence
    // leads to one reset and not to one for each interval gone by.
    if (now >= progress.NextAdResetDateUTC) {
        progress.AirDropIdToWatchedCount.clear();
        progress.NextAdResetDateUTC = now.AddSeconds(config->AdCountResetInterval);
    }
    if (now >= progress.NextClaimCountResetDateUTC) {
        progress.ClaimedCount = 0;
        progress.NextClaimCountResetDateUTC = now.AddSeconds(config->ClaimCountResetInterval);
    }
    // Comes after the resets, so that a drop is picked with fresh ad counters. During a drop the
    // date may stay in the past, and TriggerAirDrop turns the repeated calls away.
    if (now >= progress.NextAirDropDateUTC)
        TriggerAirDrop();
}

void AirDropService::TriggerAirDrop()
{
    if (isAirDropInProgress)
        return;
    const std::shared_ptr<AirDropModel> kind = GetAirDropModel();
    if (!kind)
        return ScheduleNext();
    // Set before Init, so that a drop ending within that call would leave the flag cleared and not
    // stuck at true.
    isAirDropInProgress = true;
    viewModel = createViewModel();
    viewModel->Init(*this, kind);
    MessageBroker::Default()->Publish(AirDropEvent{});
}

void AirDropService::SetupNextAirDrop(const AirDropModel& kind, AirDropEvent::EResult result)
{
    if (viewModel)
        viewModel->Dispose();
    // The wait runs from the end of the drop, not from its start, and uses the claim count as the
    // drop left it.
    ScheduleNext();
    isAirDropInProgress = false;

    using Event = AirDropEvent;
    // Other results, such as a missed, cancelled or skipped drop, are reported as failed. The ad
    // type below follows the kind, whether or not an ad was watched.
    const bool paid = result == Event::EResult::Claimed || result == Event::EResult::Doubled;
    MessageBroker::Default()->Publish(Event{paid ? Event::EStatus::Completed : Event::EStatus::Failed,
                                            kind.RewardModel.Value, kind.RewardModel.RewardId, result,
                                            kind.IsAd ? Event::EAdType::Collect : Event::EAdType::None});
}

void AirDropService::ScheduleNext()
{
    progress.NextAirDropDateUTC = Now().AddSeconds(CalcNextAirDropInterval());
}

int AirDropService::CalcNextAirDropInterval() const
{
    const float spread =
        EngineRandom::Range(1 - config->AirDropIntervalVariance, 1 + config->AirDropIntervalVariance);
    // With a base of 60 seconds, a multiplier of 2 and three claims, the wait is 8 * 60 = 480
    // seconds. A variance of 0.25 spreads that between 360 and 600. The power is taken in double
    // and saturated to int at the end, because it can outgrow an int.
    const double growth =
        std::pow(static_cast<double>(config->AirDropIntervalMultiplier), progress.ClaimedCount);
    return Saturate<int>(growth * config->AirDropBaseInterval * spread);
}

std::shared_ptr<AirDropModel> AirDropService::GetAirDropModel() const
{
    const std::shared_ptr<AirDropModel> kind = PickKind();
    if (!kind)
        return nullptr;
    // The kind is the collection's own object, and each pick overwrites its reward. The offer, the
    // payment and the final report read it from there, so they agree on the figures.
    kind->RewardModel = CreateReward(*kind);
    return kind->RewardModel.Reward == RewardType::None ? nullptr : kind;
}

std::shared_ptr<AirDropModel> AirDropService::PickKind() const
{
    std::vector<std::shared_ptr<AirDropModel>> eligible;
    float total = 0;
    for (const auto& kind : *kinds) {
        // With MaxAdsPerInterval at 3, an ad kind drops out after the third ad until the counters
        // are reset. A kind with no entry in the map is taken without a look at its limit.
        if (!kind->IsAd || !progress.AirDropIdToWatchedCount.contains(kind->Id) || AdsRemaining(*kind) > 0) {
            eligible.push_back(kind);
            total += kind->Weight;
        }
    }
    // Weights need not add up to 1. With weights 1 and 3 the roll lies between 0 and 4: 0.8 stops
    // at the first kind, 2.5 passes it and stops at the second. The second sum runs in the same
    // order as the first, so it ends on the same float and even a roll equal to total finds a
    // kind.
    const float roll = EngineRandom::Range(0.0f, total);
    float reached = 0;
    for (const auto& kind : eligible) {
        reached += kind->Weight;
        if (reached >= roll)
            return kind;
    }
    // Reached when no kind is eligible. TriggerAirDrop then only schedules the next attempt.
    return nullptr;
}

RewardModel AirDropService::CreateReward(const AirDropModel& kind) const
{
    const MiscBalance& misc = balance->MiscBalance;
    // The unit depends on the reward type: seconds of production for the core resource and the
    // primary currency, a plain quantity for the soft and hard currencies.
    const float amount = kind.RewardCalculation.Calculate(gameModel->Rank.Value()->Rank);
    switch (kind.AirDropRewardType) {
    case AirDropRewardType::CoreResource: return Production(PickCoreResource(), amount);
    case AirDropRewardType::PrimaryCurrency:
        return Production(Resources::Get(misc.PrimaryResourceId), amount);
    case AirDropRewardType::SoftCurrency: return {RewardType::Resources, misc.SoftCurrencyId, amount};
    case AirDropRewardType::HardCurrency: return {RewardType::Resources, ResourceConstants::GOLD_ID, amount};
    }
    // A type outside the cases keeps the reward that the kind already carries.
    return kind.RewardModel;
}

std::shared_ptr<ResourceModel> AirDropService::PickCoreResource() const
{
    std::vector<std::shared_ptr<ResourceModel>> open;
    for (const auto& industry : *gameModel->Industries)
        if (!industry->Generators.IsEmpty() &&
            HasFlag(industry->UnlockedState.Value(), UnlockState::Unlocked))
            open.push_back(industry->PrimaryResource);
    return open.empty() ? nullptr : open[EngineRandom::Range(0, static_cast<int>(open.size()))];
}

// What the resource's first generator is expected to yield in that time, critical hits included.
RewardModel AirDropService::Production(const std::shared_ptr<ResourceModel>& resource, float seconds) const
{
    for (const auto& generator : *gameModel->GeneratorCollection) {
        if (generator->Generate.Resource != resource)
            continue;
        const double yield = generator->YieldAmount().Value();
        const float cycles = seconds / generator->RealCompletionTime().Value();
        const CritBonusModel& crit = generator->CritBonus;
        // The extra from critical hits as a share of the normal yield. A ChancePercent of 0.1 and
        // a Multiplier of 5 give 0.4. With 10 per cycle and 600 seconds at 30 seconds a cycle,
        // that makes 80 extra on top of 200, so 280.
        const float critShare = crit.ChancePercent * static_cast<float>(crit.Multiplier - 1);
        return {RewardType::Resources, resource->Id, yield * critShare * cycles + yield * cycles};
    }
    return {};
}

int AirDropService::AdsRemaining(const AirDropModel& kind) const
{
    const auto watched = progress.AirDropIdToWatchedCount.find(kind.Id);
    return kind.MaxAdsPerInterval - (watched == progress.AirDropIdToWatchedCount.end() ? 0 : watched->second);
}

int AirDropService::CalculateAdsRemaining() const
{
    int remaining = 0;
    for (const auto& kind : *kinds)
        remaining += kind->IsAd ? AdsRemaining(*kind) : 0;
    return remaining;
}

void AirDropService::IncrementClaimedCount()
{
    ++progress.ClaimedCount;
}

void AirDropService::IncrementAdsWatchedCount(int kindId)
{
    // The index operator creates a missing entry at 0. The sum is an int, and saturating it holds
    // the count at 127, where a wrap to a negative number would seem to free more ads.
    std::int8_t& watched = progress.AirDropIdToWatchedCount[kindId];
    watched = Saturate<std::int8_t>(watched + 1);
}

void AirDropService::GrantReward(const AirDropModel& kind) const
{
    grant->Handle({kind.RewardModel});
}

Task<ShowResult> AirDropService::WatchAd(const AirDropModel& kind) const
{
    const auto data = std::make_shared<AdRequestData>();
    data->Reward = kind.RewardModel.RewardId;
    data->Context = AD_CONTEXT;
    data->Origin = AD_ORIGIN;
    // This ad is not yet in the figure, as the view model counts it only after the result is
    // known.
    data->MetaData = std::to_string(CalculateAdsRemaining());
    // An event game asks for the placement "LTEAdHocAds", the evergreen game for "AdHocAds".
    return ads->ShowRewardedAdAsync(
        {std::string(balance->IsEvergreen ? "" : "LTE") + AD_HOC_AD_PLACEMENT_ID, data});
}

} // namespace Tovrik
