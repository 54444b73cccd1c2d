#pragma once

#include "core/ICommandHandler.h"
#include "engine/Handle.h"
#include "model/events/LiveEvents.h"
#include "runtime/Container.h"
#include "runtime/Task.h"

namespace Tovrik {

class AirDropAdWatchView;
class AirDropService;
class AirDropView;
class AudioController;
class BalanceModel;
class ForegroundAnimationService;
class GameModel;
class INavigationService;
class SceneObject;
struct AirDropModel;
struct CreateResourceParticlesCommand;

/// One drop, from take-off until it is claimed, missed or turned down. Every way of ending reports to the
/// service exactly once.
class AirDropViewModel {
public:
    AirDropViewModel(std::shared_ptr<INavigationService> navigation, std::shared_ptr<AudioController> audio,
                     std::shared_ptr<ForegroundAnimationService> foreground,
                     Lazy<ICommandHandler<CreateResourceParticlesCommand>> createParticles,
                     std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balance);

    /// Starts the flight. The service must outlive this object.
    void Init(AirDropService& owner, std::shared_ptr<AirDropModel> dropKind);
    void Dispose();

private:
    std::string ChooseClaimSound() const;
    void EndFlight();
    void OnAirPlaneClicked(Handle<SceneObject> plane);
    void OfferAd();
    void ListenToOffer();
    void OnAdWatchStarted();
    Task<> WatchAd();
    void CloseOffer();
    void ClaimForAd();
    void Claim(Handle<SceneObject> from);
    void End(AirDropEvent::EResult result);

    std::shared_ptr<INavigationService> navigation;
    std::shared_ptr<AudioController> audio;
    std::shared_ptr<ForegroundAnimationService> foreground;
    Lazy<ICommandHandler<CreateResourceParticlesCommand>> createParticles;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balance;

    AirDropService* service = nullptr;
    std::shared_ptr<AirDropModel> kind;
    std::string claimSound;
    Handle<AirDropView> view;
    Handle<AirDropAdWatchView> offer;
    /// What listens to the plane, or later to the offer.
    Lifetime stage;
    Lifetime lifetime;
};

} // namespace Tovrik
