/*
 * Carries out the store's commands, from opening the window to starting a purchase. Opening the
 * store wires a view model to each section and picks where to scroll; the special offer handler
 * waits for the offers to load and for the root screen before it shows one. A bundle goes to the
 * platform store if its price is real money, and otherwise to the capsule handler, whose card buys
 * through the store controller. The special offer and bundle handlers tie what they wait for to a
 * lifetime that Dispose ends.
 */
#include "store/catalogue/StoreCommandHandlers.h"

#include "guidance/TutorialHost.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/economy/ExperimentModel.h"
#include "platform/store/IPlatformStore.h"
#include "rewards/capsules/GachaService.h"
#include "rewards/capsules/views/ClaimGachaView.h"
#include "store/catalogue/StoreController.h"
#include "store/catalogue/StoreItemService.h"
#include "store/offers/IStoreOfferService.h"
#include "store/views/BundleModal.h"
#include "store/views/SectionAnchor.h"
#include "store/views/StoreView.h"
#include "store/views/TimeHackSwirl.h"
#include "ui/effects/StoreItemParticleCelebrationView.h"
#include "ui/theme/IconService.h"

namespace Tovrik {
namespace {

std::optional<TargetHeaders> TutorialTargetSection()
{
    if (TutorialHost::IsRunning(TutorialNames::INTRO_TO_TIME_HACK))
        return TargetHeaders::TimeHacks;
    if (TutorialHost::IsRunning(TutorialNames::STORE_AND_FREE_CAPSULE))
        return TargetHeaders::Capsules;
    return std::nullopt;
}

// Null unless a free capsule is stored and its kind is set. The stream keeps following the stored
// count, so it turns false when the last capsule is used. A mimicked id of "x" gives the key
// "ga-x-small".
std::shared_ptr<ScrollToSectionAnchorViewModel> FreeCapsuleAnchor(const GameModel& game,
                                                                  const GachaService& capsules)
{
    if (game.AvailableFreeGachaCapsules.Value() < 1 || !capsules.FreeGacha.Value())
        return nullptr;
    return std::make_shared<ScrollToSectionAnchorViewModel>(
        "free", TargetHeaders::Capsules,
        game.AvailableFreeGachaCapsules.Select([](int stored) { return stored > 0; }),
        Format("ga-{0}-small", capsules.GetMimickedGachaId(capsules.FreeGacha.Value()->Id)));
}

} // namespace

void ShowStoreCommandHandler::Handle(const ShowStoreCommand& cmd)
{
    const auto navigation = container.Resolve<INavigationService>();
    // With the store already in front this only scrolls; the flags stay as they are and no offer
    // is opened.
    if (navigation->CurrentWindowName().Value() == NavigationConstants::STORE_WINDOW_NAME)
        return container.Resolve<StoreController>()->JumpToHeaderSection(cmd.JumpToHeader);

    GameModel& game = *container.Resolve<GameModel>();
    game.Flags.Set("FTUE_GoldStoreOpened", 1);
    game.Flags.Set("specialoffer.notify", 0);

    const std::optional<TargetHeaders> overruled = TutorialTargetSection();
    const OfferList& lastChances = container.Resolve<IStoreOfferService>()->LastChanceItems();
    if (!overruled && !lastChances.IsEmpty())
        BundleModal::Open(*navigation, lastChances[0], true);

    // The target is settled here and copied, since the view is wired in a callback.
    navigation->CreateWindow<StoreView>(
        StoreView::TEMPLATE_PATH, false,
        [this, target = overruled.value_or(cmd.JumpToHeader)](StoreView& view) { Wire(view, target); });
}

void ShowStoreCommandHandler::Wire(StoreView& view, TargetHeaders target) const
{
    StoreViewModel::Sections sections;
    for (const auto& [itemClass, sectionView] : view.ItemClassToStoreSectionViews()) {
        sections[itemClass] = container.Resolve<ItemSectionViewModelBase>(itemClass);
        sections[itemClass]->SetView(sectionView);
    }
    view.SetViewModel(std::make_shared<StoreViewModel>(
        view, container.Resolve<StoreController>(), std::move(sections), target,
        FreeCapsuleAnchor(*container.Resolve<GameModel>(), *container.Resolve<GachaService>())));
}

void CelebrateStorePurchaseCommandHandler::Handle(const CelebrateStorePurchaseCommand& cmd)
{
    const auto store = Scenes::FindComponent<StoreView>();
    const RewardModel& reward = cmd.RewardModel;
    if (store && reward.Reward == RewardType::Experiment) {
        const ExperimentModel& warp = *balance->Experiments->Get(reward.RewardId);
        // A reward of 2 whose experiment's first reward is 3600 gives 7200 seconds. The callback
        // goes along as OnStart, so this branch has to return before the direct call below.
        return TimeHackSwirl::Play(store, {.ExperimentId = warp.Id,
                                           .IconKey = warp.IconKey,
                                           .Seconds = reward.Value * warp.Rewards.at(0).Value,
                                           .Delay = DELAY,
                                           .OnStart = cmd.StartTimeHackAnimationCallback});
    }

    if (cmd.StartTimeHackAnimationCallback)
        cmd.StartTimeHackAnimationCallback();
    if (!store || reward.Reward != RewardType::VirtualCurrency)
        return;
    if (const auto celebration = store->GetCelebrationViewByCatalogId(cmd.ItemId)) {
        const auto resource = Resources::GetByCurrency(reward.RewardId);
        celebration->Animate(resource->Id, icons->GetIcon(resource), reward.Value, DELAY);
    }
}

void ShowInfoAndPurchaseGachaCommandHandler::Handle(const ShowInfoAndPurchaseGachaCommand& cmd)
{
    const CatalogStoreItemPtr& item = cmd.CatalogStoreItem;
    const BalanceModel& balance = *container.Resolve<BalanceModel>();
    const auto data = balance.StoreItemDataCollection->TryGetValue(item->ItemId);
    if (!data)
        return;
    const auto capsule = std::ranges::find(data->Rewards, RewardType::Gacha, &RewardModel::Reward);
    // An id that is not in the balance is passed over quietly, but an item without a capsule is a
    // wrong call and throws.
    if (capsule == data->Rewards.end())
        throw std::invalid_argument(item->ToString() + " holds no capsule");

    const GachaService& capsules = *container.Resolve<GachaService>();
    const ClaimGachaModel contents(item->CatalogItem.DisplayName, cmd.ItemSprite,
                                   GachaUtils::GetGachaResourceAndCardData(
                                       *capsules.GetLootTable(capsule->RewardId), capsules, balance, false));
    const std::string& currency = item->Currency();
    // Whether the player can afford it is asked once, as the card is built. The purchase closure
    // owns the controller and the item, because it runs after these locals are gone.
    const auto purchase = std::make_shared<PurchaseGachaViewModel>(
        contents, item->PriceIn(currency), currency, container.Resolve<ICommandHandler<ShowStoreCommand>>(),
        container.Resolve<ICommandHandler<ShowInsufficientCurrencyCommand>>(),
        !container.Resolve<StoreItemService>()->CanAffordItem(*item, currency),
        currency == CurrencyCodes::SCIENCE, [controller = container.Resolve<StoreController>(), item] {
            controller->PurchaseItem(item, item->Currency());
        });

    container.Resolve<INavigationService>()->CreateModal<ClaimGachaView>().IfOpened(
        [&](ClaimGachaView& card) { card.ShowPurchaseInfo(purchase); });
}

void ShowSpecialOfferCommandHandler::Handle(const ShowSpecialOfferCommand&)
{
    // Drops what an earlier command was waiting for, so repeated commands do not leave several
    // checks pending.
    waiting.Clear();
    offers->RealMoneyStoreInitialized().First(std::identity()).Subscribe([this] { Check(); }).AddTo(waiting);
}

void ShowSpecialOfferCommandHandler::Check()
{
    if (!gameModel->Flags.ContainsKey(StoreItemService::STORE_OPENED_FLAG) ||
        gameModel->BalanceType != BalanceType::Evergreen)
        return;

    // A last chance is shown even if the offer was announced before; a current offer is skipped
    // once its takeover has been viewed.
    const bool isLastChance = !offers->LastChanceItems().IsEmpty();
    const OfferList& candidates = isLastChance ? offers->LastChanceItems() : offers->CurrentOffers();
    const auto found = std::ranges::find_if(
        candidates, [&](const auto& offer) { return isLastChance || !offer->HasViewedTakeover; });
    if (found == candidates.end())
        return;
    // The offer is copied out of the list, which may change before the root screen is reached.
    navigation->IsOnRoot()
        .First(std::identity())
        .Subscribe([this, offer = *found, isLastChance] {
            // It may have been bought or let go while the screen was taken.
            if (offers->CurrentOffers().Contains(offer))
                BundleModal::Open(*navigation, offer, isLastChance);
        })
        .AddTo(waiting);
}

void PurchaseBundleCommandHandler::Handle(const PurchaseBundleCommand& cmd)
{
    // A command that comes during a purchase is dropped, and its completion callback is not run.
    if (isPurchaseInProgress)
        return;
    const auto complete = [onComplete = cmd.OnHandleComplete] {
        if (onComplete)
            onComplete();
    };

    const auto data = balance->StoreItemDataCollection->TryGetValue(cmd.CatalogStoreItem->ItemId);
    if (data && data->Currency == CurrencyCodes::REAL_MONEY) {
        // Set before the call, or an answer that came during it would clear the flag first and
        // leave it stuck at true.
        isPurchaseInProgress = true;
        platformStore->Purchase(
            cmd.CatalogStoreItem, data->Currency, lifetime.Guard([this, complete](const PurchaseEvent&) {
                isPurchaseInProgress = false;
                complete();
            }),
            lifetime.Guard([this](const PurchaseEvent&) { isPurchaseInProgress = false; }));
        return;
    }
    // The capsule's icon comes from the first reward, and at throws if there is none. Completion
    // is then called as soon as the capsule handler returns, without waiting for a purchase, and
    // also for an id that is not in the balance.
    if (data)
        capsuleHandler->Handle({cmd.CatalogStoreItem, icons->GetIcon("ga-" + data->Rewards.at(0).RewardId)});
    complete();
}

} // namespace Tovrik
