/*
 * Works through one shared Run, which the callbacks carry from one backend call to the next, so a
 * run has a single request open at a time. Handle gathers the unanswered consumes, AskAgain sends
 * them and then gets the holdings, ConsumeNextItem and ConsumeCompensation pick what to take, and
 * Send deals with the answer and goes on through Continue. New consumes pass through Take, which
 * records them in the game model's PendingConsumes. Forget removes them there, and its result
 * decides whether an answer is paid.
 */
#include "rewards/grant/ConsumeInventoryCommandHandler.h"

#include "core/logging/QelLogger.h"
#include "data/save/ISaveService.h"
#include "engine/Encoding.h"
#include "events/specops/ISupremePassService.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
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
        // A capsule reward's Value is a number of capsules, rounded up, and GrantGacha opens one
        // for each entry: Value 2.5 and 2 uses make 3 * 2 = 6 entries. Other rewards get one entry
        // a use with their Value unchanged. The lower bound of 0 and the 64-bit product keep the
        // insert count from turning negative or overflowing.
        const int each = reward.Reward == RewardType::Gacha ? std::max(CeilToInt(reward.Value), 0) : 1;
        list.insert(list.end(), static_cast<std::size_t>(std::int64_t{each} * uses),
                    {reward, RewardOrigin::StorePaid});
    }

    const std::string goldId = Resources::GetByCurrency(GOLD_CODE)->Id;
    // False sorts before true, which puts gold behind the other Resources. The sort is stable, so
    // rewards with equal keys keep the order of the balance.
    std::ranges::stable_sort(list, {}, [&](const RewardModelOriginPair& pair) {
        const RewardModel& reward = pair.RewardModel;
        return std::pair(reward.Reward, reward.Reward == RewardType::Resources && reward.RewardId == goldId);
    });
    return list;
}

bool ReportsGold(const ExecuteCloudScriptResult& result)
{
    // With exceptions turned off, unreadable text gives a discarded value, in which find returns
    // end, just as it does in JSON that is not an object. A missing or garbled result therefore
    // counts as no gold.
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
    // Null until the backend has answered, unless the caller supplied it.
    std::shared_ptr<GetUserInventoryResult> Holdings;
    /// What earlier runs asked for and never heard the answer to. It is asked for first, and what it
    /// takes is left out of the holdings, which may have been read before it was taken.
    std::vector<PendingConsume> Unanswered;
    // This position and the next one move on before a request is sent, so the answer resumes
    // behind it.
    std::size_t NextUnanswered = 0;
    std::size_t NextInstance = 0;
    std::vector<std::shared_ptr<StoreItemData>> Consumed;
};

Handler::ConsumePlayFabInventoryAndGrantRewardsCommandHandler(
    std::shared_ptr<IPlayFabWrapper> playFab,
    std::shared_ptr<ICommandHandler<GrantRewardCommand>> grantHandler,
    std::shared_ptr<IGrantAndCelebrateRewardsHandler> celebrateHandler, std::shared_ptr<BalanceModel> balance,
    Lazy<ISupremePassService> supremePassService, std::shared_ptr<GameModel> gameModel,
    std::shared_ptr<ISaveService> saveService)
    : playFab(std::move(playFab)), grantHandler(std::move(grantHandler)),
      celebrateHandler(std::move(celebrateHandler)), balance(std::move(balance)),
      supremePassService(std::move(supremePassService)), gameModel(std::move(gameModel)),
      saveService(std::move(saveService))
{}

void Handler::Handle(const ConsumePlayFabInventoryAndGrantRewardsCommand& cmd)
{
    const auto run = std::make_shared<Run>(Run{cmd, cmd.UseThisInventoryInsteadOfRetrievingFromPlayFab});
    // A consume that another run still waits for is left to that run. Its instance is passed over
    // here all the same, because IsTaken also looks in PendingConsumes.
    for (const PendingConsume& consume : gameModel->PendingConsumes)
        if (!inFlight.contains(consume.RequestId) && IsSoldHere(consume))
            run->Unanswered.push_back(consume);
    AskAgain(run);
}

