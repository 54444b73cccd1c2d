/*
 * Binds the timed offers, the daily deals and the radio boost into the container, and registers
 * the components that show them. The services are singletons, so whoever asks for one shares its
 * state, while the deal factory and the section's view model are bound per injection.
 */
#include "store/OffersModule.h"

#include "store/boosts/AdResetService.h"
#include "store/boosts/PropagandaViewModel.h"
#include "store/boosts/views/PropagandaViews.h"
#include "store/deals/PurchaseDealCommandHandler.h"
#include "store/deals/ResearcherDailyDealsFactory.h"
#include "store/deals/views/DailyDealsSection.h"
#include "store/offers/StoreOfferService.h"

namespace Tovrik {

void BindOffersModule(Container& container)
{
    container.Singleton<StoreOfferService>();
    container.Alias<IStoreOfferService, StoreOfferService>();

    container.Singleton<DailyDealsService>();
    // The deal type is the key of this binding, as `ItemClass::EnumVal::None` is for the section
    // below.
    container.PerInjection<IDailyDealFactory, ResearcherDailyDealsFactory>(DealType::Researcher);
    container.Singleton<ICommandHandler<PurchaseDealCommand>, PurchaseDealCommandHandler>();
    container.PerInjection<ItemSectionViewModelBase, DailyDealsSectionViewModel>(ItemClass::EnumVal::None);

    container.Singleton<AdResetService>();
    container.Singleton<PropagandaViewModel>();
}

void RegisterOffersComponents()
{
    RegisterComponents<DailyDealsSectionView, DealStoreItemView, PropagandaButtonPresenter,
                       PropagandaModal>();
}

} // namespace Tovrik
