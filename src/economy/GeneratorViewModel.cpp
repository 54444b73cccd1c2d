/*
 * Connects one generator row to the resources, the buy modifier and the generator's manager.
 * WireData replaces all subscriptions; from then on a change of modifier or of a cost resource
 * recomputes QtyToPurchase, and a change of manager or science refreshes the two upgrade flags.
 * OnBuy takes the price, credits the units and then announces the purchase. The callbacks read the
 * `Generator` member, so it may change only after the old wiring is cleared.
 */
#include "economy/GeneratorViewModel.h"

#include "core/ReplayBroker.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/economy/EconomyEvents.h"
#include "model/economy/IndustryModel.h"
#include "model/progression/RankModel.h"
#include "model/rewards/ResearcherModel.h"
#include "rewards/researchers/ResearcherService.h"
#include "runtime/MessageBroker.h"
#include "ui/theme/TovrikColors.h"

#include <cmath>

namespace Tovrik {
namespace {

constexpr const char* CREW_ID = "comrade";
/// So many of an industry's highest unlocked generators are always worth buying.
constexpr int CURRENT_GENERATORS = 2;

// A hard modifier is all or nothing: 10 with 7 affordable gives 0. Otherwise Qty is the share of
// the affordable count to buy, so 0.5 of 7 gives 3, and 0.5 of 1 is raised to 1 so that an
// affordable unit can always be bought.
double QuantityToBuy(const BuyModifier& modifier, double affordable)
{
    if (modifier.Hard)
        return modifier.Qty <= affordable ? modifier.Qty : 0;
    return affordable >= 1 ? std::max(1.0, std::floor(modifier.Qty * affordable)) : 0;
}

GeneratorViewModel::PriceColor ColorOfPrice(const CostModel& cost, double onHand)
{
    return cost.DiscountedCost() < onHand ? TovrikColors::GreenTextColor : TovrikColors::WarningTextColor;
}

} // namespace

GeneratorViewModel::GeneratorViewModel(std::shared_ptr<GameModel> gameModel,
                                       std::shared_ptr<ResearcherService> researcherService,
                                       std::shared_ptr<BalanceModel> balanceModel)
    : gameModel(std::move(gameModel)), researcherService(std::move(researcherService)),
      balanceModel(std::move(balanceModel))
{}

void GeneratorViewModel::WireData(std::shared_ptr<GeneratorModel> generator)
{
    wiring.Clear();
    // Wiring the same generator again keeps its mark; switching to another one, or to null, counts
    // the old one as seen.
    if (generator != Generator)
        ClearNewMark();
    Generator = std::move(generator);
    if (!Generator)
        return;

    ReplayBroker::Default()
        ->Receive<BuyModifierChangedEvent>()
        .Subscribe([this](const BuyModifierChangedEvent& event) { OnBuyQtyChanged(event.Modifier); })
        .AddTo(wiring);
    for (const CostModel& cost : Generator->Cost) {
        gameModel->Resources->At(cost.Resource)
            ->Changes()
            .Subscribe([this] { UpdateQtyToPurchase(); })
            .AddTo(wiring);
    }
    FollowManager();
    ClearNewMarkOnceSeen();
}

void GeneratorViewModel::FollowManager()
{
    const auto manager = researcherService->GetManagerForGenerator(*Generator);
    const auto refresh = [this, manager] {
        const bool ready = manager && researcherService->IsLevelUpReady(*manager, manager->Quantity.Value());
        ManagerUpgradeReady.Set(ready);
        ManagerLevelUpReadyAndCanAfford.Set(ready && researcherService->CanAffordLevelUp(*manager));
    };
    // Running this before the null check resets both flags for a generator without a manager,
    // which would otherwise keep those of the row's previous generator.
    refresh();
    if (!manager)
        return;
    // Cards and level decide whether the upgrade is ready, and science whether it can be paid, so
    // each of the three has to trigger the refresh.
    manager->Quantity.Changes().Subscribe(refresh).AddTo(wiring);
    manager->Level.Changes().Subscribe(refresh).AddTo(wiring);
    researcherService->Science().Changes().Subscribe(refresh).AddTo(wiring);
}

void GeneratorViewModel::OnDisable()
{
    wiring.Clear();
    ClearNewMark();
}

void GeneratorViewModel::Dispose()
{
    wiring.Dispose();
}

void GeneratorViewModel::ClearNewMarkOnceSeen()
{
    // IsVisable is tested when a state arrives, so the row has to set it before then for the mark
    // to be cleared this way. Switch drops the wait for an earlier state when a newer one passes
    // the filter.
    Generator->Unlocked
        .Where([this](UnlockState state) { return HasFlag(state, UnlockState::New) && IsVisable; })
        .Switch([this] { return IsVisable->First([](bool visible) { return visible; }); })
        .Subscribe([this] { ClearNewMark(); })
        .AddTo(wiring);
}

void GeneratorViewModel::ClearNewMark()
{
    if (Generator)
        Generator->Unlocked.Set(WithoutFlag(Generator->Unlocked.Value(), UnlockState::New));
}

void GeneratorViewModel::OnBuyQtyChanged(const BuyModifier& modifier)
{
    currentBuyModifier = modifier;
    // A modifier that is not hard holds a share rather than a count, so the button falls back to
    // 1.
    MinimumBuyAmount.Set(modifier.Hard ? modifier.Qty : 1);
    UpdateQtyToPurchase();
}

void GeneratorViewModel::UpdateQtyToPurchase()
{
    // Resources can change before a modifier has arrived, and then there is nothing to compute. An
    // empty cost list would leave the affordable count below at infinity.
    if (!currentBuyModifier || Generator->Cost.Count() == 0)
        return;
    double affordable = std::numeric_limits<double>::infinity();
    for (const CostModel& cost : Generator->Cost) {
        const double onHand = gameModel->Resources->At(cost.Resource)->Value();
        // The scarcest resource decides: 50 on hand at 8 each allows 6, 9 on hand at 3 each allows
        // 3, so 3 are affordable.
        affordable = std::min(affordable, std::floor(onHand / cost.DiscountedCost()));
    }
    Generator->QtyToPurchase.Set(QuantityToBuy(*currentBuyModifier, affordable));
}

bool GeneratorViewModel::DangerousPurchaseAmount(double /*quantity*/) const
{
    const auto& rank = gameModel->Rank.Value();
    const auto industry = Generator ? Generator->IndustryModel() : nullptr;
    if (!industry || !rank || rank->Rank < balanceModel->MiscBalance.ComradeSpendWarningEnableRank)
        return false;
    // Buying exactly one at a time never asks for confirmation.
    if (currentBuyModifier == BuyModifier{1, true})
        return false;
    if (!Generator->Cost.ContainsResource(Resources::TryGet(CREW_ID)))
        return false;
    const auto unlocked = std::ranges::count_if(industry->Generators, [](const auto& generator) {
        return HasFlag(generator->Unlocked.Value(), UnlockState::Unlocked);
    });
    // With 5 generators unlocked the bound is 3, so positions 0 to 2 give a warning and 3 and 4 do
    // not. With two or fewer unlocked, none does. This relies on the industry listing its
    // generators from lowest to highest.
    return industry->Generators.IndexOf(Generator) < unlocked - CURRENT_GENERATORS;
}

void GeneratorViewModel::OnBuy(double quantity, bool dangerous)
{
    // Paying changes the resources that this row listens to, which recomputes QtyToPurchase and
    // may lead to a rewiring. The local pointer and the quantity passed by value keep the purchase
    // on its original terms.
    const std::shared_ptr<GeneratorModel> bought = Generator;
    if (!bought)
        return;
    for (const CostModel& cost : bought->Cost) {
        // With very large amounts, rounding can put the price of all that is affordable above what is there.
        ResourceOnHandQuantity& onHand = *gameModel->Resources->At(cost.Resource);
        onHand.Set(std::max(0.0, onHand.Value() - cost.DiscountedCost() * quantity));
    }
    gameModel->Resources->At(bought->ResourceType)->Add(quantity);
    // Published last, so that listeners see the price already paid and the units already credited.
    MessageBroker::Default()->Publish(GeneratorBuyEvent{bought, quantity, dangerous});
}

void GeneratorViewModel::OnRun()
{
    // Only the state is set here; GeneratorRunnerService reacts to it and loads a full cycle if
    // the last one has run out.
    if (Generator && Generator->QtyOwned().Value() > 0)
        Generator->CurrentState.Set(GeneratorState::Running);
}

std::vector<GeneratorViewModel::PriceColor> GeneratorViewModel::GetLimitingPriceColors() const
{
    // The colours follow the order of the cost lines, and a generator must be wired.
    std::vector<PriceColor> colors;
    for (const CostModel& cost : Generator->Cost)
        colors.push_back(ColorOfPrice(cost, gameModel->Resources->At(cost.Resource)->Value()));
    return colors;
}

std::vector<Observable<GeneratorViewModel::PriceColor>>
GeneratorViewModel::GetLimitingPriceColorsObservable() const
{
    std::vector<Observable<PriceColor>> colors;
    colors.reserve(Generator->Cost.Count());
    for (int line = 0; line < Generator->Cost.Count(); ++line) {
        // Each stream holds its own pointer to the generator and looks the cost line up again for
        // each new amount, so it uses the current discount and stays with that generator after the
        // row is rewired.
        colors.push_back(gameModel->Resources->At(Generator->Cost[line].Resource)
                             ->Select([generator = Generator, line](double onHand) {
                                 return ColorOfPrice(generator->Cost[line], onHand);
                             }));
    }
    return colors;
}

} // namespace Tovrik