void Handler::AskAgain(const std::shared_ptr<Run>& run)
{
    if (run->NextUnanswered < run->Unanswered.size())
        return Send(run, run->Unanswered[run->NextUnanswered++], true);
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
        // All uses go in one consume: an instance with 3 left is sent once with a count of 3. A
        // missing number is read as 0 and passed over.
        const int uses = instance.RemainingUses.value_or(0);
        if (uses <= 0 || IsTaken(*run, instance.ItemInstanceId))
            continue;
        if (!balance->StoreItemDataCollection->TryGetValue(instance.ItemId)) {
            QelLogger::GetLogger<Handler>().Warning("Leaving the unknown item [{0}] in the inventory.",
                                                    instance.ItemId);
            continue;
        }
        return Take(run, {Encoding::NewGuid(), instance.ItemInstanceId, instance.ItemId, uses});
    }
    ConsumeCompensation(run);
}

void Handler::ConsumeCompensation(const std::shared_ptr<Run>& run)
{
    const auto owed = run->Holdings->VirtualCurrency.find(COMPENSATION_CODE);
    if (owed == run->Holdings->VirtualCurrency.end() || owed->second <= 0 || IsTaken(*run, {}))
        return run->Finish();
    // Empty item ids mark the consume as compensation, and the amount owed becomes its Count.
    Take(run, {Encoding::NewGuid(), {}, {}, owed->second});
}

bool Handler::IsTaken(const Run& run, const std::string& itemInstanceId) const
{
    const auto isIt = [&](const PendingConsume& consume) { return consume.ItemInstanceId == itemInstanceId; };
    // Unanswered keeps its entries after Forget has dropped them from PendingConsumes, so holdings
    // that still list the instance do not lead to a second consume. PendingConsumes adds what
    // other runs have sent.
    return std::ranges::any_of(run.Unanswered, isIt) || std::ranges::any_of(gameModel->PendingConsumes, isIt);
}

void Handler::Take(const std::shared_ptr<Run>& run, const PendingConsume& consume)
{
    // A game that can no longer save would forget the answer with the request, and the backend would keep
    // what it took. Left in the inventory, it waits for the next run.
    if (saveService->IsRebooting()) {
        if (run->Command.OnError)
            run->Command.OnError({.Error = PlayFabErrorCode::Unknown,
                                  .ErrorMessage = "Nothing is consumed while the game cannot save."});
        return;
    }
    // On the disk before the backend hears of it: from here on the backend may take it at any moment.
    gameModel->PendingConsumes.push_back(consume);
    saveService->SaveLocallyNow();
    Send(run, consume, false);
}

bool Handler::IsSoldHere(const PendingConsume& consume) const
{
    return consume.IsCompensation() || balance->StoreItemDataCollection->TryGetValue(consume.ItemId);
}

bool Handler::Forget(const PendingConsume& consume)
{
    return std::erase(gameModel->PendingConsumes, consume) > 0;
}

