/*
 * Connects the store screens to the services that do the buying. A purchase goes to
 * IStoreItemService with three callbacks, for missing funds, for confirmation and for the
 * celebration, while a stored time warp is confirmed, spent and granted from here. The busy modal
 * follows events: the platform store's start event opens it, and a success or failure event closes
 * it. Subscriptions and late callbacks are tied to `lifetime`, so Dispose ends them together.
 */
#include "store/catalogue/StoreController.h"

#include "core/NumberFormat.h"
#include "engine/widgets/RichText.h"
#include "model/economy/ResourceOnHand.h"
#include "model/store/StoreEvents.h"
#include "model/store/StoreItemData.h"
#include "runtime/MessageBroker.h"
#include "store/catalogue/IStoreItemService.h"
#include "store/catalogue/views/StoreConfirmationView.h"
#include "ui/localization/LocalizationService.h"
#include "ui/navigation/GenericModals.h"

namespace Tovrik {

// `storeItems` is copied into its member while the handlers are moved, because the body still
// calls the parameter, which a move would leave null. StoreItemService replays earlier catalogues
// to a new subscriber, so OnStoreUpdated has to cope with several in a row.
StoreController::StoreController(
    std::shared_ptr<INavigationService> navigation, std::shared_ptr<IStoreItemService> storeItems,
    std::shared_ptr<IPlatformStore> platformStore,
    std::shared_ptr<ICommandHandler<ShowInsufficientCurrencyCommand>> insufficientCurrencyHandler,
    std::shared_ptr<ICommandHandler<CelebrateStorePurchaseCommand>> celebrateHandler)
    : navigation(std::move(navigation)), storeItems(storeItems),
      insufficientCurrencyHandler(std::move(insufficientCurrencyHandler)),
      celebrateHandler(std::move(celebrateHandler))
{
    storeItems->StoreUpdated()
        .Subscribe([this](const CatalogStoreItems& catalog) { OnStoreUpdated(catalog); })
        .AddTo(lifetime);
    storeItems->PurchaseProcessFailed()
        .Subscribe([this] { ShowFailure(Translate("general.failure")); })
        .AddTo(lifetime);
    MessageBroker::Default()
        ->Receive<StoreItemPurchaseSuccessEvent>()
        .Subscribe([this] { CloseLoadingModal(); })
        .AddTo(lifetime);
    platformStore->OnPurchaseStart().Subscribe([this] { OpenLoadingModal(); }).AddTo(lifetime);
    // A catalogue item keeps the modal past this point, until StoreItemPurchaseSuccessEvent. For
    // real money that comes after the inventory fetch.
    platformStore->OnPurchaseSuccess()
        .Subscribe([this](const PurchaseEvent& purchase) {
            // A pack that is made up on the spot has no success event of its own.
            if (!this->storeItems->GetCatalogStoreItem(purchase.Item->ItemId))
                CloseLoadingModal();
        })
        .AddTo(lifetime);
    platformStore->OnPurchaseFail()
        .Subscribe([this](const PurchaseEvent& failure) { ShowFailure(failure.Error.value().ErrorMessage); })
        .AddTo(lifetime);
}

void StoreController::Dispose()
{
    lifetime.Dispose();
    jumpToSection.DropSubscribers();
}

void StoreController::OnStoreUpdated(const CatalogStoreItems& catalog)
{
    // Models are added and not removed or replaced: after the catalogues {a, b} and {b, c} the
    // collection holds a, b and c, and b still points to the item of the first catalogue.
    for (const CatalogStoreItemPtr& item : catalog)
        if (std::ranges::count(StoreItemModels, item->ItemId, &StoreItemModel::Id) == 0)
            StoreItemModels.Add(std::make_shared<StoreItemModel>(item));
}

void StoreController::JumpToHeaderSection(TargetHeaders section)
{
    if (section != TargetHeaders::None)
        jumpToSection.OnNext(section);
}

void StoreController::PurchaseItem(const CatalogStoreItemPtr& item, const std::string& currencyCode,
                                   const std::string& description)
{
    // `help` and `confirm` capture locals by reference, which holds because PurchaseStoreItem
    // calls them before it returns or not at all. `celebrate` runs later, so it captures just
    // `this` and is guarded.
    const auto help = [&] {
        insufficientCurrencyHandler->Handle(
            {CurrencyCodes::GOLD, static_cast<double>(item->PriceIn(currencyCode)),
             lifetime.Guard([this](TargetHeaders section) { JumpToHeaderSection(section); })});
    };
    const auto confirm = [&](const RewardModel& reward, int price, const std::string& currency,
                             Callback<void()> purchase) {
        navigation->CreateModal<StoreConfirmationView>().IfOpened([&](StoreConfirmationView& modal) {
            modal.Wire(
                {.Reward = reward,
                 .PriceText = CurrencyString(price, false),
                 .CurrencyCode = currency,
                 .OnConfirm = purchase,
                 .ExtraDescription = description,
                 .ItemName = item->CatalogItem.DisplayName,
                 .ItemDescription = item->CatalogItem.Description,
                 .IconId = item->GetCatalogItemCustomDataValueForKey(StoreItemData::ICON_CUSTOM_DATA_KEY)});
        });
    };
    const auto celebrate = [this](const PurchaseEvent& purchase, const RewardModel& reward) {
        celebrateHandler->Handle({purchase.Item->ItemId, reward});
    };
    storeItems->PurchaseStoreItem(item, currencyCode, {help, confirm, lifetime.Guard(celebrate)});
}

void StoreController::ConsumeItem(const std::shared_ptr<ResourceOnHandQuantity>& timeHacks,
                                  const std::string& itemId, const std::string& itemDescription,
                                  const std::string& confirmationDescription)
{
    const RewardModel reward = storeItems->GetRewardModelForStoreItem(itemId);
    // Nothing is spent until the player confirms. OnConfirm copies the shared pointer and the id,
    // since this call's references may be gone by then.
    navigation->CreateModal<StoreConfirmationView>().IfOpened([&](StoreConfirmationView& modal) {
        modal.Wire({.Reward = reward,
                    .PriceText = Translate("timehack.use.stored.warp"),
                    .CurrencyCode = CurrencyCodes::TIME_HACK,
                    .OnConfirm =
                        lifetime.Guard([this, timeHacks, itemId] { OnConsumeTimeHack(*timeHacks, itemId); }),
                    .ExtraDescription = confirmationDescription,
                    .ItemDescription = itemDescription,
                    .IconId = itemId});
    });
}

void StoreController::OnConsumeTimeHack(ResourceOnHandQuantity& timeHacks, const std::string& itemId)
{
    // Checked on confirmation, as the amount may have run out since the modal was opened.
    if (timeHacks.Value() <= 0)
        return;
    // OpenLoadingModal overwrites the handle, so a modal that is still up must be closed first or
    // it could no longer be reached from here.
    CloseLoadingModal();
    OpenLoadingModal();
    // Before the grant, which saves the hour that a warp brings: that save must not hold the warp as well.
    timeHacks.Subtract(1);
    storeItems->GrantRewardForItemId(itemId);
    // This path publishes no purchase event, so the end of the celebration has to close the busy
    // modal.
    celebrateHandler->Handle({itemId, storeItems->GetRewardModelForStoreItem(itemId),
                              lifetime.Guard([this] { CloseLoadingModal(); })});
}

void StoreController::OpenLoadingModal()
{
    loadingModal = navigation->CreateModal<LoadingModal>().OrNone();
}

void StoreController::CloseLoadingModal()
{
    // The member is emptied before the call, so a second or nested call finds no modal and does
    // nothing.
    if (const Handle<ModalBase> modal = std::exchange(loadingModal, {}))
        modal->CloseModal();
}

void StoreController::ShowFailure(const std::string& message)
{
    // Comes before the check for a cancelled purchase, which shows no popup but must still lose
    // its busy modal.
    CloseLoadingModal();
    if (message == USER_CANCELLED_PURCHASE)
        return;
    navigation->CreateModal<PopupModal>().IfOpened([&](PopupModal& popup) {
        popup.ShowPopup({.Header = Translate("purchase.failedcontent.panel.img_background.txt_header"),
                         .Message = RichText::Escape(message),
                         .ActionButton = Translate("general.close"),
                         .ShowCloseButton = true});
    });
}

} // namespace Tovrik
