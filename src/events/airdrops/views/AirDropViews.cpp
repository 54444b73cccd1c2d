/*
 * Plays an airdrop's flight across the main screen and shows the modal that offers its reward for
 * an ad. One tween sequence carries the flight from fade-in to timeout, and is paused while the
 * navigation is off its root. The views only raise clicks, timeouts and refusals through their
 * subjects and leave the outcome to whoever subscribes. Two small components move the plane and
 * its crate by the same clock-driven sine.
 */
#include "events/airdrops/views/AirDropViews.h"

#include "core/NumberFormat.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/ObjectTweens.h"
#include "model/BalanceModel.h"
#include "model/Translate.h"
#include "ui/theme/IconService.h"
#include "ui/theme/ResourceColorUtils.h"
#include "ui/theme/RichTextTheme.h"

#include <cmath>

namespace Tovrik {
namespace {

constexpr float FADE_SECONDS = 0.5f;

/// From -1 to 1 and back, by the application's clock.
float Sway(float radiansPerSecond)
{
    return static_cast<float>(std::sin(Clock::Seconds() * radiansPerSecond));
}

} // namespace

void AirDropView::MoveIntoStrip()
{
    const Handle<SceneObject> strip = Scenes::FindByTag(AIR_DROP_CONTAINER_TAG);
    if (!strip)
        return;
    const bool evergreen = balanceModel->IsEvergreen;
    Object().SetParent(strip);
    strip->SetHeight(evergreen ? EVERGREEN_PARENT_HEIGHT : LTE_PARENT_HEIGHT);
    strip->SetAnchoredPosition(
        {strip->AnchoredPosition().X, evergreen ? EVERGREEN_PARENT_POS_Y : LTE_PARENT_POS_Y});
}

void AirDropView::ShowAirplane(bool vibrate, bool isAd)
{
    MoveIntoStrip();
    plane = airDropThemedTemplate->GetTemplate().Instantiate(trn_AirDropParent);
    if (const Handle<SceneObject> sign = plane->Find("img_AdCrate"))
        sign->SetActive(isAd);
    plane->GetInChildren<Button>()
        ->Clicked()
        .Subscribe([this] { AirPlaneClicked.OnNext(plane); })
        .AddTo(Lifetime());

    Object().SetGroupAlpha(0);
    const auto moveTo = [this](double x) {
        plane->SetAnchoredPosition({static_cast<float>(std::round(x)), plane->AnchoredPosition().Y});
    };
    // The steps add up to TIMEOUT_SECONDS: 0.5 fading in, 11 - 2 * 0.5 = 10 crossing and 0.5
    // waiting make 11. Time spent paused does not count.
    dropSequence = Sequence(Lifetime())
                       .Append(TweenFade(Object(), 1, FADE_SECONDS))
                       .Append(Tweens::Number(Lifetime(), plane->AnchoredPosition().X, PLANE_TARGET,
                                              TIMEOUT_SECONDS - 2 * FADE_SECONDS, moveTo)
                                   .SetEase(Ease::Linear))
                       .AppendInterval(FADE_SECONDS)
                       .AppendCallback([this] { TimedOut.OnNext(); });
    navService->IsOnRoot()
        .Subscribe([this](bool onRoot) {
            // Once Dispose has killed the sequence, a navigation change must not show the plane
            // again while the view fades out.
            if (!dropSequence.IsActive())
                return;
            plane->SetActive(onRoot);
            onRoot ? dropSequence.Play() : dropSequence.Pause();
        })
        .AddTo(Lifetime());
    if (vibrate)
        Device::Vibrate();
}

void AirDropView::Dispose()
{
    // Killed first, so that TimedOut cannot fire during the fade. The object then lives just as
    // long as the fade needs.
    dropSequence.Kill();
    plane->SetActive(false);
    TweenFade(Object(), 0, FADE_SECONDS);
    Object().Destroy(FADE_SECONDS);
}

void AirDropAdWatchView::Show(const std::string& resourceName, const std::string& resourceId, double amount)
{
    CloseOnClick(btn_Close);
    btn_WatchAd->Clicked()
        .Subscribe([this] {
            // Both buttons go dead before the signal, so a second click can neither start another
            // ad nor close the offer until RestoreButtonInteraction.
            SetButtonsInteractable(false);
            AdWatchStarted.OnNext();
        })
        .AddTo(Lifetime());

    txt_Description->SetText(Translate(COLLECT_DESCRIPTION_LOC));
    txt_RewardNumber->SetText(NumberFormat::Convert(amount, 999'999));
    RichTextThemeExtensions::SetColorsFromTheme(
        *txt_RewardNumber, ResourceColorUtils::GetThemedTextColorForResourceId(resourceId, true));
    txt_RewardName->SetText(resourceName);
    img_RewardIcon->SetSprite(iconService->GetIcon(resourceId));
    txt_Claim->SetText(Translate(WATCH_AD_TOKEN));
    go_Reward->SetGroupAlpha(0);
    TweenFade(go_Reward, 1, FADE_SECONDS).SetEase(Ease::Linear);
}

void AirDropAdWatchView::SetButtonsInteractable(bool interactable)
{
    btn_Close->SetInteractable(interactable);
    btn_WatchAd->SetInteractable(interactable);
}

void AirDropAdWatchView::CloseModal()
{
    // Refusal is raised on every call, so a listener that closes the modal for another reason has
    // to stop listening first.
    ModalBase::CloseModal();
    AdWatchRefused.OnNext();
}

void AirDropPlaneView::Update()
{
    // Worked out from the scale kept at Start, so the changes do not pile up: scale 1 with offset
    // 0.1 stays between 0.9 and 1.1.
    const float swell = Sway(planeScaleSpeed) * planeScaleOffset;
    Object().SetScale(planeScale + Vector2{swell, swell});
}

void AirDropCrateAnimation::Update()
{
    crate->SetRotation(Sway(crateRotationSpeed) * crateRotationOffset);
}

} // namespace Tovrik
