/*
 * Wires the catalogue, the purchase flow and the store window: one function fills the container,
 * the other registers the components that the window is built from. Stores and services are
 * singletons, because purchases, history and segments are state that their users have in common.
 * Section view models are bound per injection under an item class, and command handlers are
 * singletons only where they have to wait.
 */
#include "store/StoreModule.h"

#include "platform/PlatformSpecificSceneObject.h"
#include "platform/store/PlatformStore.h"
#include "store/catalogue/InitializePlatformStoreCommandHandler.h"
#include "store/catalogue/SegmentService.h"
#include "store/catalogue/StoreCommandHandlers.h"
#include "store/catalogue/StoreController.h"
#include "store/catalogue/StoreItemService.h"
#include "store/catalogue/VirtualCurrencyStores.h"
#include "store/catalogue/views/InsufficientCurrencyViews.h"
#include "store/catalogue/views/StoreConfirmationView.h"
#include "store/views/BundleModal.h"
#include "store/views/BundleViews.h"
#include "store/views/CatalogSections.h"
#include "store/views/StoreButtons.h"
#include "store/views/StoreCards.h"
#include "store/views/StoreView.h"
#include "store/views/TimeHackSwirl.h"

namespace Tovrik {

void BindStoreModule(Container& container)
{
    // Both virtual currency stores are bound under the one extension interface, so neither line
    // stands in for the other.
    container.Singleton<IPlatformStoreExtension, InternalVirtualCurrencyStore>();
    container.Singleton<IPlatformStoreExtension, PlayFabVirtualCurrency>();
    container.Singleton<IPlatformStore, PlatformStore>();
    container.Singleton<StoreItemService>();
    // The alias leads the interface to the singleton above, so those who ask for either name work
    // on the same items.
    container.Alias<IStoreItemService, StoreItemService>();
    container.Singleton<PurchaseHistoryService>();
    container.Singleton<SegmentService>();
    container.Singleton<StoreController>();

    using Class = ItemClass::EnumVal;
    // The item class is the key that tells these bindings of one interface apart.
    // `BindOffersModule` adds the daily deals to the same interface under `None`.
    container.PerInjection<ItemSectionViewModelBase, BundlesSectionViewModel>(Class::VirtualCurrencyBundle);
    container.PerInjection<ItemSectionViewModelBase, GachaSectionViewModel>(Class::Gacha);
    container.PerInjection<ItemSectionViewModelBase, GoldSectionViewModel>(Class::VirtualCurrencyGold);
    container.PerInjection<ItemSectionViewModelBase, ScienceSectionViewModel>(Class::VirtualCurrencyScience);
    // The key is the class of the goods and not the name of the section: time hacks are filed
    // under `Experiment`.
    container.PerInjection<ItemSectionViewModelBase, TimeHacksSectionViewModel>(Class::Experiment);

    // The handlers bound per injection live no longer than their senders, which suits only work
    // that is done before the sender goes.
    container.PerInjection<ICommandHandler<InitializePlatformStoreCommand>,
                           InitializePlatformStoreCommandHandler>();
    container.PerInjection<ICommandHandler<ShowInsufficientCurrencyCommand>,
                           ShowInsufficientCurrencyCommandHandler>();
    container.PerInjection<ICommandHandler<ShowInfoAndPurchaseGachaCommand>,
                           ShowInfoAndPurchaseGachaCommandHandler>();
    container
        .PerInjection<ICommandHandler<CelebrateStorePurchaseCommand>, CelebrateStorePurchaseCommandHandler>();
    // These wait for something, and so have to outlast their senders.
    container.Singleton<ICommandHandler<ShowStoreCommand>, ShowStoreCommandHandler>();
    container.Singleton<ICommandHandler<ShowSpecialOfferCommand>, ShowSpecialOfferCommandHandler>();
    container.Singleton<ICommandHandler<PurchaseBundleCommand>, PurchaseBundleCommandHandler>();
}

void RegisterStoreComponents()
{
    // A section needs an entry here as well as its view model above: `GoldSectionView` goes with
    // `GoldSectionViewModel`, for instance.
    RegisterComponents<StoreView, ListHeaderGroup, SectionAnchorView, StoreNavButton, StoreGachaNavButton,
                       BundlesSectionView, GachaSectionView, GoldSectionView, ScienceSectionView,
                       TimeHacksSectionView, StoreItemView, StoreTimeHackView, PlatformStoreFTUETimeHackView,
                       DynamicBundleView, BundleContentView, BundleItemSimpleView, BundleModal,
                       BundleUtilityModal, StoreConfirmationView, CurrencyButtonView,
                       PurchaseCurrencyItemView, InsufficientGoldView, InsufficientSoftCurrencyView,
                       PlatformSpecificSceneObject>();
}

} // namespace Tovrik
