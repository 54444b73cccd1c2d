#pragma once

#include "core/CoreModule.h"
#include "economy/GeneratorUnlockService.h"
#include "events/leaderboard/DevLeaderboardService.h"
#include "events/leaderboard/LeaderboardBracketService.h"
#include "guidance/ShownArrow.h"
#include "guidance/TutorialsModule.h"
#include "model/economy/CreateResourceParticlesCommand.h"
#include "model/events/LteCommands.h"
#include "model/progression/StatisticModel.h"
#include "model/progression/StatisticNames.h"
#include "model/rewards/RewardCommands.h"
#include "platform/backend/PlayFabCommunicator.h"
#include "platform/backend/PlayFabWrapper.h"
#include "progression/ProgressionModule.h"
#include "progression/missions/ActiveMissionService.h"
#include "progression/statistics/StatisticService.h"
#include "rewards/RewardsModule.h"
#include "rewards/capsules/GachaService.h"
#include "store/offers/IStoreOfferService.h"
#include "support/TestGame.h"
#include "support/UiFixture.h"

#include <gmock/gmock.h>

namespace Tovrik {

/// Keeps the commands that it is given.
template <class Command, class Result = void>
struct Recorder final : ICommandHandler<Command, Result> {
    Result Handle(const Command& command) override
    {
        Commands.push_back(command);
        return Result();
    }

    std::vector<Command> Commands;
};

/// Holds the offers that a test puts there, and makes none.
struct ListedOffers final : IStoreOfferService {
    const OfferList& CurrentOffers() const override { return Current; }
    const OfferList& LastChanceItems() const override { return LastChance; }
    const ReactiveProperty<bool>& RealMoneyStoreInitialized() const override { return IsInitialized; }
    void MissOutOnLastChance(std::shared_ptr<OfferModel>) override {}
    std::shared_ptr<OfferModel> TryGetNextLimitedOfferToEnd(bool) const override { return nullptr; }
    void ActivateOffer(std::shared_ptr<OfferModel>) override {}
    std::shared_ptr<CatalogStoreItem> GetRealMoneyDataById(const std::string&) const override
    {
        return nullptr;
    }
    void Init(DateTime) override {}

    OfferList Current;
    OfferList LastChance;
    ReactiveProperty<bool> IsInitialized;
};

/// Progression on the test balance, signed out. Rewards are recorded instead of paid.
class ProgressionFixture : public UiFixture {
protected:
    explicit ProgressionFixture(const std::shared_ptr<LteModel>& lte = {}) : game(container, {}, lte)
    {
        BindCoreModule(container);
        BindRewardsModule(container);
        BindProgressionModule(container);
        BindHints(container);
        container.Singleton<GeneratorUnlockService>();
        container.Singleton<ILeaderboardService, DevLeaderboardService>();
        container.Singleton<LeaderboardBracketService>();
        container.Borrowed<IStoreOfferService>(offers);
        Record<ShowLteRewardsCommand>();
        container.Instance<IPlayFabWrapper>(std::make_shared<PlayFabWrapper>(
            std::make_shared<PlayFabCommunicator>("http://127.0.0.1:1", "TEST"), 4));
        RegisterProgressionComponents();
        RegisterRewardsComponents();
        // The rank bar's hint arrow says when it shows, for the hands that give way to it.
        RegisterComponents<ShownArrow>();
    }

    template <class Command, class Result = void>
    std::shared_ptr<Recorder<Command, Result>> Record()
    {
        auto recorder = std::make_shared<Recorder<Command, Result>>();
        container.Unbind<ICommandHandler<Command, Result>>();
        container.Instance<ICommandHandler<Command, Result>>(recorder);
        return recorder;
    }

    /// Starts the services in the game's order, on whatever state the test has arranged.
    void Begin()
    {
        granted = Record<GrantRewardCommand>();
        celebrated = Record<GrantAndCelebrateRewardsCommand, RewardHistoryQueue>();
        particles = Record<CreateResourceParticlesCommand>();
        container.Resolve<StatisticService>()->Init();
        Missions().Initialize(*model.Missions, model.Rank.Value(), game.Balance->IsEvergreen);
        container.Resolve<StatisticService>()->StartService();
    }

    void ShowHeader()
    {
        Load("Prefabs/Progression/CareerHeader");
        Step();
    }

    template <class Command>
    void Send(const Command& command)
    {
        container.Resolve<ICommandHandler<Command>>()->Handle(command);
    }

    void Complete(const std::string& id) { Send(UnlockMissionCommand{Mission(id)}); }
    void Claim(std::initializer_list<std::string> ids)
    {
        for (const auto& id : ids) {
            Complete(id);
            Send(ClaimMissionCommand{Mission(id)});
        }
    }

    ActiveMissionService& Missions() { return *container.Resolve<ActiveMissionService>(); }
    std::shared_ptr<MissionModel> Mission(const std::string& id) const { return model.Missions->Get(id); }
    double Stat(const std::string& name) const { return model.Stats->At(name)->Value(); }

    std::vector<std::string> Slots()
    {
        std::vector<std::string> ids;
        for (const auto& mission : Missions().ActiveMissions)
            ids.push_back(mission->Id);
        return ids;
    }

    TestGame game;
    std::shared_ptr<ListedOffers> offers = std::make_shared<ListedOffers>();
    GameModel& model = *game.Game;
    std::shared_ptr<Recorder<GrantRewardCommand>> granted;
    std::shared_ptr<Recorder<GrantAndCelebrateRewardsCommand, RewardHistoryQueue>> celebrated;
    std::shared_ptr<Recorder<CreateResourceParticlesCommand>> particles;
};

} // namespace Tovrik
