/*
 * Runs the save code in both directions: stored tables go into a game model through Load, or
 * through Consume followed by Apply, and a game model is written out again and turned back into
 * JSON or opened as a table. The tests share the fixture's `game`, and NewGame swaps a fresh model
 * into it, so a test that still needs the old one must keep its own pointer first. The stored
 * samples check the schema as a whole, while the smaller tests pin down upgrades, version gates,
 * save counters and what happens to entries the balance does not know. The operations test goes
 * past Load and hands a compiled save straight to its command handler.
 */
#include "data/save/SaveFixture.h"

#include "data/save/SaveTables.h"
#include "engine/Encoding.h"
#include "engine/EngineLog.h"
#include "events/specops/SetupGameModelSpecOpsDataCommand.h"
#include "model/BalanceModel.h"
#include "model/UniverseModel.h"
#include "model/economy/ExperimentModel.h"
#include "model/economy/IndustryModel.h"
#include "model/events/AirDropModel.h"
#include "model/events/DailyGifts.h"
#include "model/events/RewardTrack.h"
#include "model/events/SpecOpsModel.h"
#include "model/events/SupremePass.h"
#include "model/guidance/GuidanceEvents.h"
#include "model/progression/ConditionModel.h"
#include "model/progression/MissionModel.h"
#include "model/progression/StatisticModel.h"
#include "model/store/DailyDeals.h"
#include "runtime/MessageBroker.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::Pair;

// Undoes the text form of a save in reverse order, Base64 first and then zlib, with MAX_SAVE_SIZE
// as the limit for the inflated bytes. Each step is unwrapped with value(), so an absent text or a
// failed step throws and fails the test instead of passing on empty bytes.
SaveBytes Decoded(const std::optional<std::string>& text)
{
    return Encoding::ZlibInflate(Encoding::FromBase64(text.value()).value(), MAX_SAVE_SIZE).value();
}

// Builds an operation from literals, with no balance to look the ids up in. The three arguments
// match the id, reward_id and condition_progress that a spec_ops row holds; the condition is the
// same for each operation because a row does not carry it.
std::shared_ptr<SpecOpsModel> Operation(int id, int rewardId, double progress)
{
    const auto condition =
        std::make_shared<ConditionModel>(EConditionType::TradesSinceSubscription, "any", 20);
    return std::make_shared<SpecOpsModel>(SpecOpsData{.Id = id, .Condition = condition},
                                          SpecOpsRewardSizeConfig{.Id = rewardId}, progress, false);
}

class SaveRoundTrip : public SaveFixture {
protected:
    /// Gives the game those values of samples/game.json that services restore, or that nothing does.
    void WireServices()
    {
        // Progress is a shared pointer, so this puts a new property in place of the old one rather
        // than setting a value. Get("10") is dereferenced at once, so the mission must already
        // exist in the game.
        game->Missions->Get("10")->Progress = std::make_shared<ReactiveProperty<float>>(0.25f);
        const auto boost = game->ExperimentCollection->Get("Z");
        boost->Active.Set(true);
        boost->RewardCount = 4;
        boost->TimeRemaining.Set(600.5);
        game->BuyModifierIndex.Set(2);
        game->AvailableFreeGachaCapsules.Set(15);
        game->NextFreeGachaTimeRemaining.Set(16.5);
        game->SpecOpsUnlockTimeRemaining.Set(22.5);
        // 65535 is the top of the unsigned 16-bit range, so an id that passed through a signed or
        // narrower type would come back changed and show up in the comparison.
        game->ActiveSpecOps.Add(Operation(65535, 23, 10));
        game->SpecOpsTypeSelectionWeights.Set(SpecOpsType::Trades, 24);
        game->SpecOpsLteProgressModel->LteId = "evt_2031_03_02";
        game->SpecOpsLteProgressModel->SpecOpsModel.Set(Operation(29, 30, 5));
        game->SpecOpsLteProgressModel->Index = 31;
        // Newer than the stored samples.
        game->PendingConsumes = {{"r-44", "i-45", "pack", 46}};
    }

