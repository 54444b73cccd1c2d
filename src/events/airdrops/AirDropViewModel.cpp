/*
 * Plays out a single air drop, from the plane's flight to the report that ends it. A click on the
 * plane leads straight to Claim or, for an ad kind, through the offer and the ad to ClaimForAd,
 * while a timeout or a prestige ends the drop as missed. Subscriptions of the present step sit in
 * stage, which is cleared between steps, whereas lifetime covers the work that goes on across
 * them. Outcomes reach the service through End, which also disposes of this object.
 */
#include "events/airdrops/AirDropViewModel.h"

#include "core/extensions/TaskExtensions.h"
#include "events/airdrops/AirDropService.h"
#include "events/airdrops/views/AirDropViews.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/economy/CreateResourceParticlesCommand.h"
#include "model/economy/IndustryModel.h"
#include "model/progression/ProgressionEvents.h"
#include "runtime/MessageBroker.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/ForegroundAnimationService.h"
#include "ui/navigation/AdDialogs.h"
#include "ui/theme/ResourceColorUtils.h"

namespace Tovrik {

using Result = AirDropEvent::EResult;

AirDropViewModel::AirDropViewModel(std::shared_ptr<INavigationService> navigation,
                                   std::shared_ptr<AudioController> audio,
                                   std::shared_ptr<ForegroundAnimationService> foreground,
                                   Lazy<ICommandHandler<CreateResourceParticlesCommand>> createParticles,
                                   std::shared_ptr<GameModel> gameModel,
                                   std::shared_ptr<BalanceModel> balance)
    : navigation(std::move(navigation)), audio(std::move(audio)), foreground(std::move(foreground)),
      createParticles(std::move(createParticles)), gameModel(std::move(gameModel)),
      balance(std::move(balance))
{}

void AirDropViewModel::Init(AirDropService& owner, std::shared_ptr<AirDropModel> dropKind)
{
    // Held without ownership: the service owns this view model and must outlive the drop.
    service = &owner;
    kind = std::move(dropKind);
    view = Template::Require(AirDropView::TEMPLATE_PATH).Instantiate<AirDropView>();
    // Needs both the kind and the view, whose sounds are the fallbacks. It is chosen now because
    // the view has been disposed of by the time Claim plays it.
    claimSound = ChooseClaimSound();

    view->AirPlaneClicked.Subscribe([this](Handle<SceneObject> plane) { OnAirPlaneClicked(plane); })
        .AddTo(stage);
    // The reward was measured by a town that a rank-up sweeps away.
    view->TimedOut.Merge(MessageBroker::Default()->Receive<PrestigeEvent>().AsUnit())
        .Subscribe([this] {
            EndFlight();
            End(Result::Missed);
        })
        .AddTo(stage);
    view->ShowAirplane(gameModel->PhoneVibrate.Value(), kind->IsAd);
    // An empty name means that no window is open, and only then does the plane react to clicks.
    navigation->CurrentWindowName()
        .Select([](const std::string& window) { return window.empty(); })
        .BindToInteractable(view)
        .AddTo(stage);
}

void AirDropViewModel::Dispose()
{
    stage.Dispose();
    lifetime.Dispose();
}

std::string AirDropViewModel::ChooseClaimSound() const
{
    const std::string& id = kind->RewardModel.RewardId;
    if (id == balance->MiscBalance.SoftCurrencyId)
        return view->Snd_ScienceBubble;
    // The primary currency skips the search and gets the cheer, even if an industry has it as its
    // primary resource.
    if (id != balance->MiscBalance.PrimaryResourceId)
        for (const auto& industry : *gameModel->Industries)
            if (industry->PrimaryResource && industry->PrimaryResource->Id == id)
                return "industry." + industry->Id;
    return view->Snd_ComradeCheer;
}

void AirDropViewModel::EndFlight()
{
    // The subscriptions go before the view, so that a late timeout or prestige cannot end the same
    // drop a second time.
    stage.Clear();
    view->Dispose();
}

void AirDropViewModel::OnAirPlaneClicked(Handle<SceneObject> plane)
{
    MessageBroker::Default()->Publish(AirDropPlaneClicked{});
    EndFlight();
    // Counted on the click, so the next wait grows even if the ad offer is then refused.
    service->IncrementClaimedCount();
    if (kind->IsAd)
        return OfferAd();
    foreground->CreateAnimation(ForegroundAnimationService::ForegroundAnimType::ExplosionAnimation,
                                ResourceColorUtils::GetAnimatedColorForResourceId(kind->RewardModel.RewardId),
                                plane->Position(), {0.5f, 0.5f});
    audio->PlaySfxOneShot("airdrop.burst");
    Claim(plane);
}

void AirDropViewModel::OfferAd()
{
    offer = navigation->CreateModal<AirDropAdWatchView>().OrNone();
    // Without a modal nothing would ever end the drop, and the service would start no other while
    // this one is in progress.
    if (!offer)
        return End(Result::Cancelled);
    ListenToOffer();
    const RewardModel& reward = kind->RewardModel;
    offer->Show(Resources::Get(reward.RewardId)->Plural, reward.RewardId, reward.Value);
}

void AirDropViewModel::ListenToOffer()
{
    offer->AdWatchStarted.Subscribe([this] { OnAdWatchStarted(); }).AddTo(stage);
    offer->AdWatchRefused.Subscribe([this] { End(Result::Cancelled); }).AddTo(stage);
}

void AirDropViewModel::OnAdWatchStarted()
{
    // The offer's events go unheard while the ad runs, so closing the offer afterwards does not
    // also report the drop as cancelled.
    stage.Clear();
    FireAndForget(WatchAd(), lifetime, QelLogger::GetLogger<AirDropViewModel>());
}

Task<> AirDropViewModel::WatchAd()
{
    // A named local lives in the coroutine's frame, so the function is still there while the
    // awaited call uses it.
    const std::function<Task<ShowResult>()> watch = [this] { return service->WatchAd(*kind); };
    const ShowResult result = co_await AdDialogs::WhileBusy(*navigation, watch);
    if (result == ShowResult::Finished) {
        CloseOffer();
        ClaimForAd();
    } else if (result == ShowResult::NoAdsAvailable) {
        CloseOffer();
        // The player gets the reward although no ad was to be had, and it still counts towards the
        // kind's limit through ClaimForAd.
        AdDialogs::GrantWithoutAd(*navigation, lifetime.Guard([this] { ClaimForAd(); }));
    } else if (result == ShowResult::Skipped || !offer || offer->IsClosing()) {
        // A failed ad ends up here too if the offer is gone or closing, since there is nothing
        // left to return to for another try.
        CloseOffer();
        End(Result::Skipped);
    } else {
        // The listeners were dropped when the ad started and are needed again while the offer
        // stays open. A retry goes through OnAdWatchStarted, which clears them once more, so they
        // do not pile up.
        ListenToOffer();
        offer->RestoreButtonInteraction();
        AdDialogs::AskToRetry(*navigation, lifetime.Guard([this] { OnAdWatchStarted(); }),
                              lifetime.Guard([this] { CloseOffer(); }));
    }
}

void AirDropViewModel::CloseOffer()
{
    if (offer)
        offer->CloseModal();
}

void AirDropViewModel::ClaimForAd()
{
    service->IncrementAdsWatchedCount(kind->Id);
    // The flight is over by now, so the particles get an empty handle as their origin.
    Claim({});
}

void AirDropViewModel::Claim(Handle<SceneObject> from)
{
    audio->PlaySfxOneShot(claimSound);
    service->GrantReward(*kind);
    // The effect comes after the payment and runs guarded, so that trouble with it neither costs
    // the player the reward nor keeps the drop from ending.
    Guarded([&] { createParticles->Handle({{kind->RewardModel}, {}, from}); });
    End(Result::Claimed);
}

void AirDropViewModel::End(Result result)
{
    // The service disposes of stage and lifetime during this call, so End has to be the last step
    // on each path.
    service->SetupNextAirDrop(*kind, result);
}

} // namespace Tovrik
