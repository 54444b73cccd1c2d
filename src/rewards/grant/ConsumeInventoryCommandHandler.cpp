#include "rewards/grant/ConsumeInventoryCommandHandler.h"

#include "core/logging/QelLogger.h"
#include "events/specops/ISupremePassService.h"
#include "model/BalanceModel.h"
#include "model/economy/ResourceModel.h"
#include "model/store/StoreItemData.h"
#include "platform/backend/IPlayFabWrapper.h"
#include "runtime/Errors.h"
#include "runtime/Rounding.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Tovrik {
namespace {

using Handler = ConsumePlayFabInventoryAndGrantRewardsCommandHandler;

constexpr const char* COMPENSATION_CODE = "CG";
constexpr const char* GOLD_CODE = "GO";

/// One entry for each use, and for each capsule. They are grouped by type, with gold as the last resource.
std::vector<RewardModelOriginPair> ListRewards(const StoreItemData& item, int uses, bool withoutCurrency)
{
    std::vector<RewardModelOriginPair> list;
    for (const RewardModel& reward : item.Rewards) {
        if (withoutCurrency && reward.Reward == RewardType::VirtualCurrency)
            continue;
        const int each = reward.Reward == RewardType::Gacha ? std::max(CeilToInt(reward.Value), 0) : 1;
        list.insert(list.end(), static_cast<std::size_t>(std::int64_t{each} * uses),
                    {reward, RewardOrigin::StorePaid});
    }

    const std::string goldId = Resources::GetByCurrency(GOLD_CODE)->Id;
    std::ranges::stable_sort(list, {}, [&](const RewardModelOriginPair& pair) {
        const RewardModel& reward = pair.RewardModel;
        return std::pair(reward.Reward, reward.Reward == RewardType::Resources && reward.RewardId == goldId);
    });
    return list;
}

bool ReportsGold(const ExecuteCloudScriptResult& result)
{
    const auto paid = nlohmann::json::parse(result.FunctionResult.value_or(""), nullptr, false);
    const auto gold = paid.find(GOLD_CODE);
    return gold != paid.end() && gold->is_number_integer() && *gold > 0;
}

} // namespace

struct Handler::Run {
    void Finish() const
    {
        if (Command.OnItemsConsumed)
            Command.OnItemsConsumed(Consumed);
    }

    ConsumePlayFabInventoryAndGrantRewardsCommand Command;
    std::shared_ptr<GetUserInventoryResult> Holdings;
    std::size_t NextInstance = 0;
    std::vector<std::shared_ptr<StoreItemData>> Consumed;
};

Handler::ConsumePlayFabInventoryAndGrantRewardsCommandHandler(
    std::shared_ptr<IPlayFabWrapper> playFab,
    std::shared_ptr<ICommandHandler<GrantRewardCommand>> grantHandler,
    std::shared_ptr<IGrantAndCelebrateRewardsHandler> celebrateHandler, std::shared_ptr<BalanceModel> balance,
    Lazy<ISupremePassService> supremePassService)
    : playFab(std::move(playFab)), grantHandler(std::move(grantHandler)),
      celebrateHandler(std::move(celebrateHandler)), balance(std::move(balance)),
      supremePassService(std::move(supremePassService))
{}

void Handler::Handle(const ConsumePlayFabInventoryAndGrantRewardsCommand& cmd)
{
    const auto run = std::make_shared<Run>(Run{cmd, cmd.UseThisInventoryInsteadOfRetrievingFromPlayFab});
    if (run->Holdings)
        return ConsumeNextItem(run);

    playFab->GetUserInventory(lifetime.Guard([this, run](const GetUserInventoryResult& holdings) {
        run->Holdings = std::make_shared<GetUserInventoryResult>(holdings);
        ConsumeNextItem(run);
    }),
                              ErrorCallbackOf(*run));
}

void Handler::ConsumeNextItem(const std::shared_ptr<Run>& run)
{
    while (run->NextInstance < run->Holdings->Inventory.size()) {
        const ItemInstance& instance = run->Holdings->Inventory[run->NextInstance++];
        const int uses = instance.RemainingUses.value_or(0);
        if (uses <= 0)
            continue;
        const auto item = balance->StoreItemDataCollection->TryGetValue(instance.ItemId);
        if (!item) {
            QelLogger::GetLogger<Handler>().Warning("Leaving the unknown item [{0}] in the inventory.",
                                                    instance.ItemId);
            continue;
        }

        const auto onConsumed = [this, run, item, uses](const ConsumeItemResult&) {
            run->Consumed.push_back(item);
            // A fault in one item's contents must not keep the caller waiting, nor hold back the others.
            Guarded([&] { GrantItem(*item, uses, run->Command.DoNotGrantVirtualCurrency); });
            ConsumeNextItem(run);
        };
        return playFab->ConsumeItem(instance.ItemInstanceId, uses, lifetime.Guard(onConsumed),
                                    ErrorCallbackOf(*run));
    }
    ConsumeCompensation(run);
}

void Handler::GrantItem(const StoreItemData& item, int uses, bool doNotGrantVirtualCurrency)
{
    if (item.ItemClass == ItemClass::VirtualCurrencyGold) {
        for (int use = 0; use < uses; ++use)
            for (const RewardModel& reward : item.Rewards)
                grantHandler->Handle({reward, RewardOrigin::StorePaid});
    } else if (!item.Rewards.empty()) {
        GrantAndCelebrateRewardsCommand grant{.Rewards = ListRewards(item, uses, doNotGrantVirtualCurrency),
                                              .InitialAnimationDelay = true};
        if (grant.Rewards.size() > 1)
            grant.ShowRewardTrackCommand.emplace(grant.Rewards);
        celebrateHandler->Handle(grant);
    } else if (item.ItemClass == ItemClass::SupremePass) {
        supremePassService->SupremePassPurchased();
    }
}

void Handler::ConsumeCompensation(const std::shared_ptr<Run>& run)
{
    const auto owed = run->Holdings->VirtualCurrency.find(COMPENSATION_CODE);
    if (owed == run->Holdings->VirtualCurrency.end() || owed->second <= 0)
        return run->Finish();

    const auto onConsumed = [this, run, gold = owed->second](const ExecuteCloudScriptResult& result) {
        if (ReportsGold(result)) {
            run->Holdings->VirtualCurrency[COMPENSATION_CODE] = 0;
            const RewardModel reward(RewardType::VirtualCurrency, GOLD_CODE, gold);
            celebrateHandler->Handle(
                {.Rewards = {{reward, RewardOrigin::Support}}, .InitialAnimationDelay = true});
        }
        run->Finish();
    };
    playFab->ExecuteCloudScript(CONSUME_COMPENSATION_GOLD, lifetime.Guard(onConsumed), ErrorCallbackOf(*run));
}

PlayFabErrorCallback Handler::ErrorCallbackOf(const Run& run) const
{
    return lifetime.Guard([onError = run.Command.OnError](const PlayFabError& error) {
        if (onError)
            onError(error);
    });
}

} // namespace Tovrik