    // Runs the registered generator with the current `game` as the active one. Passing `game`
    // itself means that no event is running, passing another model means that it is parked while
    // `game` is played, and passing null leaves the evergreen part of the result empty.
    SaveUniverseModel Save(const std::shared_ptr<GameModel>& evergreen)
    {
        const auto universe = std::make_shared<UniverseModel>();
        universe->ActiveGameModel = game;
        universe->EvergreenGameModel = evergreen;
        return container->Resolve<ISaveUniverseGenerator>()->Handle({universe});
    }
};

// The samples give every field a value of its own, and the comparison includes defaults, so a field added
// to a schema fails here until it is written, read and sampled. The .txt files are the same tables as a
// player's store holds them: never make them again, for they are what notices a renumbered field.
TEST_F(SaveRoundTrip, EveryFieldOfAStoredSaveIsWrittenBack)
{
    data->Consume(
        {*Encoding::FromBase64(Sample("game-v12.txt")), *Encoding::FromBase64(Sample("shared-v12.txt"))});
    // Apply comes before WireServices, which sets its values over the loaded ones; in the other
    // order, loading could replace them again.
    Apply();
    WireServices();
    const SaveUniverseModel saved(WriteGame(), WriteShared());

    // json::diff returns a JSON patch, which is an empty array when both sides are equal. A
    // failure therefore prints just the paths that differ, not two whole saves.
    EXPECT_EQ(json::diff(Decompile(GAME, Decoded(saved.EncodedEvergreenGameModel)),
                         json::parse(Sample("game.json"))),
              json::array());
    EXPECT_EQ(json::diff(Decompile(SHARED, Decoded(saved.EncodedSharedGameModel)),
                         json::parse(Sample("shared.json"))),
              json::array());
}

// A round trip cannot notice two fields that are swapped in the reader and in the writer alike,
// since the two mistakes cancel out. This test reads the members themselves, and because the
// sample values differ, a value in the wrong member shows.
TEST_F(SaveRoundTrip, FieldsOfOneTypeReachTheRightMembers)
{
    Load(json::parse(Sample("game.json")), json::parse(Sample("shared.json")));

    EXPECT_EQ(game->Rank.Value(), ranks.Get(3));
    EXPECT_EQ(game->Resources->ById("net")->Value(), 37);
    EXPECT_EQ(game->GeneratorCollection->Get("net")->ObjectiveLevelClaimed.Value(), 2);
    EXPECT_EQ(game->Missions->Get("10")->UnlockCondition->InitialProgress, 50);
    EXPECT_EQ(game->DailyDealsCollection->At(0)->CappedQuantity, 4);
    // Doubles of this size lie 128 apart, so the final 7 survives only if the tick count stays a
    // 64-bit integer all the way from the JSON to the model.
    EXPECT_EQ(game->AirDropServiceProgressModel->NextAirDropDateUTC.Ticks(), 640600000000000007);
    EXPECT_EQ(game->DailyGiftsDataModel->TimeToReset.Value(), 26.5);
    EXPECT_EQ(game->SpecOpsRewardTrackDataModel->NextFreeClaimableRewardTierIndex, 35);
    EXPECT_EQ(game->SharedSaveVersion, 42u);
    EXPECT_EQ(game->YeltStatisticsMap.Data->GetDate("FirstPlay")->Value(),
              DateTime::FromDate(2030, 3, 17, 17, 46, 40));
    // The sample holds 2 here, the value that WireServices sets, but loading alone leaves the
    // index at 0. That is why the full round trip needs WireServices.
    EXPECT_EQ(game->BuyModifierIndex.Value(), 0);
    EXPECT_THAT(game->PendingConsumes, ElementsAre(PendingConsume{"r-44", "i-45", "pack", 46}));
}

