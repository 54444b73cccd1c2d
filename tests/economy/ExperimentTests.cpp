#include "core/extensions/Base36Helper.h"
#include "data/save/SaveTables.h"
#include "economy/EconomyFixture.h"
#include "economy/ExperimentRunnerService.h"
#include "model/economy/ExperimentModel.h"

namespace Tovrik {
namespace {

class Boosts : public EconomyFixture {
protected:
    struct Stored {
        const char* Id;
        int Count;
        double Remaining;
    };

    Boosts() { runner.WireGenerators(*game.Game->GeneratorCollection); }

    std::shared_ptr<ExperimentModel> Boost(const std::string& id) const
    {
        return game.Game->ExperimentCollection->Get(id);
    }

    void Restore(const std::vector<Stored>& boosts)
    {
        flatbuffers::FlatBufferBuilder builder;
        std::vector<flatbuffers::Offset<Saves::Experiment>> entries;
        entries.reserve(boosts.size());
        for (const auto& [id, count, remaining] : boosts)
            entries.push_back(Saves::CreateExperiment(builder, Base36Helper::ToUint(id), count, remaining));
        const auto list = builder.CreateVector(entries);
        Saves::SaveGameModelBuilder save(builder);
        save.add_experiments(list);
        save.add_available_free_gacha_capsules(2);
        save.add_next_free_gacha_time_remaining(77);
        builder.Finish(save.Finish(), "TVRK");
        const SaveBytes bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
        runner.WireGameModelSaveData(*game.Game, GameSave::Open(bytes).value());
    }

    ExperimentRunnerService& runner = Get<ExperimentRunnerService>();
};

TEST_F(Boosts, GrantsStackAndAddUpTheirTimeAndAllEndTogether)
{
    runner.WireExperiment(Boost("FAST"), 1);
    runner.WireExperiment(Boost("FAST"), 1);
    EXPECT_EQ(farmer->SpeedMultiplier().Value(), 4);
    Pass(1197);
    EXPECT_THAT(runner.ExpirationTimes(), testing::ElementsAre(3));
    Pass(5);
    EXPECT_EQ(farmer->SpeedMultiplier().Value(), 0);
    EXPECT_FALSE(Boost("FAST")->Active.Value());
    EXPECT_EQ(Boost("FAST")->TimeRemaining.Value(), 0);
    EXPECT_TRUE(runner.ExpirationTimes().empty());
}

TEST_F(Boosts, ASecondAdAddsOnlyTime)
{
    runner.WireExperiment(Boost("AD1"), 1);
    runner.WireExperiment(Boost("AD1"), 1);
    EXPECT_EQ(farmer->PayoutMultiplier().Value(), 2);
    EXPECT_EQ(Boost("AD1")->TimeRemaining.Value(), 7200);
    Pass(7200);
    EXPECT_EQ(farmer->PayoutMultiplier().Value(), 1);
}

TEST_F(Boosts, APermanentBoostIsTakenBackGrantByGrant)
{
    runner.WireExperiment(Boost("KEEP"), 3);
    Pass(1e6);
    EXPECT_EQ(farmer->Generate.Qty, 6);
    runner.RemoveExperimentBonus(Boost("KEEP"), 1);
    EXPECT_TRUE(Boost("KEEP")->Active.Value());
    runner.RemoveExperimentBonus(Boost("KEEP"), 2);
    runner.RemoveExperimentBonus(Boost("KEEP"), 2);
    EXPECT_EQ(farmer->Generate.Qty, 3);
    EXPECT_FALSE(Boost("KEEP")->Active.Value());
}

TEST_F(Boosts, ASurgeMovesProductionAloneInTenStepsAndSaves)
{
    runner.WireExperiment(Boost("FAST"), 1);
    std::vector<double> steps;
    const Subscription watch =
        Get<TimerService>().GetTimer(TimerService::Timer::Generator).Subscribe([&](TimeSpan step) {
            steps.push_back(step.TotalSeconds());
        });
    runner.WireExperiment(Boost("TH1"), 1);
    EXPECT_EQ(steps, std::vector<double>(10, 360));
    EXPECT_EQ(Boost("FAST")->TimeRemaining.Value(), 600);
    EXPECT_FALSE(Boost("TH1")->Active.Value());
    EXPECT_THAT(saves->Requests, testing::ElementsAre(SaveLocation::Local));
}

TEST_F(Boosts, SavedBoostsResumeWithTheirWholeStack)
{
    Restore({{"FAST", 3, 50}, {"KEEP", 0, 0}, {"GONE", 1, 10}, {"TH1", 1, 0}});
    EXPECT_EQ(farmer->SpeedMultiplier().Value(), 6);
    EXPECT_EQ(farmer->Generate.Qty, 4);
    EXPECT_THAT(runner.ExpirationTimes(), testing::ElementsAre(50));
    EXPECT_TRUE(saves->Requests.empty());
    EXPECT_EQ(game.Game->AvailableFreeGachaCapsules.Value(), 2);
    EXPECT_EQ(game.Game->NextFreeGachaTimeRemaining.Value(), 77);
}

TEST_F(Boosts, AFreeCapsuleThatWasSavedAsABoostBecomesItsCountdown)
{
    const auto legacy = Boost("FAST")->ShallowClone();
    legacy->Id = "SCH2";
    game.Game->ExperimentCollection->Add(legacy);
    Restore({{"SCH2", 1, 500}});
    EXPECT_EQ(game.Game->AvailableFreeGachaCapsules.Value(), 0);
    EXPECT_EQ(game.Game->NextFreeGachaTimeRemaining.Value(), 500);
    EXPECT_EQ(farmer->SpeedMultiplier().Value(), 0);
    EXPECT_FALSE(game.Game->ExperimentCollection->ContainsKey("SCH2"));
}

} // namespace
} // namespace Tovrik
