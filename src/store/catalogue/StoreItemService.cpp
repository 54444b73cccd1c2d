/*
 * Keeps the player's catalogue and carries a purchase from the click to the saved reward.
 * PurchaseStoreItem checks funds and asks for confirmation, then Buy hands over to the platform
 * store. The platform's success event, which Init subscribes to, leads either to a grant on the
 * spot or, for real money, to an inventory fetch; both end in FinalizePurchase. `deliveries` joins
 * the two halves of a real-money purchase, so that the buyer's callback waits for the fetch. Until
 * the platform store is ready the catalogue is empty and lookups give null.
 */
#include "store/catalogue/StoreItemService.h"

#include "core/logging/QelLogger.h"
#include "data/config/IAbTestingService.h"
#include "data/save/ISaveService.h"
#include "guidance/TutorialHost.h"
#include "model/BalanceModel.h"
#include "model/progression/Flags.h"
#include "model/store/StoreCommands.h"
#include "model/store/StoreEvents.h"
#include "model/store/StoreItemData.h"
#include "rewards/grant/ConsumeInventoryCommand.h"
#include "runtime/MessageBroker.h"
#include "runtime/Rounding.h"
#include "runtime/Scheduler.h"
#include "ui/navigation/INavigationService.h"

namespace Tovrik {
namespace {

constexpr double TUTORIAL_JUMP_DELAY = 0.1;

QelLogger& Logger()
{
    return QelLogger::GetLogger<StoreItemService>();
}

} // namespace

StoreItemService::StoreItemService(
    std::shared_ptr<IPlatformStore> platformStore, std::shared_ptr<GameModel> gameModel,
    std::shared_ptr<BalanceModel> balance, std::shared_ptr<IAbTestingService> abTesting,
    std::shared_ptr<ISaveService> saveService, std::shared_ptr<INavigationService> navigation,
    Lazy<IGrantAndCelebrateRewardsHandler> grantHandler,
    Lazy<ICommandHandler<ConsumePlayFabInventoryAndGrantRewardsCommand>> consumeHandler,
    Lazy<ICommandHandler<ShowStoreCommand>> showStoreHandler)
    : platformStore(std::move(platformStore)), gameModel(std::move(gameModel)), balance(std::move(balance)),
      abTesting(std::move(abTesting)), saveService(std::move(saveService)), navigation(std::move(navigation)),
      grantHandler(std::move(grantHandler)), consumeHandler(std::move(consumeHandler)),
      showStoreHandler(std::move(showStoreHandler))
{}

void StoreItemService::Init()
{
    // The delay lets everybody else who waits for the catalogue see it first.
    platformStore->Ready()
        .Delay(TimeSpan::FromTicks(1))
        .Subscribe([this](const CatalogStoreItems& joined) { GetStoreCompleted(joined); })
        .AddTo(lifetime);
    platformStore->OnPurchaseSuccess()
        .Subscribe([this](const PurchaseEvent& purchase) { OnPurchaseCompletedSuccessfully(purchase); })
        .AddTo(lifetime);
    WatchStoreUnlocked();
}

void StoreItemService::WatchStoreUnlocked()
{
    // The flag is created as 0 when it is missing, so that the read below finds a key.
    if (!gameModel->Flags.ContainsKey(STORE_OPENED_FLAG))
        gameModel->Flags.Set(STORE_OPENED_FLAG, 0);
    // `StoreUnlocked` is static and may hold the value of an earlier game, so it is assigned in
    // both cases. Changes are followed just when the store starts out locked.
    StoreUnlocked = gameModel->Flags.At(STORE_OPENED_FLAG) == 1;
    if (!StoreUnlocked)
        FlagChanges(*gameModel, STORE_OPENED_FLAG)
            .Subscribe([](std::uint8_t value) { StoreUnlocked = value == 1; })
            .AddTo(lifetime);
}

void StoreItemService::GetStoreCompleted(const CatalogStoreItems& joined)
{
    // Assigned first, because FilterOutLegacyItems looks the offers up in this member.
    catalog = joined;
    // Before the tests have their say: an offer that a test merely hides is kept.
    FilterOutLegacyItems();
    // An item goes only if it has internal data, names a test and that test hides it. Items
    // unknown to the balance stay.
    std::erase_if(catalog, [this](const CatalogStoreItemPtr& item) {
        const auto data = TryGetStoreItemDataFromId(item->ItemId);
        return data && !data->AbTestConfig.empty() && !abTesting->ShouldItemShow(data->AbTestConfig);
    });
    for (const CatalogStoreItemPtr& item : catalog) {
        const auto data = TryGetStoreItemDataFromId(item->ItemId);
        // Currency bundles and items without internal data keep the state they came with. This
        // must precede the update below, so that subscribers receive items already switched on.
        if (data && data->ItemClass != ItemClass::VirtualCurrencyBundle) {
            item->IsPermanent = true;
            item->IsActive.Set(true);
        }
    }
    storeUpdated.OnNext(catalog);
    ShowTimeHacksToTutorial();
}

void StoreItemService::FilterOutLegacyItems()
{
    // Runs backwards because a removal shifts the later offers down. With [a, x, y, b] and x and y
    // gone from the catalogue, it removes index 2 and then 1; going forwards, y would slip into
    // the place of x and be skipped.
    for (int index = gameModel->Offers.Count() - 1; index >= 0; --index)
        if (!GetCatalogStoreItem(gameModel->Offers[index]->ItemId))
            gameModel->Offers.RemoveAt(index);
}

// A resumed tutorial can open the store before there is anything in it to scroll to.
void StoreItemService::ShowTimeHacksToTutorial()
{
    // The presence of the flag is enough to stop here, whatever its value.
    if (gameModel->Flags.ContainsKey(TutorialNames::INTRO_TO_TIME_HACK) ||
        navigation->CurrentWindowName().Value() != NavigationConstants::STORE_WINDOW_NAME ||
        !TutorialHost::IsRunning(TutorialNames::INTRO_TO_TIME_HACK))
        return;
    Scheduler::After(TimeSpan::FromSeconds(TUTORIAL_JUMP_DELAY), [this] {
        showStoreHandler->Handle({TargetHeaders::TimeHacks});
    }).AddTo(lifetime);
}

CatalogStoreItemPtr StoreItemService::GetCatalogStoreItem(const std::string& itemId) const
{
    const auto found = std::ranges::find(catalog, itemId, &CatalogStoreItem::ItemId);
    return found == catalog.end() ? nullptr : *found;
}

std::shared_ptr<StoreItemData> StoreItemService::TryGetStoreItemDataFromId(const std::string& itemId) const
{
    return balance->StoreItemDataCollection->TryGetValue(itemId);
}

std::shared_ptr<StoreItemData> StoreItemService::GetStoreItemDataFromId(const std::string& itemId) const
{
    auto data = TryGetStoreItemDataFromId(itemId);
    if (!data)
        Logger().Warning("[{0}] has no matching internal StoreItemData", itemId);
    return data;
}

std::string StoreItemService::GetStoreItemInternalId(const std::string& itemId) const
{
    const auto data = GetStoreItemDataFromId(itemId);
    return data ? data->InternalId() : std::string();
}

RewardModel StoreItemService::GetRewardModelForStoreItem(const std::string& itemId) const
{
    const auto data = TryGetStoreItemDataFromId(itemId);
    if (!data)
        throw std::invalid_argument("GetRewardModelForStoreItem: Invalid RewardModel requested for itemId " +
                                    itemId);
    // Just the first reward is given, for display, while a grant goes through the whole list. An
    // item with rewards A and B is confirmed and celebrated as A but delivers both.
    return data->Rewards.empty() ? RewardModel() : data->Rewards.front();
}

void StoreItemService::GrantRewardForItemId(const std::string& itemId)
{
    const auto data = TryGetStoreItemDataFromId(itemId);
    if (!data)
        return Logger().Error("GrantRewardForItemId: Invalid StoreItemData requested for itemId {0}", itemId);
    for (const RewardModel& reward : data->Rewards)
        Grant(reward);
}

bool StoreItemService::CanAffordItem(const CatalogStoreItem& item, const std::string& currencyCode) const
{
    if (currencyCode == CurrencyCodes::REAL_MONEY)
        return true;
    // An unknown currency counts as nothing on hand, so only a price of 0 or less passes. An exact
    // amount is enough: 100 on hand affords a price of 100.
    const auto resource = Resources::GetByCurrency(currencyCode);
    const double onHand = resource == Resources::None() ? 0 : gameModel->Resources->At(resource)->Value();
    return onHand >= item.PriceIn(currencyCode);
}

void StoreItemService::PurchaseStoreItem(const CatalogStoreItemPtr& item, const std::string& currencyCode,
                                         const StorePurchaseOptions& options)
{
    if (!CanAffordItem(*item, currencyCode)) {
        if (options.OnInsufficientCurrency)
            options.OnInsufficientCurrency();
        return;
    }
    // Stops before GetRewardModelForStoreItem, which would throw for this id. A custom reward
    // needs no entry in the balance.
    if (!options.CustomReward && !TryGetStoreItemDataFromId(item->ItemId))
        return;

    const RewardModel reward =
        options.CustomReward ? *options.CustomReward : GetRewardModelForStoreItem(item->ItemId);
    // The confirmation may run this long after the call has returned, so it owns copies of all it
    // needs and does not refer to `options`.
    auto purchase = lifetime.Guard([this, item, currencyCode, reward, onSuccess = options.OnPurchaseSuccess] {
        Buy(item, currencyCode, [reward, onSuccess](const PurchaseEvent& event) {
            if (onSuccess)
                onSuccess(event, reward);
        });
    });
    // Real money and gacha rewards go straight to the purchase. The price passed here is for
    // display and is held within the range of int; Buy reads the price from the item again.
    if (options.OnRequestConfirmation && currencyCode != CurrencyCodes::REAL_MONEY &&
        reward.Reward != RewardType::Gacha)
        options.OnRequestConfirmation(reward, Saturate<int>(item->PriceIn(currencyCode)), currencyCode,
                                      purchase);
    else
        purchase();
}

void StoreItemService::PurchaseItem(const CatalogStoreItemPtr& item, const std::string& currencyCode,
                                    Callback<void()> onInsufficientCurrency, Callback<void()> onSuccess)
{
    // Unlike PurchaseStoreItem, this asks for no confirmation and does not look for internal data.
    if (CanAffordItem(*item, currencyCode))
        Buy(item, currencyCode, [onSuccess](const PurchaseEvent&) {
            if (onSuccess)
                onSuccess();
        });
    else if (onInsufficientCurrency)
        onInsufficientCurrency();
}

void StoreItemService::Buy(const CatalogStoreItemPtr& item, const std::string& currencyCode,
                           PurchaseCallback onDelivered)
{
    platformStore->Purchase(
        item, currencyCode, lifetime.Guard([this, onDelivered](const PurchaseEvent& event) {
            // An entry means that the success event has already started a fetch for this item, so
            // the callback is parked until the contents arrive. Without one, the purchase was
            // granted on the spot or the fetch is already over, and the callback runs now. The
            // event is copied, as the reference ends with this call.
            if (const auto delivery = deliveries.find(event.Item->ItemId); delivery != deliveries.end())
                delivery->second = [onDelivered, event] { onDelivered(event); };
            else
                onDelivered(event);
        }));
}

void StoreItemService::OnPurchaseCompletedSuccessfully(const PurchaseEvent& purchase)
{
    const std::string& itemId = purchase.Item->ItemId;
    if (purchase.CurrencyCode == CurrencyCodes::REAL_MONEY)
        return FetchFromInventory(itemId);

    const auto data = TryGetStoreItemDataFromId(itemId);
    if (!data)
        return;
    // Each reward is granted once per use: two rewards and a usage count of 3 make six grants, and
    // no count makes none. Each grant is guarded by itself, so one that fails stops neither the
    // others nor the save.
    const std::uint32_t uses = purchase.Item->CatalogItem.Consumable.UsageCount.value_or(0);
    for (const RewardModel& reward : data->Rewards)
        for (std::uint32_t use = 0; use < uses; ++use)
            Guarded([&] { Grant(reward); });
    FinalizePurchase(itemId);
}

void StoreItemService::FetchFromInventory(const std::string& itemId)
{
    // The empty entry is made before the request, so that a reply within the call finds it too.
    deliveries[itemId] = {};
    const auto onConsumed = [this, itemId](const std::vector<std::shared_ptr<StoreItemData>>&) {
        // Taken out before anything else runs, so a callback from Buy that comes later no longer
        // parks itself. The mapped callback is still empty if Buy has not reported yet. Finalizing
        // first means that the reward is saved before the buyer celebrates.
        const auto delivery = deliveries.extract(itemId);
        FinalizePurchase(itemId);
        if (delivery && delivery.mapped())
            delivery.mapped()();
    };
    const auto onError = [this, itemId](const PlayFabError& error) {
        Logger().Warning("[{0}] was bought and waits in the inventory: {1}", itemId, error.ToString());
        // Drops the parked callback as well, so nothing is celebrated for a purchase that has not
        // been delivered.
        deliveries.erase(itemId);
        // Other items may have been consumed before the error, and exist only in this game now.
        saveService->SaveLocallyNow();
        purchaseProcessFailed.OnNext();
    };
    consumeHandler->Handle(
        {.OnItemsConsumed = lifetime.Guard(onConsumed), .OnError = lifetime.Guard(onError)});
}

// The store window celebrates currencies and time warps by itself.
void StoreItemService::Grant(const RewardModel& reward)
{
    grantHandler->Handle(
        {.Rewards = {{reward, RewardOrigin::StorePaid}}, .CelebrationWhiteList = {RewardType::Gacha}});
}

void StoreItemService::FinalizePurchase(const std::string& itemId)
{
    const auto data = TryGetStoreItemDataFromId(itemId);
    if (!data)
        return;
    // Saved before the event, so that the reward is kept even if a listener fails.
    saveService->SaveLocallyNow();
    MessageBroker::Default()->Publish(StoreItemPurchaseSuccessEvent{data});
    // The purchase's other listeners, such as the offers and the history, make their changes after this.
    Scheduler::AtEndOfFrame([this] { saveService->SaveLocallyNow(); }).AddTo(lifetime);
}

} // namespace Tovrik
