#pragma once

#include "model/rewards/RewardCommands.h"
#include "rewards/grant/ConsumeInventoryCommand.h"
#include "runtime/Container.h"
#include "runtime/Subscription.h"

namespace Tovrik {

class BalanceModel;
class IPlayFabWrapper;
class ISupremePassService;

/// Consumes the player's items on the backend one after another and grants what the balance says they hold,
/// then turns compensation into gold. Nothing is granted before the backend has confirmed that it is gone
/// there, so nothing is paid twice. An item that the balance does not know waits for one that does.
class ConsumePlayFabInventoryAndGrantRewardsCommandHandler final
    : public ICommandHandler<ConsumePlayFabInventoryAndGrantRewardsCommand> {
public:
    static constexpr const char* CONSUME_COMPENSATION_GOLD = "ConsumeCompensationGold";

    ConsumePlayFabInventoryAndGrantRewardsCommandHandler(
        std::shared_ptr<IPlayFabWrapper> playFab,
        std::shared_ptr<ICommandHandler<GrantRewardCommand>> grantHandler,
        std::shared_ptr<IGrantAndCelebrateRewardsHandler> celebrateHandler,
        std::shared_ptr<BalanceModel> balance, Lazy<ISupremePassService> supremePassService);

    void Handle(const ConsumePlayFabInventoryAndGrantRewardsCommand& cmd) override;

    void Dispose() { lifetime.Dispose(); }

private:
    struct Run;

    void ConsumeNextItem(const std::shared_ptr<Run>& run);
    void ConsumeCompensation(const std::shared_ptr<Run>& run);
    void GrantItem(const StoreItemData& item, int uses, bool doNotGrantVirtualCurrency);
    PlayFabErrorCallback ErrorCallbackOf(const Run& run) const;

    std::shared_ptr<IPlayFabWrapper> playFab;
    std::shared_ptr<ICommandHandler<GrantRewardCommand>> grantHandler;
    std::shared_ptr<IGrantAndCelebrateRewardsHandler> celebrateHandler;
    std::shared_ptr<BalanceModel> balance;
    Lazy<ISupremePassService> supremePassService;
    Lifetime lifetime;
};

} // namespace Tovrik
