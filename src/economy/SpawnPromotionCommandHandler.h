#pragma once

#include "core/ICommandHandler.h"
#include "model/economy/PromotionModel.h"
#include "runtime/Container.h"
#include "runtime/Subscription.h"

namespace Tovrik {

class BalanceModel;
class GameModel;
class IAssetBundleService;
class INavigationService;
class IQelAssetBundle;
struct PromotionClosed;
struct ShowStoreCommand;

/// Shows the first running promotion that the player has not seen, and takes them where it leads if they
/// accept. `PromotionClosed` is published in every case, also when there is nothing to show.
class SpawnPromotionCommandHandler final : public ICommandHandler<SpawnPromotionCommand> {
public:
    static constexpr int RANK_REQUIRED_START_CONDITION = 6;

    SpawnPromotionCommandHandler(std::shared_ptr<GameModel> gameModel,
                                 std::shared_ptr<BalanceModel> balanceModel,
                                 std::shared_ptr<INavigationService> navigationService,
                                 std::shared_ptr<IAssetBundleService> bundles,
                                 Lazy<ICommandHandler<ShowStoreCommand>> showStoreHandler);

    void Handle(const SpawnPromotionCommand& command) override;
    void Dispose() { lifetime.Dispose(); }

private:
    std::shared_ptr<PromotionModel> ChoosePromotion();
    void OnHistoricalAssetBundleLoaded(const IQelAssetBundle& bundle);
    void OnPromotionClosed(const PromotionClosed& message);
    void HandleGoToTarget();

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balanceModel;
    std::shared_ptr<INavigationService> navigationService;
    std::shared_ptr<IAssetBundleService> bundles;
    Lazy<ICommandHandler<ShowStoreCommand>> showStoreHandler;
    std::shared_ptr<PromotionModel> promotionModel;
    Lifetime lifetime;
};

} // namespace Tovrik
