#pragma once

#include "model/rewards/PendingConsume.h"
#include "model/rewards/RewardCommands.h"
#include "rewards/grant/ConsumeInventoryCommand.h"
#include "runtime/Container.h"
#include "runtime/Subscription.h"

#include <set>

namespace Tovrik {

class BalanceModel;
class GameModel;
class IPlayFabWrapper;
class ISaveService;
class ISupremePassService;

/// Consumes the player's items on the backend one after another and grants what the balance says they hold,
/// then turns compensation into gold. Nothing is granted before the backend has confirmed that it is gone
/// there, so nothing is paid twice. An item that the balance does not know waits for one that does.
///
/// Each consume is saved as a `PendingConsume` before it is sent, under an id of its own that the backend
/// answers only once. One whose answer was lost, garbled or never waited for is sent again first by the
/// next run, in this game or the next, and paid when the backend confirms it; it is dropped when the
/// backend says that it cannot be done.
class ConsumePlayFabInventoryAndGrantRewardsCommandHandler final
    : public ICommandHandler<ConsumePlayFabInventoryAndGrantRewardsCommand> {
public:
    static constexpr const char* CONSUME_COMPENSATION_GOLD = "ConsumeCompensationGold";
    static constexpr const char* REQUEST_ID = "RequestId";

    ConsumePlayFabInventoryAndGrantRewardsCommandHandler(
        std::shared_ptr<IPlayFabWrapper> playFab,
        std::shared_ptr<ICommandHandler<GrantRewardCommand>> grantHandler,
        std::shared_ptr<IGrantAndCelebrateRewardsHandler> celebrateHandler,
        std::shared_ptr<BalanceModel> balance, Lazy<ISupremePassService> supremePassService,
        std::shared_ptr<GameModel> gameModel, std::shared_ptr<ISaveService> saveService);

    void Handle(const ConsumePlayFabInventoryAndGrantRewardsCommand& cmd) override;

    void Dispose() { lifetime.Dispose(); }

private:
    struct Run;

    void AskAgain(const std::shared_ptr<Run>& run);
    void ConsumeNextItem(const std::shared_ptr<Run>& run);
    void ConsumeCompensation(const std::shared_ptr<Run>& run);
    void Send(const std::shared_ptr<Run>& run, const PendingConsume& consume, bool askedBefore);
    void Continue(const std::shared_ptr<Run>& run);
    /// Whether the run leaves an item instance, or the compensation for an empty id, to a consume sent
    /// before.
    bool IsTaken(const Run& run, const std::string& itemInstanceId) const;
    /// Saves the consume, then sends it; or nothing while the game cannot save.
    void Take(const std::shared_ptr<Run>& run, const PendingConsume& consume);
    /// Whether it was still waiting.
    bool Forget(const PendingConsume& consume);
    /// An item that only the other game sells waits for that game, which alone can grant what it holds.
    bool IsSoldHere(const PendingConsume& consume) const;
    void GrantItem(const StoreItemData& item, int uses, bool doNotGrantVirtualCurrency);
    PlayFabErrorCallback ErrorCallbackOf(const Run& run) const;

    std::shared_ptr<IPlayFabWrapper> playFab;
    std::shared_ptr<ICommandHandler<GrantRewardCommand>> grantHandler;
    std::shared_ptr<IGrantAndCelebrateRewardsHandler> celebrateHandler;
    std::shared_ptr<BalanceModel> balance;
    Lazy<ISupremePassService> supremePassService;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<ISaveService> saveService;
    /// Request ids sent by this handler and not yet answered.
    std::set<std::string> inFlight;
    Lifetime lifetime;
};

} // namespace Tovrik