// No Progress property is attached here, as WireServices does for mission 10, so the writer must
// find a number by itself. Mission 36 gives back its stored 50, while mission 37, stored without
// progress, is written as 200.
TEST_F(SaveRoundTrip, AnUnwatchedMissionIsSavedAsFinishedOnlyIfItIs)
{
    Load(json::parse(R"({"missions": [{"id": 36, "state": 4, "progress": 50}, {"id": 37, "state": 1}]})"));

    const json missions = Decompile(GAME, WriteGame()).at("missions");
    EXPECT_EQ(missions.at(0).at("progress"), 50);
    EXPECT_EQ(missions.at(1).at("progress"), 200);
}

// Nothing is consumed before Apply, so there are no saved tables at all and just the settings kept
// beside them can reach the new game.
TEST_F(SaveRoundTrip, ANewPlayerGetsOnlyTheSettings)
{
    data->Volumes["music"] = 0.5f;
    data->BatterySaver = true;
    data->LteGallerySortType = 77;
    Apply();

    EXPECT_EQ(game->MusicVolume.Value(), 0.5f);
    // The test stores no volume except the one for music, so this 1 is the default and not a
    // loaded value.
    EXPECT_EQ(game->SfxVolume.Value(), 1);
    EXPECT_TRUE(game->BatterySaver.Value());
    EXPECT_EQ(game->LteGallerySortType, SortType::RARITY);
    EXPECT_EQ(game->LoadTime, NOW);
    // One cod is what a game holds when no saved resources were applied.
    // DataVersionsDecideWhatIsApplied relies on the same 1 for its oldest save.
    EXPECT_EQ(game->Resources->ById("cod")->Value(), 1);
    EXPECT_EQ(game->PlayerSeasonModel->CurrentSeason.Value(), -1);
}

TEST_F(SaveRoundTrip, AnUntouchedGameComesBackUntouched)
{
    const auto saved = Save(game);
    // The fresh game has to come between saving and loading; otherwise the checks below would read
    // the model that was saved and pass even if nothing had been loaded.
    NewGame();
    data->Consume({*saved.EvergreenGameModel, *saved.SharedGameModel});
    Apply();

    EXPECT_EQ(game->Rank.Value(), ranks.Get(1));
    EXPECT_THAT(game->SpecOpsRewardTrackDataModel->AvailableRewardIds, testing::IsEmpty());
    EXPECT_EQ(game->SpecOpsRewardTrackDataModel->CurrentSeason, -1);
    EXPECT_EQ(game->SupremePassModel->CurrentSeason, -1);
    // The usual text form of a GUID has 32 hex digits and 4 hyphens. The length is checked because
    // the value itself differs from run to run.
    EXPECT_EQ(game->SharedSaveControlGuid.size(), 36u);
    // With no event operation to store, the table is left out of the save altogether, so its
    // accessor returns null rather than an empty table.
    EXPECT_EQ(data->SaveGameModel->spec_ops_current_lte_progress(), nullptr);
}

TEST_F(SaveRoundTrip, EachSaveCountsAndAnEventCarriesTheParkedGameAlong)
{
    // This call is more than a check, because it counts as a save. It is why the parked game
    // reaches version 2 below while the event game, saved once, has 1. The shared counter also
    // reads 1, as it starts anew with the new active model.
    EXPECT_FALSE(Save(game).EncodedLteGameModel);
    const auto evergreen = game;
    // The parked game gets a time one day before NOW, so the checks can tell that its own time was
    // kept and not replaced by the time of this save.
    const auto leftAt = evergreen->SaveTime = NOW.AddDays(-1);
    evergreen->Resources->ById("cod")->Set(77);
    NewGame(BalanceType::Lte);
    game->Resources->ById("gold")->Set(40);

    const auto saved = Save(evergreen);
    const auto parked = *GameSave::Open(Decoded(saved.EncodedEvergreenGameModel));
    const auto event = *GameSave::Open(Decoded(saved.EncodedLteGameModel));
    const auto shared = *SharedSave::Open(Decoded(saved.EncodedSharedGameModel));

    EXPECT_EQ(parked->save_version(), 2u);
    EXPECT_EQ(parked->save_time(), leftAt.Ticks());
    EXPECT_EQ(parked->resources()->Get(0)->qty(), 77);
    EXPECT_EQ(event->save_version(), 1u);
    EXPECT_EQ(event->save_time(), NOW.Ticks());
    EXPECT_EQ(shared->save_version(), 1u);
    // The shared part is taken from the active game: the 40 gold were given to the event model,
    // not to the parked one.
    EXPECT_EQ(shared->shared_resources()->Get(0)->qty(), 40);
    EXPECT_FALSE(Save(nullptr).EncodedEvergreenGameModel);
}

