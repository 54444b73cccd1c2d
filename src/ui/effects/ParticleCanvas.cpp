/*
 * Sends a burst of icons from one place to another and reports the first arrival and the end. The
 * setters store what the burst needs; Animate waits a frame, then Burst reads the places and has
 * Spawn build one tween sequence for each icon. The sequences belong to flights and the icons are
 * listed in particles, so that KillAll can stop and remove them at any moment. The icon with id 0
 * raises particlesAtDestination, and the one with the highest id raises particlesComplete.
 */
#include "ui/effects/ParticleCanvas.h"

#include "core/NumberFormat.h"
#include "core/logging/QelLogger.h"
#include "engine/EngineRandom.h"
#include "engine/ObjectTweens.h"
#include "engine/widgets/Image.h"
#include "runtime/Scheduler.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/ParticleCanvasTarget.h"
#include "ui/navigation/INavigationService.h"

#include <array>

namespace Tovrik {
namespace {

/// The icons take these in turn. The diagonals are longer, so a burst is square.
constexpr std::array<Vector2, 8> BURST_DIRECTIONS{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

// All times are in seconds. An icon lands 0.1 + 0.25 + 0.5 = 0.85 after its own delay; APPEAR_TIME
// and FADE_FROM count from that same delay and run alongside.
constexpr float BURST_TIME = 0.1f;
constexpr float HANG_TIME = 0.25f;
constexpr float FLIGHT_TIME = 0.5f;
constexpr float APPEAR_TIME = 0.25f;
constexpr float FADE_FROM = 0.5f;
constexpr float ANIMATION_VOLUME = 0.65f;

QelLogger& Logger()
{
    return QelLogger::GetLogger<ParticleCanvas>();
}

} // namespace

Handle<ParticleCanvas> ParticleCanvas::CreateInstance()
{
    return Template::Require(TEMPLATE_PATH).Instantiate<ParticleCanvas>();
}

void ParticleCanvas::OnCreated()
{
    // Only a default: SetParticleAudioClip replaces it later, also with null.
    if (!particleClipId->empty())
        particleSound = audioController->GetClip(particleClipId);
    // Whatever is shown now, such as the modal that paid the reward, stays below.
    navigation->CurrentModalName()
        .Changes()
        .Subscribe([this](const std::string&) { Object().SetSortingOrder(coveredSortingOrder); })
        .AddTo(Lifetime());
}

ParticleCanvas& ParticleCanvas::Init(std::shared_ptr<Sprite> sprite)
{
    icon = std::move(sprite);
    // This listener is what removes the canvas after a full burst, so Init belongs in every chain.
    return AddAllParticlesCompleteListener([this] { Object().Destroy(); });
}

ParticleCanvas& ParticleCanvas::SetStartTarget(const Handle<SceneObject>& start)
{
    if (start) {
        startTarget = start;
        // Kept in case it is gone by the next frame, as a claimed card may be.
        startPoint = start->WorldRect().Center();
    }
    return *this;
}

ParticleCanvas& ParticleCanvas::SetEndTarget(const std::string& id)
{
    // Tested before the lookup, so that a second choice logs one error and no warning about an id
    // that is not found.
    if (RefuseSecondEndTarget())
        return *this;
    if (const Handle<ParticleCanvasTarget> target = ParticleCanvasTarget::TryGetTarget(id))
        return SetEndTarget(target);
    Logger().Warning("Unable to find target [{0}]", id);
    return *this;
}

ParticleCanvas& ParticleCanvas::SetEndTarget(const Handle<ParticleCanvasTarget>& target)
{
    if (RefuseSecondEndTarget() || !target)
        return *this;
    endTarget = target->Object();
    // The text and amount are read on arrival, so SetRewardAmount may come later in the chain than
    // this call. The target is tested again, as it may have gone during the flight.
    return AddFirstParticleAtDestinationListener([this, target] {
        if (target)
            target->Animate(particleText, rewardAmount);
    });
}

ParticleCanvas& ParticleCanvas::SetEndTarget(const Handle<SceneObject>& place)
{
    endTarget = place;
    return *this;
}

bool ParticleCanvas::RefuseSecondEndTarget() const
{
    if (endTarget)
        Logger().Error("You cannot change the end target once set.  Create a new instance instead.");
    return static_cast<bool>(endTarget);
}

ParticleCanvas& ParticleCanvas::SetRewardAmount(double amount)
{
    particleText = "+" + NumberFormat::Convert(amount);
    rewardAmount = amount;
    return *this;
}

ParticleCanvas& ParticleCanvas::SetParticleCount(int count)
{
    ParticleCount = count;
    return *this;
}

ParticleCanvas& ParticleCanvas::SetParticleAudioClip(std::shared_ptr<const AudioClip> clip)
{
    particleSound = std::move(clip);
    return *this;
}

ParticleCanvas& ParticleCanvas::SetAnimationAudioClip(std::shared_ptr<const AudioClip> clip)
{
    animationSound = std::move(clip);
    return *this;
}

ParticleCanvas& ParticleCanvas::AddFirstParticleAtDestinationListener(std::function<void()> listener)
{
    particlesAtDestination.Subscribe(std::move(listener)).AddTo(Lifetime());
    return *this;
}

ParticleCanvas& ParticleCanvas::AddAllParticlesCompleteListener(std::function<void()> listener)
{
    particlesComplete.Subscribe(std::move(listener)).AddTo(Lifetime());
    return *this;
}

void ParticleCanvas::Animate()
{
    // Held by flights, so KillAll also cancels a burst that has not begun.
    Scheduler::AfterFrames(1, [this] { Burst(); }).AddTo(flights);
}

void ParticleCanvas::KillAll()
{
    // The tweens go first, so that none moves an icon that is being destroyed and no completion
    // runs for it. The list is emptied before the loop for the same reason: nothing can change it
    // while it is walked.
    flights.Clear();
    for (const Handle<SceneObject>& particle : std::exchange(particles, {}))
        if (particle)
            particle->Destroy();
}

void ParticleCanvas::PlayParticleAudio()
{
    if (particleSound)
        audioController->Aud_Sfx.PlayOneShot(particleSound);
}

void ParticleCanvas::PlayAnimationAudio()
{
    if (animationSound)
        audioController->Aud_Sfx.PlayOneShot(animationSound, ANIMATION_VOLUME);
}

void ParticleCanvas::Burst()
{
    // Without icons there is no last one to raise particlesComplete, so the canvas has to remove
    // itself here.
    if (!endTarget || ParticleCount <= 0)
        return Object().Destroy();
    if (startTarget)
        startPoint = startTarget->WorldRect().Center();
    PlayAnimationAudio();
    // Read once for the whole burst: the icons do not follow a counter that moves while they fly.
    const Vector2 destination = endTarget->WorldRect().Center();
    for (int id = 0; id < ParticleCount; ++id)
        Spawn(id, destination);
}

void ParticleCanvas::Spawn(int id, Vector2 destination)
{
    const Handle<SceneObject> particle = particleTemplate->Instantiate(Object());
    particles.push_back(particle);
    particle->Require<Image>()->SetSprite(icon);
    particle->SetGroupAlpha(0);
    particle->SetScale(0.4f);
    particle->SetPosition(startPoint);

    const Vector2 direction = BURST_DIRECTIONS[static_cast<std::size_t>(id) % BURST_DIRECTIONS.size()];
    // With a factor of 30, icon 0 springs out by (-30, -30) and icon 1 by (0, -30). Icon 8 takes
    // the first direction again.
    const Vector2 burstPoint = startPoint + direction * static_cast<float>(EngineRandom::Range(20, 50));
    // With 10 icons over 1 second, icon 3 leaves at 0.3 plus a random part of up to 0.1.
    const float delay = EngineRandom::Range(0.0f, 0.1f) +
                        EmitDuration / static_cast<float>(*ParticleCount) * static_cast<float>(id);
    // Even at 0.3 the two half turns end 0.25 + 0.6 = 0.85 after the delay, so the spin never
    // outlasts the flight.
    const float halfTurn = EngineRandom::Range(0.2f, 0.3f);
    const float spin = id % 2 == 1 ? 1 : -1;
    const float spinsFrom = delay + APPEAR_TIME;

    Sequence flight(flights);
    flight.AppendInterval(delay)
        .Append(TweenPosition(particle, burstPoint, BURST_TIME))
        .AppendInterval(HANG_TIME)
        .Append(TweenPosition(particle, destination, FLIGHT_TIME).SetEase(Ease::InOutQuad));
    // Appended straight after the flight, so it comes at the landing and does not wait for the
    // rest of the burst.
    if (id == 0)
        flight.AppendCallback([this] { particlesAtDestination.OnNext(); });

    // It fades late, so that it can still be seen as it lands.
    const float fadeTime = BURST_TIME + HANG_TIME + FLIGHT_TIME - FADE_FROM;
    // The fade fills what is left of the flight, 0.85 - 0.5 = 0.35 seconds, and so ends at the
    // landing.
    flight.Insert(delay, TweenFade(particle, 1, APPEAR_TIME))
        .Insert(delay, TweenScale(particle, 0.75f, APPEAR_TIME).SetEase(Ease::Linear))
        .Insert(spinsFrom, TweenRotation(particle, 179 * spin, halfTurn).SetEase(Ease::Linear))
        .Insert(spinsFrom + halfTurn, TweenRotation(particle, 359 * spin, halfTurn).SetEase(Ease::Linear))
        .InsertCallback(spinsFrom + halfTurn, [this] { PlayParticleAudio(); })
        .Insert(delay + FADE_FROM, TweenFade(particle, 0, fadeTime).SetEase(Ease::InQuint))
        .OnComplete([this, particle, last = id == ParticleCount - 1] {
            // The icon leaves the list and is destroyed before the end is announced, because a
            // listener may destroy the canvas, and KillAll then walks that list.
            std::erase(particles, particle);
            particle->Destroy();
            if (last)
                particlesComplete.OnNext();
        });
}

} // namespace Tovrik