void Handler::Send(const std::shared_ptr<Run>& run, const PendingConsume& consume, bool askedBefore)
{
    // Added before the call, so that a run started while the answer is due does not send the same
    // request.
    inFlight.insert(consume.RequestId);
    const auto onError = [this, run, consume, askedBefore](const PlayFabError& error) {
        inFlight.erase(consume.RequestId);
        // Without the backend's own answer the consume may or may not have been made: it is asked again.
        const bool isRefused = error.Error == PlayFabErrorCode::ItemNotFound ||
                               error.Error == PlayFabErrorCode::NoRemainingUses ||
                               error.Error == PlayFabErrorCode::InvalidParams;
        // A refused consume is dropped for good. After any other error it stays in PendingConsumes
        // for a later run.
        if (isRefused)
            Forget(consume);
        // For a repeated request a refusal is an expected outcome, and the run goes on with the
        // next one. For a first attempt it goes to OnError and ends the run.
        if (isRefused && askedBefore) {
            QelLogger::GetLogger<Handler>().Warning(
                "The backend has nothing left for [{0}]: {1}",
                consume.IsCompensation() ? "compensation" : consume.ItemId, error.ToString());
            return AskAgain(run);
        }
        if (run->Command.OnError)
            run->Command.OnError(error);
    };

    if (consume.IsCompensation()) {
        const auto onConsumed = [this, run, consume](const ExecuteCloudScriptResult& result) {
            inFlight.erase(consume.RequestId);
            // Forget stands first, so the record goes even if the script reports no gold. The gold
            // credited is the Count taken from the holdings; the script's number only decides
            // whether it is credited.
            if (Forget(consume) && ReportsGold(result)) {
                const RewardModel reward(RewardType::VirtualCurrency, GOLD_CODE, consume.Count);
                celebrateHandler->Handle(
                    {.Rewards = {{reward, RewardOrigin::Support}}, .InitialAnimationDelay = true});
            }
            // Without the 0, ConsumeNextItem would come back to ConsumeCompensation, find the same
            // sum and take it again. Holdings are still null when this consume was sent ahead of
            // the fetch.
            if (run->Holdings)
                run->Holdings->VirtualCurrency[COMPENSATION_CODE] = 0;
            Continue(run);
        };
        return playFab->ExecuteCloudScript(CONSUME_COMPENSATION_GOLD,
                                           nlohmann::ordered_json{{REQUEST_ID, consume.RequestId}},
                                           lifetime.Guard(onConsumed), lifetime.Guard(onError));
    }

    const auto onConsumed = [this, run, consume](const ConsumeItemResult&) {
        inFlight.erase(consume.RequestId);
        const auto item = balance->StoreItemDataCollection->TryGetValue(consume.ItemId);
        if (Forget(consume) && item) {
            // Listed before it is granted, so the item is reported to the caller even if granting
            // it throws.
            run->Consumed.push_back(item);
            // A fault in one item's contents must not keep the caller waiting, nor hold back the others.
            Guarded([&] { GrantItem(*item, consume.Count, run->Command.DoNotGrantVirtualCurrency); });
        }
        Continue(run);
    };
    playFab->ConsumeItem(consume.ItemInstanceId, consume.Count, lifetime.Guard(onConsumed),
                         lifetime.Guard(onError), consume.RequestId);
}

void Handler::Continue(const std::shared_ptr<Run>& run)
{
    // New items wait until the unanswered consumes have been sent and the holdings are there;
    // AskAgain sees to both.
    if (run->NextUnanswered < run->Unanswered.size() || !run->Holdings)
        return AskAgain(run);
    ConsumeNextItem(run);
}

void Handler::GrantItem(const StoreItemData& item, int uses, bool doNotGrantVirtualCurrency)
{
    // A pack of gold is granted without a celebration, and the flag has no say here: 2 uses of a
    // pack with one reward make 2 grants.
    if (item.ItemClass == ItemClass::VirtualCurrencyGold) {
        for (int use = 0; use < uses; ++use)
            for (const RewardModel& reward : item.Rewards)
                grantHandler->Handle({reward, RewardOrigin::StorePaid});
    } else if (!item.Rewards.empty()) {
        GrantAndCelebrateRewardsCommand grant{.Rewards = ListRewards(item, uses, doNotGrantVirtualCurrency),
                                              .InitialAnimationDelay = true};
        // The track lists the expanded entries, so one reward with 2 uses already gets a track,
        // while a single entry gets none.
        if (grant.Rewards.size() > 1)
            grant.ShowRewardTrackCommand.emplace(grant.Rewards);
        celebrateHandler->Handle(grant);
    } else if (item.ItemClass == ItemClass::SupremePass) {
        supremePassService->SupremePassPurchased();
    }
}

PlayFabErrorCallback Handler::ErrorCallbackOf(const Run& run) const
{
    // Captures the callback alone and not the run; the command may have left it empty.
    return lifetime.Guard([onError = run.Command.OnError](const PlayFabError& error) {
        if (onError)
            onError(error);
    });
}

} // namespace Tovrik
