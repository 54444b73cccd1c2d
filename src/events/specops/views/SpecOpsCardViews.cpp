/*
 * Puts the values of the view models on the cards of operations and free slots. An operation's
 * card can be reused: WireData binds its widgets once, then loads each new operation into the same
 * view model and shares that with the components on the card. The event component works apart from
 * this, taking its timer and colours from services when it starts.
 */
#include "events/specops/views/SpecOpsCardViews.h"

#include "engine/ObjectTweens.h"
#include "events/LteHistoryAssets.h"
#include "events/LteStateService.h"
#include "events/LteTexts.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "platform/assets/IAssetBundleService.h"
#include "rewards/researchers/views/Paint.h"
#include "ui/theme/IconService.h"

namespace Tovrik {

void ActiveSpecOpsView::WireData(const SpecOpsModelPtr& operation)
{
    // The bindings follow the view model, which stays the same for every operation. Binding again
    // would make one click claim twice.
    if (!std::exchange(bound, true))
        BindOnce();
    viewModel->Init(operation);
    // Set directly as well as by subscription, because a claim leaves the button disabled. If the
    // next operation is also complete, the value stays true and need not send a change.
    ShowClaimReady(viewModel->ConditionComplete.Value());
    for (const auto& component : Object().GetAllInChildren<ActiveSpecOpsComponent>())
        component->Wire(viewModel.Shared());
    txt_Name->SetText(viewModel->SpecOpName);
    ShowRewards();

    // The mark is shown before IsNew is cleared, so the mark and the intro come once for each
    // operation.
    go_New->SetActive(operation->IsNew);
    if (std::exchange(operation->IsNew, false))
        PlayIntro();
}

void ActiveSpecOpsView::BindOnce()
{
    viewModel->ConditionDescription.BindTo(txt_Condition).AddTo(Lifetime());
    viewModel->ConditionProgressText.BindTo(txt_Progress).AddTo(Lifetime());
    viewModel->ConditionProgressValue.Subscribe([this](float share) { img_Progress->SetFillAmount(share); })
        .AddTo(Lifetime());
    viewModel->ConditionComplete.Subscribe([this](bool ready) { ShowClaimReady(ready); }).AddTo(Lifetime());
    btn_Claim->Clicked()
        .Subscribe([this] {
            // Disabled before the claim starts, so that a second click cannot claim again.
            // ShowClaimReady enables it for the next operation.
            btn_Claim->SetInteractable(false);
            viewModel->Claim();
        })
        .AddTo(Lifetime());
}

void ActiveSpecOpsView::ShowClaimReady(bool ready)
{
    go_Progress->SetActive(!ready);
    btn_Claim->SetActive(ready);
    btn_Claim->SetInteractable(ready);
}

// A reward with a tri-colour uses the tintable image and any other the plain one; the unused image
// is hidden.
void ActiveSpecOpsView::ShowRewards()
{
    const bool tinted = viewModel->RewardTriColor != nullptr;
    img_Reward->SetActive(!tinted);
    img_TintableReward->SetActive(tinted);
    (tinted ? img_TintableReward : img_Reward)->SetSprite(viewModel->RewardIcon);
    Paint(img_TintableReward, viewModel->RewardTriColor);
    txt_RewardValue->SetText(viewModel->RewardValue);
    Paint(txt_RewardValue, viewModel->RewardValueColor);
    txt_Points->SetText(viewModel->PointsValue);
    img_Points->SetSprite(viewModel->PointsIcon);
}

// The anchors start one full width to the right of the parent and glide back until the content
// fills it; zero offsets make the content match its anchors exactly. Tweens still running from an
// earlier intro are stopped first, as they would pull at the same anchors.
void ActiveSpecOpsView::PlayIntro()
{
    KillTweens(content);
    content->SetAnchors({1, 0}, {2, 1});
    content->SetOffsets({}, {});
    TweenAnchorMin(content, {0, 0}, ANIMATION_TIME_SEC);
    TweenAnchorMax(content, {1, 1}, ANIMATION_TIME_SEC);
}

void ActiveSpecOpsRefreshView::Wire(const std::shared_ptr<ActiveSpecOpsViewModel>& viewModel)
{
    // Wire runs again whenever the card gets another operation. Without the clearing, one click
    // would refresh once for each earlier call.
    bindings.Clear();
    WhenAny(btn_Refresh->Clicked(), btn_FreeRefresh->Clicked())
        .Subscribe([viewModel] { viewModel->Refresh(); })
        .AddTo(bindings);
    viewModel->IsFreeRefreshAvailable
        .Subscribe([this](bool isFree) {
            btn_FreeRefresh->SetActive(isFree);
            btn_Refresh->SetActive(!isFree);
        })
        .AddTo(bindings);
}

void ActiveSpecOpsLteProgressView::Start()
{
    const bool eventsOpen = gameModel->Flags.ValueOr(LteStateService::LTE_ENABLED_FLAG) == 1;
    bar_Progress->SetActive(eventsOpen);
    txt_Unlock->SetActive(!eventsOpen);
    txt_Unlock->SetText(TranslateFormat("specops.lteprogress.unlock", balance->MiscBalance.LteRankUnlock));

    // Switch moves to the timer of the newly monitored event and drops the old one; with no event
    // the text is blank.
    eventClock->MonitoredLte()
        .Switch([](const std::shared_ptr<LteModel>& lte) {
            return lte ? TimeRemainingTextOf(*lte) : Observable<std::string>::Return("");
        })
        .BindTo(txt_Timer)
        .AddTo(Lifetime());
    // The bundle may arrive after the card is gone, so the callback is guarded by the card's
    // lifetime.
    assetBundles->GetBundle(
        LteHistoryAssetsUtilities::PERSISTENT_ASSET_BUNDLE_ID,
        Lifetime().Guard([this](const QelAssetBundlePtr& bundle) { ApplyTheme(bundle); }));
}

// Without a scheduled event or a valid bundle, the card keeps the colours it has.
void ActiveSpecOpsLteProgressView::ApplyTheme(const QelAssetBundlePtr& bundle)
{
    const auto lte = schedule->TryGetValue(gameModel->SpecOpsLteProgressModel->LteId);
    if (!lte || !bundle->IsValid())
        return;
    const LteHistoryAssets assets = LteHistoryAssets::Load(bundle, lte->ThemeId);
    Paint(img_Root, assets.RootTriColor);
    Paint(txt_Name, assets.RootWhiteText);
    Paint(txt_Condition, assets.RootWhiteMediumText);
}

// Call it once per card: unlike the operation's card, it adds its bindings and click handler on
// every call.
void CooldownSpecOpsView::WireData()
{
    viewModel->TimeRemaining.BindTo(txt_Time).AddTo(Lifetime());
    viewModel->Cost.BindTo(txt_Cost).AddTo(Lifetime());
    img_Currency->SetSprite(icons->GetIcon(Resources::GetByCurrency(SpecOpsPurchaseViewModel::GOLD_CODE)));
    btn_Skip->Clicked().Subscribe([this] { viewModel->SkipSpecOps(); }).AddTo(Lifetime());
}

} // namespace Tovrik
