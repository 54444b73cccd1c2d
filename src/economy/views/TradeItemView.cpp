#include "economy/views/TradeItemView.h"

#include "core/NumberFormat.h"
#include "economy/TradeViewModels.h"
#include "engine/widgets/GraphicTweens.h"
#include "guidance/TutorialTarget.h"
#include "model/economy/ResourceModel.h"
#include "runtime/Combine.h"
#include "runtime/Scheduler.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/ParticleCanvas.h"
#include "ui/effects/ParticleCanvasTarget.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"
#include "ui/widgets/QelButton.h"

namespace Tovrik {
namespace {

constexpr const char* TUTORIAL_ID_FORMAT = "{0} Trade Button";
constexpr const char* PROGRESS_TOKEN = "tradeitem.progress";
constexpr const char* COMRADES_PER_SEC_TOKEN = "tradeitem.comradereward2";

/// Prices are shortened above this.
constexpr int AMOUNT_LIMIT = 9999;

std::string AmountText(double amount)
{
    return amount > 0 ? CurrencyString(amount, false, AMOUNT_LIMIT, true, true) : "0";
}

/// An amount of the bar towards the next level, each in the form it has on its own. Cut and not rounded, so
/// that what is on hand never reads as the price before it is (12,999 of 13,000 reads "12.99 K / 13 K").
std::string BarAmountText(double amount)
{
    return amount > 0 ? CurrencyString(amount, false, AMOUNT_LIMIT) : "0";
}

std::string RewardText(double reward)
{
    // A researcher's multiplier leaves fractions, which matter while the reward is small.
    return TranslateFormat(COMRADES_PER_SEC_TOKEN, reward < 100 && reward != std::floor(reward)
                                                       ? NumberFormat::Grouped(reward, 1)
                                                       : CurrencyString(reward));
}

} // namespace

void TradeItemView::OnCreated()
{
    img_GlowEffect->SetAlpha(0);
    ButtonRxExtensions::MouseDownRepeated(btn_Buy, BUY_REPEAT_INTERVAL, TIME_DELAY_BEFORE_REPEAT_PURCHASING)
        .Where([this] { return ViewModel->CanAfford.Value() && !ViewModel->AtMaxLevel.Value(); })
        .Subscribe([this] { OnBuyClicked(); })
        .AddTo(Lifetime());

    BindTexts();
    WhenAny(ViewModel->CanAfford, ViewModel->AtMaxLevel)
        .Subscribe([this] { ShowLayout(ViewModel->CanAfford.Value(), ViewModel->AtMaxLevel.Value()); })
        .AddTo(Lifetime());
    ViewModel->ResourceModelUpdated
        .Subscribe([this](const std::shared_ptr<ResourceModel>& resource) { ShowResource(resource); })
        .AddTo(Lifetime());
    ViewModel->NormalizedResourceProgress
        .Subscribe([this](float progress) { img_Progress->SetFillAmount(progress); })
        .AddTo(Lifetime());
    ViewModel->AvailableLevels.Subscribe([this](int levels) { comp_BadgeView->UpdateView(levels); })
        .AddTo(Lifetime());
    ViewModel->PrimaryResourceSprite.BindTo(img_PrimaryResourceIcon).AddTo(Lifetime());
    ViewModel->PrimaryResourceSprite.BindTo(img_PrimaryResourceIconClaimable).AddTo(Lifetime());
}

void TradeItemView::OnDestroy()
{
    for (const Handle<ParticleCanvas>& canvas : particleCanvases)
        if (canvas)
            canvas->Object().Destroy();
}

void TradeItemView::BindTexts()
{
    ViewModel->TotalCost.Select(AmountText).BindTo(txt_ResourceCost).AddTo(Lifetime());
    ViewModel->CurrentReward.Select(RewardText).BindTo(txt_ComradeReward).AddTo(Lifetime());
    ViewModel->CurrentReward.Select(RewardText).BindTo(txt_ComradeRewardClaimable).AddTo(Lifetime());
    CombineLatest(
        [](float progress, double price) {
            return TranslateFormat(PROGRESS_TOKEN, BarAmountText(progress * price), BarAmountText(price));
        },
        ViewModel->NormalizedResourceProgress, ViewModel->CurrentLevelPlusOneCost)
        .BindTo(txt_ProgressDesc)
        .AddTo(Lifetime());
}

void TradeItemView::ShowLayout(bool canAfford, bool atMaxLevel)
{
    const bool purchasable = canAfford && !atMaxLevel;
    const bool savingUp = !canAfford && !atMaxLevel;
    go_Purchasable->SetActive(purchasable);
    go_PayoutLayout->SetActive(savingUp);
    go_Progress->SetActive(savingUp);
    go_Max->SetActive(atMaxLevel);
    btn_Buy->SetInteractable(purchasable);
    if (atMaxLevel)
        img_GlowEffect->SetActive(false);
}

void TradeItemView::ShowResource(const std::shared_ptr<ResourceModel>& resource)
{
    img_ResourceIcon->SetSprite(iconService->GetIcon(resource));
    img_ResourceIconPurchase->SetSprite(iconService->GetIcon(resource));
    txt_ResourceName->SetText(resource->Plural);
    TutorialTarget::Assign(btn_Buy->Object(), Format(TUTORIAL_ID_FORMAT, resource->Id));
}

void TradeItemView::OnBuyClicked()
{
    // After the trade this is the reward of the next one.
    const double reward = ViewModel->CurrentReward.Value();
    ViewModel->PerformTrade();
    FlyCrew(reward);
    if (!burstTimeout.IsActive())
        BeginBurst();
    burstTimeout = Scheduler::After(TimeSpan::FromSeconds(POINTER_DOWN_TIMEOUT),
                                    Lifetime().Guard([this] { EndBurst(); }));
}

void TradeItemView::FlyCrew(double reward)
{
    std::erase(particleCanvases, Handle<ParticleCanvas>());
    particleCanvases.emplace_back(ParticleCanvas::CreateInstance())
        ->Init(ViewModel->PrimaryResourceSprite.Value())
        .SetStartTarget(btn_Buy->Object())
        .SetEndTarget(ParticleTarget)
        .SetParticleCount(static_cast<int>(std::clamp<double>(reward, 0, MAX_PARTICLE_COUNT)))
        .SetRewardAmount(reward)
        .Animate();
}

void TradeItemView::BeginBurst()
{
    audioController->PlaySfxOneShot(*snd_ButtonClick);
    if (ViewModel->AtMaxLevel.Value())
        return;
    glowFade.Kill();
    img_GlowEffect->SetActive(true);
    img_GlowEffect->Play();
    glowFade = TweenAlpha(img_GlowEffect, 1, GLOW_FADE_TIME);
}

void TradeItemView::EndBurst()
{
    burstTimeout.Dispose();
    glowFade.Kill();
    glowFade =
        TweenAlpha(img_GlowEffect, 0, GLOW_FADE_TIME).OnComplete([glow = Handle<Image>(img_GlowEffect)] {
            glow->SetActive(false);
        });
    audioController->PlaySfxOneShot(*snd_ComradeCheer);
    audioController->PlaySfxOneShot(*snd_ButtonClickComplete);
}

} // namespace Tovrik
