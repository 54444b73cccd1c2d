/*
 * Checks which stored copy of a save is kept, which bytes count as damage and what applying a kept
 * copy may do. Tests build JSON tables, have flatc compile them and offer the bytes to `data`, the
 * game save first and the shared save second. What they look at afterwards is the damage reported
 * for each slot and the version or mark of the copy held. `data` remembers its best copy between
 * offers, so the order of the calls matters, and a test that needs a clean start calls NewGame.
 */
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
        // The table is taken by value, so writing these keys leaves the caller's JSON alone, but
        // replaces a version or time that it brought along.
        table["save_version"] = version;
        table["save_time"] = mark;
        return Compile(root, table);
    }
};

TEST_F(SaveChoice, OnlyAHigherVersionReplacesTheKeptCopyOfItsSlot)
{
    data->Consume({Copy(GAME, 7, 1), Copy(SHARED, 7, 1)});
    // The slots are judged apart: game 7 against 7 is a tie and keeps mark 1, while shared 8 beats
    // 7 and brings in mark 2.
    data->Consume({Copy(GAME, 7, 2), Copy(SHARED, 8, 2)});
    EXPECT_EQ(data->SaveGameModel->save_time(), 1);
    EXPECT_EQ(data->SharedSaveGameModel->save_time(), 2);

    data->Consume({Copy(GAME, 8, 3), Copy(SHARED, 8, 3)});
    EXPECT_EQ(data->SaveGameModel->save_time(), 3);
    EXPECT_EQ(data->SharedSaveGameModel->save_time(), 2);
}

TEST_F(SaveChoice, NeitherAnotherEventsSaveNorAMissingOneIsDamage)
{
    // The fixture's game has the id "evergreen", so this copy belongs elsewhere. It is left out
    // despite its version 9, and the held version stays 0.
    const auto damage = data->Consume({Copy(GAME, 9, 1, {{"lte_id", "evt_2020_01_01"}}), ""});

    EXPECT_EQ(data->SaveGameModel->save_version(), 0u);
    EXPECT_FALSE(damage.GameModel || damage.SharedGameModel);
}

// Another version saved it: an older copy in its place would be saved over it, and lose it for that version.
TEST_F(SaveChoice, ANewestCopyBeyondTheLastRankIsNeverPassedOverForAnOlderOne)
{
    for (const bool localIsBeyond : {true, false}) {
        SCOPED_TRACE(localIsBeyond ? "local" : "cloud");
        // Without a new start the version 8 kept from the first pass would tie with that of the
        // second, and mark 1 would stay.
        NewGame();
        // The fixture has ranks 1 to 3, so this is 4.
        const int beyond = static_cast<int>(ranks.Count()) + 1;
        const auto atRank = [](int rank) { return json{{"rank", rank}, {"data_version", 12}}; };
        data->Consume({Copy(GAME, localIsBeyond ? 8 : 7, 1, atRank(localIsBeyond ? beyond : 1)), ""});
        data->Consume({Copy(GAME, localIsBeyond ? 7 : 8, 2, atRank(localIsBeyond ? 1 : beyond)), ""});
        EXPECT_EQ(data->SaveGameModel->save_time(), localIsBeyond ? 1 : 2);
        // The copy is refused here, not in Consume: version 8 has already been chosen over 7, and
        // only applying it throws.
        EXPECT_THROW(Apply(), SaveFromAnotherVersionError);
        EXPECT_THAT(data->CopiesSetAside, testing::IsEmpty());
    }
}

TEST_F(SaveChoice, ValuesThatTheGameCannotHaveWrittenAreDamage)
{
    // Each table has one bad value and still compiles, since Compile throws when flatc fails. The
    // refusal therefore comes from Open.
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
    // The sound save comes first, so only the length is wrong. The compressed form is there
    // because its size shows only after unpacking.
    const auto oversized = newer + std::string(MAX_SAVE_SIZE, '\0');
    std::vector<SaveBytes> damaged{oversized, Encoding::ZlibCompress(oversized)};
    // Starts at 1 because a cut to no bytes at all would be a missing save, which is not damage.
    for (std::size_t at = 1; at < stored.size(); ++at) {
        damaged.push_back(stored.substr(0, at));
        auto flipped = stored;
        flipped[at] ^= 1;
        // A flip that still unpacks to the same bytes has done no damage, so it must not be
        // expected to fail.
        if (SaveDataModel::DecompressIfNeeded(flipped) != newer)
            damaged.push_back(flipped);
    }

    data->Consume({good, ""});
    for (const auto& bytes : damaged)
        ASSERT_TRUE(data->Consume({bytes, ""}).GameModel) << bytes.size();
    EXPECT_EQ(data->SaveGameModel->save_version(), 7u);
    // The same save undamaged is taken, 41 over 7, so the refusals above were not due to its
    // version.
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
        // This compares pointers, not text, so `root` must be the fixture's own constant, as it is
        // in the loop below.
        const auto damage =
            root == GAME ? data->ConsumeByteBuffers(bytes, "") : data->ConsumeByteBuffers("", bytes);
        if (damage.GameModel || damage.SharedGameModel) {
            ++refused;
            return;
        }
        ++accepted;
        // A rank beyond the last makes Apply throw by design, so such a copy is only counted.
        if (data->SaveGameModel->rank() <= ranks.Count()) {
            Apply();
            EXPECT_TRUE(GameSave::Open(WriteGame()) && SharedSave::Open(WriteShared()));
        }
        // The next copy must meet neither a kept version that outranks it nor a game changed by
        // this one.
        NewGame();
    };
    for (const auto& [root, sample] : {std::pair(GAME, "game.json"), std::pair(SHARED, "shared.json")}) {
        const auto sound = Compile(root, json::parse(Sample(sample)));
        for (std::size_t at = 0; at < sound.size(); ++at) {
            load(root, sound.substr(0, at));
            auto flipped = sound;
            // The flipped bit moves along with the position: bit 0 in byte 0, bit 7 in byte 7, bit
            // 0 again in byte 8.
            flipped[at] ^= static_cast<char>(1 << at % 8);
            load(root, flipped);
        }
    }
    // Both outcomes must be common, or the loop could pass without having tried one of them.
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 100);
}

TEST(SaveUniverseModel, CompressesOnlyWhatIsNotCompressedYet)
{
    // Nothing to pack, a lone first header byte ("x" is 0x78), and a full zlib header: all come
    // back as they were.
    for (const SaveBytes bytes : {"", "x", "\x78\x9C rest"})
        EXPECT_EQ(SaveUniverseModel::CompressIfNeeded(bytes), bytes);

    // One off a zlib header, whose two bytes read as a number divisible by 31: 0x789C is 30876, or
    // 31 * 996, and 0x789D leaves 1.
    const SaveBytes plain = "\x78\x9D rest";
    const auto compressed = SaveUniverseModel::CompressIfNeeded(plain);
    EXPECT_TRUE(compressed.starts_with("\x78\xDA"));
    EXPECT_EQ(SaveDataModel::DecompressIfNeeded(compressed), plain);
    // The header is right but no zlib data follows, so the input is handed back unchanged.
    EXPECT_EQ(SaveDataModel::DecompressIfNeeded("\x78\xDA rest"), "\x78\xDA rest");
}

} // namespace
} // namespace Tovrik
