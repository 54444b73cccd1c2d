#include "data/save/SaveFixture.h"

#include "data/save/SaveTables.h"
#include "engine/Encoding.h"
#include "engine/EngineLog.h"

namespace Tovrik {
namespace {

using nlohmann::json;

class SaveChoice : public SaveFixture {
protected:
    /// `mark` tells copies of one version apart.
    static SaveBytes Copy(const char* root, int version, int mark, json table = json::object())
    {
        table["save_version"] = version;
        table["save_time"] = mark;
        return Compile(root, table);
    }
};

TEST_F(SaveChoice, OnlyAHigherVersionReplacesTheKeptCopyOfItsSlot)
{
    data->Consume({Copy(GAME, 7, 1), Copy(SHARED, 7, 1)});
    data->Consume({Copy(GAME, 7, 2), Copy(SHARED, 8, 2)});
    EXPECT_EQ(data->SaveGameModel->save_time(), 1);
    EXPECT_EQ(data->SharedSaveGameModel->save_time(), 2);

    data->Consume({Copy(GAME, 8, 3), Copy(SHARED, 8, 3)});
    EXPECT_EQ(data->SaveGameModel->save_time(), 3);
    EXPECT_EQ(data->SharedSaveGameModel->save_time(), 2);
}

TEST_F(SaveChoice, NeitherAnotherEventsSaveNorAMissingOneIsDamage)
{
    const auto damage = data->Consume({Copy(GAME, 9, 1, {{"lte_id", "evt_2020_01_01"}}), ""});

    EXPECT_EQ(data->SaveGameModel->save_version(), 0u);
    EXPECT_FALSE(damage.GameModel || damage.SharedGameModel);
}

TEST_F(SaveChoice, ACopyBeyondTheLastRankGivesWayOnlyToOneThatCanBePlayed)
{
    struct Case {
        int LocalRank;
        int CloudRank;
        int ExpectedTime;
        std::vector<std::string> ExpectedAside;
    };
    // The balance ends at rank 10; the local copy is the newer, and marked 1.
    for (const auto& [localRank, cloudRank, expectedTime, expectedAside] : {
             Case{4'000'000, 3, 2, {"local"}},
             Case{4'000'000, 11, 1, {}},
             Case{3, 4'000'000, 1, {}},
             Case{10, 3, 1, {}},
         }) {
        SCOPED_TRACE(testing::Message() << localRank << " " << cloudRank);
        NewGame();
        std::vector<std::string> setAside;
        const auto putAside = [&setAside](std::string store) {
            return [&setAside, store] {
                setAside.push_back(store);
                return store + ".1";
            };
        };
        data->Consume({Copy(GAME, 8, 1, {{"rank", localRank}}), ""}, putAside("local"));
        data->Consume({Copy(GAME, 7, 2, {{"rank", cloudRank}}), ""}, putAside("cloud"));
        data->PassOverUnplayable(10);
        EXPECT_EQ(data->SaveGameModel->save_time(), expectedTime);
        EXPECT_EQ(setAside, expectedAside);
        EXPECT_EQ(data->CopiesSetAside.size(), expectedAside.size());
        EXPECT_FALSE(data->StartsAnew());
    }
}

TEST_F(SaveChoice, ValuesThatTheGameCannotHaveWrittenAreDamage)
{
    for (const char* table : {
             R"({"rank": 0})",
             R"({"gender": 2})",
             R"({"save_time": -1})",
             R"({"industries": [{"unlocked": 16}]})",
             R"({"generators": [{"state": 3}]})",
             R"({"missions": [{"state": 8}]})",
             R"({"store_offers": [{"offer_type": -1}]})",
             R"({"daily_deals": {"expiry": 3155378976000000000}})",
             R"({"spec_ops_type_weights": [{"id": 10}]})",
             R"({"spec_ops_reward_track_save_data": {"tier_index": 4294967295}})",
         })
        EXPECT_FALSE(GameSave::Open(Compile(GAME, json::parse(table)))) << table;

    for (const char* table : {
             R"({"supreme_pass": {"state": 3}})",
             R"({"purchase_history_archive": [{"purchase_date": -1}]})",
             R"({"statistic_value_container": {"dates": [{"value": 9223372036854775807}]}})",
         })
        EXPECT_FALSE(SharedSave::Open(Compile(SHARED, json::parse(table)))) << table;
}

TEST_F(SaveChoice, ADamagedStoredSaveNeverDisplacesTheGoodCopy)
{
    const auto good = Copy(GAME, 7, 1);
    const auto newer = Compile(GAME, json::parse(Sample("game.json")));
    const auto stored = SaveUniverseModel::CompressIfNeeded(newer);
    const auto oversized = newer + std::string(MAX_SAVE_SIZE, '\0');
    std::vector<SaveBytes> damaged{oversized, Encoding::ZlibCompress(oversized)};
    for (std::size_t at = 1; at < stored.size(); ++at) {
        damaged.push_back(stored.substr(0, at));
        auto flipped = stored;
        flipped[at] ^= 1;
        if (SaveDataModel::DecompressIfNeeded(flipped) != newer)
            damaged.push_back(flipped);
    }

    data->Consume({good, ""});
    for (const auto& bytes : damaged)
        ASSERT_TRUE(data->Consume({bytes, ""}).GameModel) << bytes.size();
    EXPECT_EQ(data->SaveGameModel->save_version(), 7u);
    data->Consume({stored, ""});
    EXPECT_EQ(data->SaveGameModel->save_version(), 41u);
}

// An uncompressed save has no checksum, so some damage passes for data. It must still be safe to use.
TEST_F(SaveChoice, WhateverPassesVerificationCanBeAppliedAndSavedAgain)
{
    const auto quiet = EngineLog::Messages().Subscribe([](const EngineLogMessage&) {});
    int accepted = 0;
    int refused = 0;
    const auto load = [&](const char* root, const SaveBytes& bytes) {
        const auto damage =
            root == GAME ? data->ConsumeByteBuffers(bytes, "") : data->ConsumeByteBuffers("", bytes);
        if (damage.GameModel || damage.SharedGameModel) {
            ++refused;
            return;
        }
        ++accepted;
        if (data->SaveGameModel->rank() <= ranks.Count()) {
            Apply();
            EXPECT_TRUE(GameSave::Open(WriteGame()) && SharedSave::Open(WriteShared()));
        }
        NewGame();
    };
    for (const auto& [root, sample] : {std::pair(GAME, "game.json"), std::pair(SHARED, "shared.json")}) {
        const auto sound = Compile(root, json::parse(Sample(sample)));
        for (std::size_t at = 0; at < sound.size(); ++at) {
            load(root, sound.substr(0, at));
            auto flipped = sound;
            flipped[at] ^= static_cast<char>(1 << at % 8);
            load(root, flipped);
        }
    }
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 100);
}

TEST(SaveUniverseModel, CompressesOnlyWhatIsNotCompressedYet)
{
    for (const SaveBytes bytes : {"", "x", "\x78\x9C rest"})
        EXPECT_EQ(SaveUniverseModel::CompressIfNeeded(bytes), bytes);

    const SaveBytes plain = "\x78\x9D rest";
    const auto compressed = SaveUniverseModel::CompressIfNeeded(plain);
    EXPECT_TRUE(compressed.starts_with("\x78\xDA"));
    EXPECT_EQ(SaveDataModel::DecompressIfNeeded(compressed), plain);
    EXPECT_EQ(SaveDataModel::DecompressIfNeeded("\x78\xDA rest"), "\x78\xDA rest");
}

} // namespace
} // namespace Tovrik
