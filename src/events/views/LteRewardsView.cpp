#include "events/views/LteRewardsView.h"

#include "engine/Input.h"
#include "events/ILteStateService.h"
#include "events/LteTexts.h"
#include "events/rewards/LteRewardsViewModel.h"
#include "model/GameModel.h"
#include "rewards/researchers/views/Paint.h"

namespace Tovrik {

void LteRewardsView::Open(INavigationService& navigation, const std::shared_ptr<LteModel>& lte,
                          const GameModel& game)
{
    navigation.CreateModal<LteRewardsView>().IfOpened([&](LteRewardsView& modal) {
        modal.WireData(lte, game.LteProgressCollection->TryGetValue(lte->Id));
    });
}

void LteRewardsView::OnCreated()
{
    ModalBase::OnCreated();
    CloseOnClick(btn_Close);
    btn_Claim->Clicked().Subscribe([this] { OnClaimClicked(); }).AddTo(Lifetime());
    btn_Trophies->Clicked().Subscribe([this] { ShowTrophiesInfo(); }).AddTo(Lifetime());
}

void LteRewardsView::WireData(const std::shared_ptr<LteModel>& lte,
                              const std::shared_ptr<LteProgressModel>& progress)
{
    wiring.Clear();
    cnv_TrophiesInfoContainer->SetActive(false);
    txt_Name->SetText(LteName(*lte));
    txt_RewardsClaimed->SetText(TranslateFormat("lte.rewards.earned", progress ? progress->Rank : 1));
    btn_Trophies->SetActive(lte->LeaderboardBrackets.IsActive);
    lteRewardsSubView->Init();

    viewModel->Init(lte, progress);
    viewModel->RewardsReadyForClaim().Subscribe([this](bool isReady) { ShowClaim(isReady); }).AddTo(wiring);
    viewModel->AssetsLoaded()
        .First([](bool loaded) { return loaded; })
        .Subscribe([this] { ApplyAssets(); })
        .AddTo(wiring);
}

void LteRewardsView::ShowClaim(bool isReady)
{
    IgnoreBackButton = isReady;
    btn_Close->SetActive(!isReady);
    go_ClaimObject->SetActive(isReady);
    go_EventRunningObject->SetActive(!isReady);
}

void LteRewardsView::ApplyAssets()
{
    const LteHistoryAssets& assets = viewModel->Assets();
    img_Icon->SetSprite(assets.Icon);
    viewModel->GetTimeRemainingObservable().BindTo(txt_Timer).AddTo(wiring);
    Paint(img_Banner, assets.RootTriColor);
    Paint(txt_Name, assets.RootWhiteText);
    Paint(rankImageList, assets.RankTriColor);
    Paint(rankTextWhiteList, assets.RankWhiteText);
    Paint(rankTextMediumWhiteList, assets.RankWhiteMediumText);
    viewModel->SetupRewardsSubView(lteRewardsSubView);
}

void LteRewardsView::OnClaimClicked()
{
    if (IsClosing())
        return;
    viewModel->Dispose();
    CloseModal();
    viewModel->ClaimRewards();
}

void LteRewardsView::ShowTrophiesInfo()
{
    cnv_TrophiesInfoContainer->SetSortingOrder(Object().SortingOrder() + 1);
    cnv_TrophiesInfoContainer->SetActive(true);
    trophiesInfo =
        Input::PointerPressed().AsUnit().Merge(Input::KeyPressed().AsUnit()).First().Subscribe([this] {
            cnv_TrophiesInfoContainer->SetActive(false);
        });
}

ShowLteRewardsCommandHandler::ShowLteRewardsCommandHandler(std::shared_ptr<INavigationService> navigation,
                                                           std::shared_ptr<ILteStateService> lteStateService,
                                                           std::shared_ptr<GameModel> gameModel)
    : navigation(std::move(navigation)), lteStateService(std::move(lteStateService)),
      gameModel(std::move(gameModel))
{}

void ShowLteRewardsCommandHandler::Handle(const ShowLteRewardsCommand& cmd)
{
    if (const std::shared_ptr<LteModel> lte = cmd.Lte ? cmd.Lte : lteStateService->MonitoredLte().Value())
        LteRewardsView::Open(*navigation, lte, *gameModel);
}

} // namespace Tovrik
