#pragma once

#include "model/economy/BuyModifier.h"
#include "runtime/ReactiveProperty.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tovrik {

class BalanceModel;
class GameModel;
class GeneratorModel;
class ResearcherService;
struct ThemedTextColor;

/// The rules behind one generator row. It keeps the generator's `QtyToPurchase` in step with the buy
/// modifier and the resources on hand, carries out purchases, and says which of them need a confirmation.
class GeneratorViewModel {
public:
    using PriceColor = std::shared_ptr<const ThemedTextColor>;

    GeneratorViewModel(std::shared_ptr<GameModel> gameModel,
                       std::shared_ptr<ResearcherService> researcherService,
                       std::shared_ptr<BalanceModel> balanceModel);

    /// Null while the row is unwired.
    std::shared_ptr<GeneratorModel> Generator;
    /// The count that the buy button shows while nothing is affordable.
    ReactiveProperty<double> MinimumBuyAmount{1.0};
    /// The generator's manager has the cards for the next level.
    ReactiveProperty<bool> ManagerUpgradeReady;
    /// And the science on hand pays for it.
    ReactiveProperty<bool> ManagerLevelUpReadyAndCanAfford;
    /// Set by the row: whether it is on screen. A new generator loses its mark once it has been seen.
    std::optional<Observable<bool>> IsVisable;

    /// Null unbinds.
    void WireData(std::shared_ptr<GeneratorModel> generator);
    /// Unbinds what the row has shown, which therefore is no longer new.
    void OnDisable();
    void Dispose();

    /// Whether a purchase would pour crew into a generator that the player has outgrown.
    bool DangerousPurchaseAmount(double quantity) const;
    /// The caller passes what `QtyToPurchase` gave; the price is not checked again.
    void OnBuy(double quantity, bool dangerous);
    /// Starts a cycle of a manual generator.
    void OnRun();

    /// One for each cost line: green while the player has more than it asks, else the warning colour.
    std::vector<PriceColor> GetLimitingPriceColors() const;
    std::vector<Observable<PriceColor>> GetLimitingPriceColorsObservable() const;

private:
    void OnBuyQtyChanged(const BuyModifier& modifier);
    void UpdateQtyToPurchase();
    void FollowManager();
    void ClearNewMarkOnceSeen();
    void ClearNewMark();

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<ResearcherService> researcherService;
    std::shared_ptr<BalanceModel> balanceModel;
    std::optional<BuyModifier> currentBuyModifier;
    Lifetime wiring;
};

} // namespace Tovrik