TEST_F(SaveRoundTrip, ANumberTooLargeForItsFieldFailsOnlyThatSave)
{
    // The game generator is called directly, not through Save, because it gives equal bytes for an
    // unchanged game. That lets a later result be compared with `before`.
    const auto generator = container->Resolve<ISaveGameGenerator>();
    const auto before = generator->Handle({game});
    // 65536 is one more than an unsigned 16-bit field can hold. Cut to 16 bits it would become 0,
    // which looks like a valid id, so the writer has to throw instead.
    game->DailyGiftsDataModel->DailyGiftGroupId = 65536;
    EXPECT_THROW(generator->Handle({game}), std::overflow_error);

    game->DailyGiftsDataModel->DailyGiftGroupId = 0;
    EXPECT_EQ(generator->Handle({game}), before);
}

TEST_F(SaveRoundTrip, WhatTheBalanceNoLongerAllowsIsSkippedOrMended)
{
    std::vector<std::string> problems;
    // The listener must be in place before Load, since the messages are sent while the entries are
    // being read.
    const auto listening = EngineLog::Messages().Subscribe(
        [&](const EngineLogMessage& message) { problems.push_back(message.Text); });
    Load(R"({"resources": [{"id": "cod", "qty": -5}],
             "industries": [{"id": "whaling", "unlocked": 2}],
             "generators": [{"name": "Harpoon"}, {"name": "Net", "time_remaining": 9}],
             "missions": [{"id": -1, "state": 2}], "ads": [{"id": 99}], "trade_levels": [{"id": "oil"}],
             "researchers": [{"id": 1234567}]})"_json);

    EXPECT_EQ(game->Resources->ById("cod")->Value(), 0);
    // The stored 9 comes back as 4, so a remaining time that no longer fits is cut down instead of
    // being dropped. The saved name "Net" also finds the generator whose id is "net".
    EXPECT_EQ(game->GeneratorCollection->Get("net")->TimeRemaining.Value(), 4);
    // ElementsAre is exact about number and order: the negative cod and the unknown researcher are
    // reported, and the other entries of this save must pass without a message.
    EXPECT_THAT(
        problems,
        ElementsAre("Attempt made to set resource (cod) value to: -5",
                    "GameModel doesn't contain a researcher with ID 1234567. Ignoring saved entry..."));

    NewGame();
    // A rank that the collection lacks is not mended like the entries above but stops the load
    // with an exception. The nested braces make a JSON object with the single key "rank".
    EXPECT_THROW(Load({{"rank", 4}}), std::out_of_range);
}

