/*
 * Feeds the store's free-capsule tile and builds the claim that it leads to. `WireData` subscribes
 * the icon to the capsule chosen by the gacha service, and the state text to the stock and the
 * pass. `UpdateStateString` then either follows the countdown or shows the text for a full stock.
 * `ShowFreeGachaDetails` takes the current capsule, packs the claim into a function that holds its
 * own services, and hands both to the card.
 */
#include "rewards/capsules/StoreFreeGachaViewModel.h"

#include "core/extensions/Countdown.h"
#include "data/save/ISaveService.h"
#include "model/GameModel.h"
#include "model/Translate.h"
#include "model/events/SupremePass.h"
#include "rewards/capsules/FreeGachaService.h"
#include "rewards/capsules/GachaService.h"
#include "rewards/capsules/views/ClaimGachaView.h"

namespace Tovrik {
namespace {

constexpr const char* FULL_STATE_TOKEN =
    "store.content.panel.main_store.scroll.container.capsules_section.go_freecapsule.txt_substate";

} // namespace

StoreFreeGachaViewModel::StoreFreeGachaViewModel(
    std::shared_ptr<GameModel> gameModel, std::shared_ptr<GachaService> gachaService,
    std::shared_ptr<FreeGachaService> freeGachaService, std::shared_ptr<BalanceModel> balance,
    std::shared_ptr<IGrantAndCelebrateRewardsHandler> grantHandler,
    std::shared_ptr<INavigationService> navigationService, std::shared_ptr<ISaveService> saveService)
    : gameModel(std::move(gameModel)), gachaService(std::move(gachaService)),
      freeGachaService(std::move(freeGachaService)), balance(std::move(balance)),
      grantHandler(std::move(grantHandler)), navigationService(std::move(navigationService)),
      saveService(std::move(saveService))
{}

const ReactiveProperty<int>& StoreFreeGachaViewModel::AvailableFreeGacha() const
{
    return gameModel->AvailableFreeGachaCapsules;
}

Observable<bool> StoreFreeGachaViewModel::Ready() const
{
    // A stock that goes from 1 to 2 stays ready and emits nothing new; only the step between 0 and
    // a positive count gets through.
    return AvailableFreeGacha().Select([](int count) { return count > 0; }).DistinctUntilChanged();
}

Observable<bool> StoreFreeGachaViewModel::SupremePassActivate() const
{
    // Whether this is an event game is read once, when the observable is built; only the purchase
    // state is followed afterwards.
    return gameModel->SupremePassModel->PurchaseState.Select(
        [isEvent = gameModel->BalanceType == BalanceType::Lte](ESupremePassPurchaseState state) {
            return isEvent && state == ESupremePassPurchaseState::Active;
        });
}

void StoreFreeGachaViewModel::WireData()
{
    gachaService->FreeGacha
        .Subscribe([this](const std::shared_ptr<GachaLootTableModel>& capsule) {
            // The icon is that of the mimicked capsule, so a scripted capsule shows the picture of
            // the one it poses as.
            IconId.Set(capsule ? Format(GachaConstants::GACHA_LARGE_ICON_ID_FORMATTING,
                                        gachaService->GetMimickedGachaId(capsule->Id))
                               : std::string());
        })
        .AddTo(lifetime);
    // The full-stock test runs again whenever the stock or the pass changes, since nothing else in
    // this class restarts or stops the countdown.
    AvailableFreeGacha().Subscribe([this] { UpdateStateString(); }).AddTo(lifetime);
    gameModel->SupremePassModel->PurchaseState.Subscribe([this] { UpdateStateString(); }).AddTo(lifetime);
}

void StoreFreeGachaViewModel::UpdateStateString()
{
    // The old countdown has to end first. Otherwise its next tick would overwrite the full-stock
    // text, or two subscriptions would write the same string.
    countdown.Dispose();
    if (freeGachaService->IsMaxFreeGacha())
        return StateString.Set(Translate(FULL_STATE_TOKEN));
    countdown = gameModel->NextFreeGachaTimeRemaining.Subscribe(
        [this](double seconds) { StateString.Set(ToCountdown(seconds)); });
}

void StoreFreeGachaViewModel::ShowFreeGachaDetails(const std::string& name, std::shared_ptr<Sprite> sprite)
{
    const std::shared_ptr<GachaLootTableModel> capsule = gachaService->FreeGacha.Value();
    // Without a capsule there is nothing to describe or to grant, so no card opens.
    if (!capsule)
        return;

    // The card can outlive the tile, so the claim holds on to the services and not to this.
    const auto claim = [id = capsule->Id, grant = grantHandler, gacha = gachaService, saves = saveService] {
        // The reward names the capsule by the id captured when the card was opened, so what is
        // granted matches what the card showed.
        grant->Handle({.Rewards = {{{RewardType::Gacha, id, 1}, RewardOrigin::StoreFree}},
                       .InitialAnimationDelay = true});
        // The grant comes before the commit, which takes the capsule from the stock and chooses
        // the next. The save is last so that it covers both steps.
        gacha->CommitFreeGacha();
        saves->SaveLocallyNow();
    };
    // With `false` the ranges are not switched to the evergreen game's rank during an event.
    ClaimGachaModel model(name, std::move(sprite),
                          GachaUtils::GetGachaResourceAndCardData(*capsule, *gachaService, *balance, false));
    navigationService->CreateModal<ClaimGachaView>().IfOpened([&](ClaimGachaView& card) {
        card.ShowFreeClaimInfo(
            std::make_shared<ClaimFreeGachaViewModel>(std::move(model), Ready(), StateString, claim));
    });
}

} // namespace Tovrik
