#include "data/PreferenceKeys.h"
#include "data/save/ISaveService.h"
#include "model/GameModel.h"
#include "support/FullDisk.h"
#include "support/GameFixture.h"

namespace Tovrik {
namespace {

using namespace ::testing;

class FullDiskSaves : public GameFixture {
protected:
    std::optional<std::string> StoredGame() const
    {
        return disk.Stored(folder / "preferences.sqlite", PreferenceKeys::GAME_MODEL);
    }
    static ResourceOnHandQuantity& Gold() { return *Model().Resources->ById("gold"); }

    FullDisk disk; // Before the game, which opens its files at launch.
};

TEST_F(FullDiskSaves, AFailedSaveIsAnErrorKeepsTheOldOneAndTheNextWithRoomStores)
{
    Boot();
    Gold().Set(777);
    Save(SaveLocation::Local);
    const auto before = StoredGame();
    ASSERT_TRUE(before);

    Gold().Set(888);
    disk.FillAfter(0);
    Save(SaveLocation::Local);
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("The local save failed")));
    EXPECT_EQ(StoredGame(), before);
    Advance(61);
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("The local save failed"))) << "the minute's save";
    EXPECT_EQ(StoredGame(), before);

    disk.MakeRoom();
    Advance(61);
    EXPECT_NE(StoredGame(), before);
    Kill();
    Boot();
    EXPECT_EQ(Gold().Value(), 888);
}

} // namespace
} // namespace Tovrik