// The refill wait was saved before the reward track was, so a save without the track has no wait worth
// keeping.
TEST_F(SaveRoundTrip, OperationsComeBackFromTheBalanceAndTheirWaitOnlyWithTheTrack)
{
    // A small balance made by hand: operation 7 needs 10 trades and gives 3 points, reward size 2
    // exists, and two operation types start with a weight of 9. An id outside this set counts as
    // lost.
    const auto balance = std::make_shared<BalanceModel>();
    balance->SpecOpsData->Add(std::make_shared<SpecOpsData>(SpecOpsData{
        .Id = 7,
        .SpecOpsType = SpecOpsType::Trades,
        .Condition = std::make_shared<ConditionModel>(EConditionType::TradesSinceSubscription, "any", 10),
        .Points = 3}));
    balance->SpecOpsRewardSizeConfig->Add(std::make_shared<SpecOpsRewardSizeConfig>(
        SpecOpsRewardSizeConfig{.Id = 2, .Reward = RewardModel(RewardType::Resources, "gold", 5)}));
    for (const auto type : {SpecOpsType::Trades, SpecOpsType::GachaOpened})
        balance->SpecOpsTypeSelection->Add(std::make_shared<SpecOpsTypeSelection>(
            SpecOpsTypeSelection{.SpecOpsType = type, .WeightStart = 9}));

    for (const bool hasTrack : {false, true}) {
        // Each pass needs its own game, or the operations loaded without the track would still be
        // there in the pass with it.
        NewGame();
        json table = json::parse(R"({"spec_ops_unlock_time_remaining": 500,
            "spec_ops": [{"id": 7, "reward_id": 2, "condition_progress": 5}, {"id": 99, "reward_id": 2}],
            "spec_ops_type_weights": [{"id": "Trades", "weight": 11}],
            "spec_ops_current_lte_progress": {"lte_id": "evt_x", "index": 2, "data": {"id": 99, "reward_id": 2}}})");
        // An empty object is enough, because the presence of the track, not its content, decides
        // whether the wait of 500 is kept or becomes 0.
        if (hasTrack)
            table["spec_ops_reward_track_save_data"] = json::object();
        const auto save = GameSave::Open(Compile(GAME, table));
        ASSERT_TRUE(save);
        SetupGameModelSpecOpsDataCommandHandler().Handle({*save, balance, game});

        ASSERT_EQ(game->ActiveSpecOps.Count(), 1) << "a task the balance lost is dropped";
        const SpecOpsModel& operation = *game->ActiveSpecOps[0];
        EXPECT_FALSE(operation.IsNew);
        EXPECT_FALSE(operation.Completed.Value());
        EXPECT_EQ(operation.CompletionConditionModel->InitialProgress, 5);
        // 5 of the 10 trades that the condition asks for gives 0.5.
        EXPECT_EQ(operation.Progress.Value(), 0.5f);
        EXPECT_EQ(operation.PointsReward, RewardModel(RewardType::Resources, "specops_point", 3));
        EXPECT_EQ(game->SpecOpsTypeSelectionWeights.ValueOr(SpecOpsType::Trades), 11);
        // The save has a weight for Trades only, so 11 replaces the starting 9 there, while
        // GachaOpened keeps its 9 from the balance.
        EXPECT_EQ(game->SpecOpsTypeSelectionWeights.ValueOr(SpecOpsType::GachaOpened), 9);
        EXPECT_EQ(game->SpecOpsLteProgressModel->LteId, "evt_x");
        EXPECT_EQ(game->SpecOpsLteProgressModel->Index, 2);
        // Operation 99 is missing from the balance. In the list above such a row vanishes, but
        // here the event id and the index stay and just the operation itself becomes null.
        EXPECT_EQ(game->SpecOpsLteProgressModel->SpecOpsModel.Value(), nullptr);
        EXPECT_EQ(game->SpecOpsUnlockTimeRemaining.Value(), hasTrack ? 500 : 0);
    }
}

TEST_F(SaveRoundTrip, CompletedTutorialsAreAnnouncedOnce)
{
    std::vector<std::string> announced;
    const auto listening = MessageBroker::Default()->Receive<TutorialEvent>().Subscribe(
        [&](const TutorialEvent& event) { announced.push_back(event.TutorialId); });
    // "Welcome" is stored twice on purpose: the second one must not be announced again, and the
    // order of first appearance is kept.
    Load(R"({"tutorials": ["Welcome", "Trading", "Welcome"]})"_json);

    EXPECT_THAT(announced, ElementsAre("Welcome", "Trading"));
}

