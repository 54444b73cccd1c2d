#pragma once

#include "core/ICommandHandler.h"
#include "model/store/StoreCommands.h"
#include "runtime/Observable.h"

namespace Tovrik {

class BalanceModel;
class GameModel;
class ISpecOpsRewardService;

/// Sells the next tier of the reward track for gold.
class PurchaseRewardTierViewModel {
public:
    static constexpr const char* LOC_TITLE = "purchaserewardtierview.title";
    static constexpr const char* LOC_SUB_HEADER = "spend.timegems";
    static constexpr const char* LOC_BODY = "purchaserewardtierview.body";
    static constexpr const char* CONTEXT = "advance_tier";

    PurchaseRewardTierViewModel(
        std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balance,
        std::shared_ptr<ISpecOpsRewardService> service,
        std::shared_ptr<ICommandHandler<ShowInsufficientCurrencyCommand>> showInsufficient,
        std::shared_ptr<ICommandHandler<ShowStoreCommand>> showStore);

    /// A player who is short of gold is offered the store; going there counts as complete.
    void PurchaseNextTier(Callback<void()> onComplete, Callback<void()> onCancelled);
    Observable<Unit> SeasonChanged() const;

    /// The tier on sale is the track's last.
    bool NextTierIsMax = false;
    std::string NextTier;
    std::string CurrentTier;
    std::string Cost;
    std::string TitleText;
    std::string SubHeaderText;
    std::string BodyText;

private:
    void UpdateTexts(int tiersReached);

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<ISpecOpsRewardService> service;
    std::shared_ptr<ICommandHandler<ShowInsufficientCurrencyCommand>> showInsufficient;
    std::shared_ptr<ICommandHandler<ShowStoreCommand>> showStore;
    double price;
    Lifetime lifetime;
};

} // namespace Tovrik
