#pragma once

#include "events/specops/ISupremePassService.h"
#include "runtime/Subscription.h"

#include <memory>
#include <vector>

namespace Tovrik {

class BalanceModel;
class GameModel;
class IDateTimeService;
class IStoreItemService;
class TimerService;
class UniverseModel;
struct CatalogStoreItem;
struct PlayerSeasonModel;
struct SupremePassDataModel;

/// Keeps the season pass: it goes on sale with the operations, copies its perks into the model while it is
/// active, renews the free replacement of an operation each morning, and lapses with the season. The
/// features that have a perk watch the model.
class SupremePassService final : public ISupremePassService {
public:
    static constexpr int FREE_REROLL_HOUR_UTC = 8;

    SupremePassService(std::shared_ptr<TimerService> timers, std::shared_ptr<IDateTimeService> dateTime,
                       std::shared_ptr<IStoreItemService> storeItems, std::shared_ptr<GameModel> gameModel,
                       std::shared_ptr<BalanceModel> balance, std::shared_ptr<UniverseModel> universe);

    void Init() override;
    void PurchaseSupremePass(Callback<void()> onComplete) override;
    void SupremePassPurchased() override;
    void Dispose();

private:
    void FindStoreItem(const std::vector<std::shared_ptr<CatalogStoreItem>>& catalog);
    void WaitForUnlockRank();
    void Activate();
    void ClearPerks();
    void OnSeason(int number);
    void OfferFreeReroll();
    void CountDownToFreeReroll();

    std::shared_ptr<TimerService> timers;
    std::shared_ptr<IDateTimeService> dateTime;
    std::shared_ptr<IStoreItemService> storeItems;
    std::shared_ptr<BalanceModel> balance;
    std::shared_ptr<UniverseModel> universe;
    std::shared_ptr<SupremePassDataModel> pass;
    std::shared_ptr<PlayerSeasonModel> season;
    /// Either the wait for the free replacement to be used, or the countdown to the next.
    Subscription freeReroll;
    Subscription seasonWatch;
    Lifetime lifetime;
};

} // namespace Tovrik