TEST_F(SaveRoundTrip, TheSharedSaveWinsWhereBothHoldAValue)
{
    Load(
        R"({"resources": [{"id": "gold", "qty": 1}], "statistics": [{"id": "S", "value": 1}]})"_json,
        R"({"shared_resources": [{"id": "gold", "qty": 2}], "shared_statistics": [{"id": "S", "value": 2}]})"_json);

    EXPECT_EQ(game->Resources->ById("gold")->Value(), 2);
    EXPECT_EQ(game->Stats->At("S")->Value(), 2);
    // The statistic is also marked as belonging to the shared save, although the game save held a
    // value for it as well.
    EXPECT_TRUE(game->Stats->At("S")->IsSavedInSharedData);
}

TEST_F(SaveRoundTrip, DataVersionsDecideWhatIsApplied)
{
    // The cases sit around the version limits. Saved resources are ignored at game version 8 and
    // taken at 9. The shared gender is ignored at 10 and taken at 11. The stored season end is
    // taken at shared version 10 but not at 8, where game version 11 gets an end 30 days from NOW
    // and game version 8 gets none.
    const struct {
        int GameVersion, SharedVersion;
        double Cod;
        Tovrik::Gender Gender;
        DateTime SeasonEnd;
    } cases[] = {
        {8, 8, 1, Gender::Male, {}},
        {9, 10, 5, Gender::Male, DateTime::FromTicks(7)},
        {12, 11, 5, Gender::Female, DateTime::FromTicks(7)},
        {11, 8, 5, Gender::Male, NOW.AddDays(30)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.GameVersion << " and " << each.SharedVersion);
        NewGame();
        Load({{"data_version", each.GameVersion}, {"resources", R"([{"id": "cod", "qty": 5}])"_json}},
             {{"data_version", each.SharedVersion},
              {"shared_gender", "Female"},
              {"player_season", {{"end_date", 7}}}});

        EXPECT_EQ(game->Resources->ById("cod")->Value(), each.Cod);
        EXPECT_EQ(game->Gender.Value(), each.Gender);
        EXPECT_EQ(game->PlayerSeasonModel->EndDate.Value(), each.SeasonEnd);
    }
}

TEST_F(SaveRoundTrip, OlderLayoutsAreUpgraded)
{
    Load(R"({"store_promos": [{"id": "A", "offer_type": 6}, {"id": "B", "offer_type": 9}],
             "store_offers": [{"id": "C", "offer_type": 2}], "daily_deals": {"deals": [{"id": "R2"}]}})"_json,
         R"({"purchase_history": [{"value": 99, "currency": "RM", "purchase_date": 637489439999999999},
                                  {"value": 99, "currency": "RM", "purchase_date": 637489440000000000},
                                  {"value": 99, "currency": "GO"}, {"value": 98.9, "currency": "RM"}],
             "purchase_history_archive": [{"value": 99, "currency": "RM"}]})"_json);

    std::vector<std::pair<std::string, EOfferType>> offers;
    for (const auto& offer : game->Offers)
        offers.emplace_back(offer->ItemId, offer->OfferType);
    // The order matters here: B was stored after A but comes out before it, and the entry from
    // store_offers follows both. The stored numbers 6, 9 and 2 turn into Permanent, RankUp and
    // Weekday.
    EXPECT_THAT(offers, ElementsAre(Pair("B", EOfferType::RankUp), Pair("A", EOfferType::Permanent),
                                    Pair("C", EOfferType::Weekday)));
    // The stored deal has no currency, so this value is filled in by the upgrade.
    EXPECT_EQ(game->DailyDealsCollection->Get("R2")->Currency, "SC");
    EXPECT_TRUE(game->DailyGiftsDataModel->RewardClaimable.Value());
    // Four rows go in and three stay. The first is dated one tick before 15 February 2021 and is
    // dropped, while the second, exactly on that date, now leads the list. The two undated rows
    // stay because one has another currency and the other another amount.
    ASSERT_EQ(game->PurchaseHistory.size(), 3u);
    EXPECT_EQ(game->PurchaseHistory[0].PurchaseDate, DateTime::FromDate(2021, 2, 15));
    EXPECT_EQ(game->PurchaseHistoryArchive.size(), 1u);
}

} // namespace
} // namespace Tovrik
