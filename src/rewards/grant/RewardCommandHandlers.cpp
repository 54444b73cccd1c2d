/*
 * Applies rewards to the game model and, if the command brings a history, records what they did.
 * Handle picks the method by reward type; capsules and rewards by rarity come back into Handle
 * with the rewards they turn into. GrantAndCelebrateRewardsCommandHandler runs a whole list
 * through it with one shared history and passes that on to be shown. Totals that go into the
 * history are read before the model changes. RemoveRewardCommandHandler takes back experiments and
 * generator output and leaves other types as they are.
 */
#include "rewards/grant/RewardCommandHandlers.h"

#include "core/logging/QelLogger.h"
#include "economy/ExperimentRunnerService.h"
#include "engine/TextCase.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/economy/ExperimentModel.h"
#include "model/economy/GeneratorModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/rewards/RewardEvents.h"
#include "rewards/capsules/GachaService.h"
#include "rewards/researchers/ResearcherService.h"
#include "runtime/MessageBroker.h"
#include "runtime/Rounding.h"

namespace Tovrik {
namespace {

QelLogger& Logger()
{
    return QelLogger::GetLogger<GrantRewardCommandHandler>();
}

void Record(const GrantRewardCommand& cmd, RewardHistory entry)
{
    if (!cmd.History)
        return;
    // Callers fill in the amounts alone; the reward, its origin and the sub-reward mark come from
    // the command. A reward granted by rarity is thus recorded as the Researcher or Resources
    // reward it became.
    entry.RewardModel = cmd.RewardModel;
    entry.RewardOrigin = cmd.RewardOrigin;
    entry.IsSubReward = cmd.IsSubReward;
    cmd.History->push_back(std::move(entry));
}

Rarity RequireRarity(const std::string& name)
{
    for (const auto& [rarity, rarityName] : EnumNames(Rarity{}))
        if (EqualsIgnoreCase(name, rarityName))
            return rarity;
    // Thrown before anything has been granted or recorded.
    throw std::invalid_argument(Format("[{0}] is not a rarity.", name));
}

} // namespace

GrantRewardCommandHandler::GrantRewardCommandHandler(std::shared_ptr<GameModel> gameModel,
                                                     std::shared_ptr<BalanceModel> balance,
                                                     Lazy<GachaService> gachaService,
                                                     Lazy<ExperimentRunnerService> experimentRunner,
                                                     Lazy<ResearcherService> researcherService)
    : gameModel(std::move(gameModel)), balance(std::move(balance)), gachaService(std::move(gachaService)),
      experimentRunner(std::move(experimentRunner)), researcherService(std::move(researcherService))
{}

void GrantRewardCommandHandler::Handle(const GrantRewardCommand& cmd)
{
    const RewardModel& reward = cmd.RewardModel;
    switch (reward.Reward) {
    case RewardType::Resources: return GrantResource(cmd, Resources::Get(reward.RewardId));
    case RewardType::VirtualCurrency: return GrantResource(cmd, Resources::GetByCurrency(reward.RewardId));
    case RewardType::Gacha: return GrantGacha(cmd);
    case RewardType::Experiment: return GrantExperiment(cmd);
    case RewardType::GeneratorBaseOutput: return GrantGeneratorBaseOutput(cmd);
    case RewardType::ResearcherByRarity: return GrantResearcherByRarity(cmd);
    case RewardType::Researcher: return GrantResearcher(cmd);
    case RewardType::None: break;
    }
    // Reached for None and for values without a case, since the other cases return. Nothing is
    // recorded.
    Logger().Warning("Attempted to grant unknown reward type [{0}]", EnumName(reward.Reward));
}

void GrantRewardCommandHandler::GrantResource(const GrantRewardCommand& cmd,
                                              const std::shared_ptr<ResourceModel>& resource)
{
    if (resource == Resources::None())
        return;
    ResourceOnHandQuantity& onHand = *gameModel->Resources->At(resource);
    // Must come before Add, because onHand refers to the live amount: 100 held and 25 granted are
    // recorded as 100 and 25, not as 125 and 25.
    Record(cmd, {.PreRewardTotal = onHand.Value(), .AppliedRewardQty = cmd.RewardModel.Value});
    onHand.Add(cmd.RewardModel.Value);
}

void GrantRewardCommandHandler::GrantGacha(const GrantRewardCommand& cmd)
{
    const auto lootTable = gachaService->GetLootTable(cmd.RewardModel.RewardId);
    const OpenedGachaModel opened = gachaService->OpenGacha(lootTable);

    // The capsule goes in ahead of its contents, because the celebration takes the sub-rewards
    // right behind a capsule to be what it held. The override stays empty when the opened capsule
    // has the loot table's own id.
    Record(cmd, {.RewardIdOverride = opened.Gacha->Id == lootTable->Id ? std::string() : opened.Gacha->Id});
    for (const RewardModel& content : opened.Rewards)
        Handle({content, cmd.RewardOrigin, cmd.History, true});
    // Published once the contents have been through Handle. It names the capsule that was asked
    // for, not one opened in its place.
    MessageBroker::Default()->Publish(
        GachaOpenedEvent{cmd.RewardModel.RewardId, opened.Rewards, cmd.RewardOrigin});
}

void GrantRewardCommandHandler::GrantExperiment(const GrantRewardCommand& cmd)
{
    if (const auto experiment = gameModel->ExperimentCollection->TryGetValue(cmd.RewardModel.RewardId))
        experimentRunner->WireExperiment(experiment, RoundToInt(cmd.RewardModel.Value));
    // The total is a fixed 1, not a number read from the model.
    Record(cmd, {.PreRewardTotal = 1, .AppliedRewardQty = cmd.RewardModel.Value});
}

void GrantRewardCommandHandler::GrantGeneratorBaseOutput(const GrantRewardCommand& cmd)
{
    GeneratorModel& generator = *gameModel->GeneratorMap.At(Resources::Get(cmd.RewardModel.RewardId));
    Record(cmd, {.PreRewardTotal = generator.Generate.Qty, .AppliedRewardQty = cmd.RewardModel.Value});
    generator.AddGenerationQty(cmd.RewardModel.Value);
}

void GrantRewardCommandHandler::GrantResearcherByRarity(const GrantRewardCommand& cmd)
{
    const Rarity rarity = RequireRarity(cmd.RewardModel.RewardId);
    auto researcher = researcherService->GetRankUnlockedResearcherFromRarity(rarity, {}, false);
    // Asked with true only when the call with false has found nobody.
    if (!researcher)
        researcher = researcherService->GetRankUnlockedResearcherFromRarity(rarity, {}, true);

    // The copy keeps the history, the origin and the sub-reward mark, so a replacement inside a
    // capsule still counts as its content.
    GrantRewardCommand derived = cmd;
    if (researcher) {
        derived.RewardModel = {RewardType::Researcher, researcher->Id, cmd.RewardModel.Value};
    } else {
        // Like any other cards that the player has no use for, they are paid in science.
        Logger().Warning("No researcher of rarity [{0}] is unlocked, paying science.", EnumName(rarity));
        // 3 cards at 10 science each pay 30. The count is rounded half to even, so 2.5 cards count
        // as 2.
        derived.RewardModel = {RewardType::Resources, balance->MiscBalance.SoftCurrencyId,
                               RoundHalfEven(cmd.RewardModel.Value) *
                                   balance->CardToScienceConversion->ValueForRarity(rarity)};
    }
    // Ends after one more pass, since the derived reward is of type Researcher or Resources.
    Handle(derived);
}

void GrantRewardCommandHandler::GrantResearcher(const GrantRewardCommand& cmd)
{
    const RewardModel& reward = cmd.RewardModel;
    const auto researcher = gameModel->ResearcherCollection->TryGetValue(reward.RewardId);
    if (!researcher) {
        // An unknown id also leaves no history entry, so there is nothing to celebrate.
        Logger().Error("Tried to reward researcher [{0}] but key does not exist", reward.RewardId);
        return;
    }

    const int requested = RoundToInt(reward.Value);
    const int cap = researcherService->CardsToMaxLevel(*researcher);
    int added = requested;
    RewardHistory entry;
    // Cards above the cap are paid in science: 6 requested with a cap of 2, at 10 each, add 2
    // cards and (6 - 2) * 10 = 40 science.
    if (reward.Value > cap) {
        ResourceOnHandQuantity& science = *gameModel->Resources->ById(balance->MiscBalance.SoftCurrencyId);
        const std::int64_t perCard = balance->CardToScienceConversion->ValueForRarity(researcher->Rarity);
        entry.PreCompensationSoftCurrency = RoundToInt(science.Value());
        // perCard is 64 bits wide, so the product is too, and Saturate then holds it within the
        // range of int.
        entry.SoftCurrencyCompensation = Saturate<int>((requested - cap) * perCard);
        science.Add(entry.SoftCurrencyCompensation);
        if (researcher->Rarity == Rarity::Supreme)
            gameModel->LastEarnedSupremeId = reward.RewardId;
        added = cap;
    }

    // Read before AddResearcherQuantity changes it. AppliedRewardQty is the capped count, while
    // the recorded reward keeps the requested Value; CelebrateResearcher shows both.
    entry.PreRewardTotal = researcher->Quantity.Value();
    entry.AppliedRewardQty = added;
    researcherService->AddResearcherQuantity(researcher, added, requested);
    Record(cmd, std::move(entry));
}

RewardHistoryQueue GrantAndCelebrateRewardsCommandHandler::Handle(const GrantAndCelebrateRewardsCommand& cmd)
{
    RewardHistoryQueue history;
    // The whole list is granted before the celebration is asked for, so a screen that waits or
    // fails holds back no reward. The history is a local, so its address is good only until this
    // method returns.
    for (const RewardModelOriginPair& pair : cmd.Rewards)
        grantHandler->Handle({pair.RewardModel, pair.RewardOrigin, &history});

    // The celebration pops entries off its own copy, and the caller gets the full history back.
    celebrateHandler->Handle({.History = history,
                              .ShowRewardTrackCommand = cmd.ShowRewardTrackCommand,
                              .InitialAnimationDelay = cmd.InitialAnimationDelay,
                              .CelebrationCompleteHandler = cmd.CelebrationsCompleteHandler,
                              .CelebrationWhiteList = cmd.CelebrationWhiteList});
    return history;
}

void RemoveRewardCommandHandler::Handle(const RemoveRewardCommand& cmd)
{
    const RewardModel& reward = cmd.Reward;
    if (reward.Reward == RewardType::Experiment) {
        const auto experiment = gameModel->ExperimentCollection->Get(reward.RewardId);
        // The runner ends a timed boost, with all its stacks, at its next tick.
        if (experiment->Lifespan == ExperimentModel::ELifespan::Timed)
            experiment->TimeRemaining.Set(0);
        else
            experimentRunner->RemoveExperimentBonus(experiment, RoundToInt(reward.Value));
    } else if (reward.Reward == RewardType::GeneratorBaseOutput) {
        // Takes off the same Value that GrantGeneratorBaseOutput adds for such a reward.
        gameModel->GeneratorMap.At(Resources::Get(reward.RewardId))->RemoveGenerationQty(reward.Value);
    }
    // Called for types that have nothing to take back as well, so a caller can wait for it
    // whatever the reward.
    if (cmd.OnComplete)
        cmd.OnComplete();
}

} // namespace Tovrik
