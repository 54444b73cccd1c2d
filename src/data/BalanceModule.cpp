/*
 * Puts the universe and the parts of its balance into the container, so that other classes can
 * have a single table injected without knowing the universe. The universe is reset first, its
 * objects are lent next, and the handlers that work on them are bound last.
 */
#include "data/BalanceModule.h"

#include "data/InitializeGameModelCommand.h"
#include "data/ProcessJsonBalanceCommand.h"
#include "data/ProcessJsonLteScheduleCommand.h"
#include "model/BalanceModel.h"
#include "model/UniverseModel.h"
#include "runtime/Container.h"

namespace Tovrik {
namespace {

// Makes one binding per argument, under the type its pointer is declared with. That type is the
// key, so changing a table's type also changes what others must ask for.
template <class... Ts>
void Lend(Container& container, const std::shared_ptr<Ts>&... objects)
{
    (container.Borrowed<Ts>(objects), ...);
}

} // namespace

void BindBalanceModule(Container& container, const std::shared_ptr<UniverseModel>& universe)
{
    // Has to come before the pointers below are read: one that Reset replaced would otherwise be
    // bound in its old form.
    universe->Reset();
    Lend(container, universe, universe->ActiveBalance, universe->ActiveLte, universe->LteSchedule,
         universe->ActiveGameModel);

    const BalanceModel& balance = *universe->ActiveBalance;
    Lend(container, balance.IndustryCollection, balance.Generators, balance.Experiments, balance.Missions,
         balance.Ads, balance.Ranks, balance.Researchers, balance.ResearcherRankCosts, balance.GachaLootTable,
         balance.GachaStackSplit, balance.GachaGoldCycle, balance.GachaFreeCycle, balance.GachaScripts,
         balance.CardToScienceConversion, balance.StoreItemDataCollection, balance.CardStoreStackSizes,
         balance.DailyDealSlotChance, balance.CardStoreCostCollection, balance.Trades, balance.Promotions,
         balance.SpecOpsData, balance.SpecOpsTypeSelection, balance.SpecOpsRewardSizeConfig,
         balance.SpecOpsRewardTrackTiers, balance.DeepLinkCampaignCampaigns, balance.CrossPromoTitles);

    container.PerInjection<ICommandHandler<ProcessJsonBalanceCommand>, ProcessJsonBalanceCommandHandler>();
    container
        .PerInjection<ICommandHandler<ProcessJsonLteScheduleCommand>, ProcessJsonLteScheduleCommandHandler>();
    container.PerInjection<ICommandHandler<InitializeGameModelCommand>, InitializeGameModelCommandHandler>();
}

} // namespace Tovrik
