#include "core/IDateTimeService.h"
#include "model/progression/ProgressionEvents.h"
#include "model/progression/RankModel.h"
#include "model/progression/StatisticModel.h"
#include "model/progression/StatisticNames.h"
#include "runtime/MessageBroker.h"
#include "store/StoreFixture.h"
#include "store/catalogue/SegmentService.h"

namespace Tovrik {
namespace {

using Segments = StoreFixture;

DateTime DaysAgo(double days)
{
    return Scenes::CurrentContainer().Resolve<IDateTimeService>()->UtcNow().AddDays(-days);
}

TEST_F(Segments, OldPurchasesAreFoldedIntoSumsAndStillCount)
{
    Model().PurchaseHistory = {{false, 1, DaysAgo(90), "RM"},  {false, 2, DaysAgo(61), "RM"},
                               {true, 4, DaysAgo(61), "RM"},   {false, 8, DaysAgo(45), "RM"},
                               {false, 16, DaysAgo(29), "RM"}, {false, 32, DaysAgo(1), "GO"}};
    const auto history = Scenes::CurrentContainer().Create<PurchaseHistoryService>();
    history->Init();
    EXPECT_EQ(Model().PurchaseHistory.size(), 3u);
    EXPECT_THAT(Model().PurchaseHistoryArchive,
                testing::UnorderedElementsAre(PurchaseHistoryItem{false, 3, DaysAgo(61), "RM"},
                                              PurchaseHistoryItem{true, 4, DaysAgo(61), "RM"}));
    EXPECT_EQ(history->TotalRMSpend.Value(), 31);
    EXPECT_EQ(history->TotalRecentRMSpend.Value(), 16);

    Resolve<BalanceModel>()->MiscBalance.TotalSpendIncludesLte = false;
    EXPECT_EQ(history->CalculateTotalSpend("RM"), 27);
}

TEST_F(Segments, TheHighestActivePriorityWinsAndTheFirstAmongEquals)
{
    const auto balance = std::make_shared<BalanceModel>();
    const auto add = [&](std::string id, int priority,
                         std::vector<SegmentModel::SegmentTriggerData> triggers) {
        balance->Segments.push_back(std::make_shared<SegmentModel>(SegmentModel{id, triggers, priority}));
    };
    add("empty", 9, {});
    add("lapsed", 5, {{ESegmentType::DaysSinceLastSpend, "==", 10}});
    add("senior", 5, {{ESegmentType::Rank, ">=", 2}, {ESegmentType::TotalSpent, "<", 100}});
    StatisticModel& lastSpend = *Model().Stats->At(StatisticNames::LAST_SPEND_DATE);
    const auto history = Resolve<PurchaseHistoryService>();
    SegmentService segments(Resolve<GameModel>(), balance, history, Resolve<IDateTimeService>());
    segments.Init();
    std::vector<std::string> seen;
    const Subscription watching =
        segments.CurrentSegment.Subscribe([&](const std::string& id) { seen.push_back(id); });

    const auto rank = Model().Rank.Value();
    MessageBroker::Default()->Publish(PrestigeEvent{rank, rank->NextRank});
    lastSpend.Set(static_cast<double>(DaysAgo(10.5).Ticks()));
    history->TotalRMSpend.Set(100);
    lastSpend.Set(static_cast<double>(DaysAgo(0).Ticks()));
    EXPECT_THAT(seen, testing::ElementsAre("None", "senior", "lapsed", "None"));
}

} // namespace
} // namespace Tovrik
