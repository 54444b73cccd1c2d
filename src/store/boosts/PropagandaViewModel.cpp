/*
 * Turns the time left on the ad boost, the season pass and the state of the ads into the values
 * that the button and the modal show. `Init` has to come first, since it sets the model and the
 * boost that the other methods read. From then on `OnTimeRemaining` and `OnAdsRemoved` write the
 * display state, while `WatchAd` leads through the ad to `CountView`, which extends the boost and
 * counts the view.
 */
#include "store/boosts/PropagandaViewModel.h"

#include "core/extensions/Countdown.h"
#include "core/extensions/TaskExtensions.h"
#include "model/GameModel.h"
#include "model/Translate.h"
#include "model/economy/ExperimentModel.h"
#include "model/events/SupremePass.h"
#include "model/store/AdModel.h"
#include "platform/ads/AdsUtilities.h"
#include "platform/ads/IAds.h"
#include "runtime/Combine.h"
#include "ui/navigation/AdDialogs.h"
#include "ui/navigation/INavigationService.h"

namespace Tovrik {
namespace {

/// Closer to the cap than this, an ad is not worth the player's while.
constexpr double SMALLEST_TOP_UP_SECONDS = 3600;

} // namespace

PropagandaViewModel::PropagandaViewModel(std::shared_ptr<IAds> ads,
                                         std::shared_ptr<IGrantAndCelebrateRewardsHandler> grantAndCelebrate,
                                         std::shared_ptr<ICommandHandler<GrantRewardCommand>> grant,
                                         std::shared_ptr<ICommandHandler<RemoveRewardCommand>> remove,
                                         std::shared_ptr<GameModel> gameModel,
                                         std::shared_ptr<INavigationService> navigation)
    : ads(std::move(ads)), grantAndCelebrate(std::move(grantAndCelebrate)), grant(std::move(grant)),
      remove(std::move(remove)), gameModel(std::move(gameModel)), navigation(std::move(navigation))
{}

bool PropagandaViewModel::IsLte() const
{
    return gameModel->BalanceType != BalanceType::Evergreen;
}

std::string PropagandaViewModel::AdPlacement() const
{
    // Gives "StackableAds" in the evergreen game and "LTEStackableAds" under any other balance.
    return std::string(IsLte() ? "LTE" : "") + STACKABLE_AD_PLACEMENT_ID;
}

double PropagandaViewModel::Cap() const
{
    // In seconds: a boost of 14400 (four hours) with a `ViewLimit` of 6 can be stacked up to
    // 86400.
    return adExperiment->Lifetime * Model->ViewLimit;
}

void PropagandaViewModel::Init(std::shared_ptr<AdModel> model, std::string newContext)
{
    // Drops the subscriptions of an earlier `Init`, which would otherwise go on writing to the
    // same properties for the old placement.
    lifetime.Clear();
    Model = std::move(model);
    context = std::move(newContext);
    if (Model->ViewsToLimit.Value() == 0)
        Model->CurrentViews.Set(0);

    // Has to be set before the subscription below, because `OnTimeRemaining` works out the cap
    // from it.
    adExperiment = gameModel->ExperimentCollection->Get(Model->Rewards.at(0).RewardId);
    adExperiment->TimeRemaining.Subscribe([this](double seconds) { OnTimeRemaining(seconds); })
        .AddTo(lifetime);
    CombineLatest([this](bool loaded, int views) { return loaded && views < Model->ViewLimit; },
                  ads->IsRewardedAdReady(AdPlacement()), Model->CurrentViews)
        .BindTo(IsReady)
        .AddTo(lifetime);
    navigation->CurrentModalName()
        .Where([](const std::string& name) { return name == PROPAGANDA_MODAL_NAME; })
        .Subscribe([this] { ShowBubble.Set(false); })
        .AddTo(lifetime);
    // Subscribed after the time left, so that the state of the pass is written over that of the
    // countdown.
    gameModel->SupremePassModel->PropagandaAdsRemoved
        .Subscribe([this](bool removed) { OnAdsRemoved(removed); })
        .AddTo(lifetime);
}

void PropagandaViewModel::OnTimeRemaining(double seconds)
{
    // With a boost of 14400 seconds and a cap of 86400, a whole one fits below 72000. From there
    // up to 82800 an ad still fills the boost to the cap, and from 82800 on it is maxed and
    // watching is off. `running` matters when the cap is an hour or less: without it, a boost that
    // has run out would count as maxed.
    const bool running = seconds > 0;
    const bool hasRoomForWhole = seconds < Cap() - adExperiment->Lifetime;
    const bool maxed = running && !hasRoomForWhole && seconds >= Cap() - SMALLEST_TOP_UP_SECONDS;
    ShowBubble.Set(!running);
    IsActive.Set(running);
    TimerDisplayText.Set(ToCountdown(seconds));
    RewardProgress.Set(running ? static_cast<float>(seconds / Cap()) : 0);
    IsMaxed.Set(maxed);
    CanWatchAd.Set(!maxed);
    ActionToken.Set(Translate(!running          ? "propagandaitem.btn_watchads.txt_watch"
                              : hasRoomForWhole ? "propaganda.add.hours"
                              : maxed           ? "propaganda.maxedtimer"
                                                : "propaganda.max.timer"));
}

void PropagandaViewModel::OnAdsRemoved(bool removed)
{
    const RewardModel permanentBoost(RewardType::Experiment, PERMANENT_AD_EXPERIMENT_ID, 1);
    SupremePassActive.Set(removed);
    if (!removed) {
        // Without the pass the permanent boost goes, and the display is worked out afresh from the
        // time left, since the pass had put fixed values in its place.
        remove->Handle({permanentBoost, {}});
        return OnTimeRemaining(adExperiment->TimeRemaining.Value());
    }
    // The pass replaces the ad boost, so that the two do not add up. The check on `Active` keeps
    // the permanent boost from being granted again when it already runs.
    remove->Handle({Model->Rewards.front(), {}});
    if (!gameModel->ExperimentCollection->Get(PERMANENT_AD_EXPERIMENT_ID)->Active.Value())
        grant->Handle({permanentBoost});
    // These come after the removal, because a change of the time left would run `OnTimeRemaining`
    // and overwrite them.
    RewardProgress.Set(1);
    CanWatchAd.Set(false);
    IsActive.Set(true);
    TimerDisplayText.Set(Translate("propaganda.pass.active.timer"));
}

void PropagandaViewModel::WatchAd(WatchCallback onComplete)
{
    FireAndForget(WatchAdAsync(std::move(onComplete)), lifetime, QelLogger::GetLogger<PropagandaViewModel>());
}

Task<> PropagandaViewModel::WatchAdAsync(WatchCallback onComplete)
{
    const auto data = std::make_shared<AdRequestData>();
    data->Optional = true;
    data->Reward = adExperiment->Id;
    data->Context = context;
    data->Origin = "Tovrik.PropagandaViewModel";
    // The number of views counted before this one: "0" for the first ad of a period.
    data->MetaData = std::to_string(Model->ViewsToLimit.Value());
    const AdRequest request{AdPlacement(), data};
    // Held in a local of the coroutine, so that it is still there while the ad is being awaited.
    const std::function<Task<ShowResult>()> watch = [this, request] {
        return ads->ShowRewardedAdAsync(request);
    };

    const ShowResult result = co_await AdDialogs::WhileBusy(*navigation, watch);
    // With no ad available, the view is counted from the dialog's callback, which is tied to
    // `lifetime`. Any other result grants nothing and reports failure.
    if (result == ShowResult::Finished)
        CountView(onComplete);
    else if (result == ShowResult::NoAdsAvailable)
        AdDialogs::GrantWithoutAd(*navigation, lifetime.Guard([this, onComplete] { CountView(onComplete); }));
    else if (onComplete)
        onComplete(false, {});
}

void PropagandaViewModel::CountView(const WatchCallback& onComplete)
{
    const RewardModel& boost = Model->Rewards.front();
    // With a cap of 86400 and a boost of 14400, 70000 seconds left leave room for a whole boost,
    // which is granted. At 80000 it would come to 94400, so the time is set to the cap instead,
    // with no grant and no celebration.
    if (adExperiment->TimeRemaining.Value() + adExperiment->Lifetime > Cap()) {
        adExperiment->TimeRemaining.Set(Cap());
    } else {
        GrantAndCelebrateRewardsCommand command;
        command.Rewards = {{boost}};
        command.CelebrationWhiteList = {RewardType::Gacha};
        grantAndCelebrate->Handle(command);
    }
    if (onComplete)
        onComplete(true, {boost});
    // `ViewsToLimit` stops at the limit, while `CurrentViews` goes on counting. The latter feeds
    // `IsReady`, and its step from 0 to 1 starts the period of a placement wired to
    // `AdResetService`.
    Model->ViewsToLimit.Set(std::min(Model->ViewsToLimit.Value() + 1, Model->ViewLimit));
    Model->CurrentViews.Set(Model->CurrentViews.Value() + 1);
}

} // namespace Tovrik
