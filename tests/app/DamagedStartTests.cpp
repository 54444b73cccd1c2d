#include "engine/Files.h"
#include "model/progression/RankModel.h"
#include "platform/account/GooglePlayIdentitySource.h"
#include "platform/backend/IPlayFabWrapper.h"
#include "standins/signin/RecoveryCodeSignIn.h"
#include "support/GameFixture.h"

namespace Tovrik {
namespace {

namespace fs = std::filesystem;
using namespace ::testing;
using namespace PreferenceKeys;

/// A player's folder in which a copy of the progress, or the file that signs the game in, has gone bad
/// between two starts.
class DamagedStart : public GameFixture {
protected:
    void SetUp() override
    {
        Boot();
        Gold().Set(4321);
        Crew().Set(1e9);
        Save();
    }

    // Gold is kept in the shared save, the crew in the game's.
    static ResourceOnHandQuantity& Gold() { return *Model().Resources->ById("gold"); }
    static ResourceOnHandQuantity& Crew() { return *Model().Resources->ById("comrade"); }

    /// What the cloud holds under `key`, written as the game writes it.
    void WriteToCloud(const std::string& key, const std::string& text)
    {
        bool done = false;
        Resolve<IPlayFabWrapper>()->UpdateUserData({{key, text}},
                                                   [&](const UpdateUserDataResult&) { done = true; });
        WaitUntil([&] { return done; });
    }

    /// Boots, and expects the start to tell of what it kept aside in a popup that holds each of `texts`.
    void BootAndExpectPopup(const std::vector<std::string>& texts)
    {
        Boot();
        WaitFor("PopupModal");
        for (const std::string& text : texts)
            EXPECT_THAT(TextOf("PopupModal"), HasSubstr(text));
        EXPECT_THAT(probe->OverflowingTexts(), IsEmpty());
        Tap("PopupModal/btn_Action");
        WaitUntil([this] { return !IsShown("PopupModal"); });
    }

    void LinkRecoveryCode()
    {
        Resolve<RecoveryCodeSignIn>()->ChooseIdentity(RecoveryCode::Generate());
        const auto identity = Resolve<IPlatformAccount>()->GetExtension<GooglePlayIdentitySource>();
        Resolve<IPlatformAccount>()->LinkAccountRecoveryOption(identity, false, {}, {});
        WaitUntil([identity] { return identity->IsLinked().Value(); });
    }
};

TEST_F(DamagedStart, OneDamagedCopyOfTheGameIsKeptAsideAndThePlayerHearsThatTheOtherLoads)
{
    for (const bool localIsDamaged : {true, false}) {
        SCOPED_TRACE(localIsDamaged ? "local" : "cloud");
        const std::string store = localIsDamaged ? "local" : "cloud";
        const std::string rubbish = "not Base64! " + store;
        if (localIsDamaged)
            Preferences::SetString(GAME_MODEL, rubbish);
        else
            WriteToCloud(GAME_MODEL, rubbish);
        Kill();
        BootAndExpectPopup({"could not be loaded", "gameModel.damaged." + store + ".1", "other copy"});
        EXPECT_THAT(TakeProblems(), Contains(HasSubstr("is damaged")));
        EXPECT_GE(Crew().Value(), 1e9);
        EXPECT_EQ(Preferences::GetString("gameModel.damaged." + store + ".1"), rubbish);
        Save();
    }
    // Told once: the copies that replaced them are sound.
    Restart();
    EXPECT_FALSE(IsShown("PopupModal"));
}

TEST_F(DamagedStart, WhenBothCopiesAreDamagedThePlayerIsToldBeforeANewGameBegins)
{
    WriteToCloud(GAME_MODEL, "cloud rubbish");
    Preferences::SetString(GAME_MODEL, "local rubbish");
    Kill();
    BootAndExpectPopup({"new game", "gameModel.damaged.local.1", "gameModel.damaged.cloud.1"});
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("is damaged")));
    EXPECT_LT(Crew().Value(), 1e9);
    EXPECT_EQ(Gold().Value(), 4321) << "from the shared save, which is sound";
    EXPECT_EQ(Preferences::GetString("gameModel.damaged.local.1"), "local rubbish");
    EXPECT_EQ(Preferences::GetString("gameModel.damaged.cloud.1"), "cloud rubbish");
}

TEST_F(DamagedStart, ASaveAtARankThatTheBalanceLacksIsKeptAsideAndTheOtherCopyLoads)
{
    // Sound to read, but no game could have written it.
    auto beyond = std::make_shared<RankModel>(*Model().Rank.Value());
    beyond->Rank = 4'000'000;
    Model().Rank.Set(beyond);
    Save(SaveLocation::Local);
    TakeProblems();
    const std::string unplayable = Preferences::GetString(GAME_MODEL);
    Kill();

    BootAndExpectPopup({"gameModel.damaged.local.1", "other copy"});
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("but the balance ends at rank")));
    EXPECT_GE(Crew().Value(), 1e9);
    EXPECT_EQ(Preferences::GetString("gameModel.damaged.local.1"), unplayable);
    Restart();
    EXPECT_GE(Crew().Value(), 1e9);
}

TEST_F(DamagedStart, ADamagedDeviceIdIsKeptAsideAndThePlayerHearsOfTheNewAccount)
{
    const std::string owner = PlayerId();
    Quit();
    Files::Write(folder / "device-id", "0123 not an id");
    BootAndExpectPopup({"device-id.damaged-1", "new account"});
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("Damaged files were kept aside")));
    EXPECT_EQ(Files::Read(folder / "device-id.damaged-1"), "0123 not an id");
    EXPECT_NE(PlayerId(), owner);
    EXPECT_GE(Crew().Value(), 1e9) << "from the copy on this device";
}

TEST_F(DamagedStart, ALostDeviceIdFindsTheAccountAgainThroughItsRecoveryCode)
{
    LinkRecoveryCode();
    const std::string owner = PlayerId();
    Quit();
    Files::Write(folder / "device-id", "0123 not an id");
    BootAndExpectPopup({"device-id.damaged-1", "found again"});
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("Damaged files were kept aside")));
    EXPECT_EQ(PlayerId(), owner);

    Quit();
    fs::remove(folder / "device-id");
    BootAndExpectPopup({"was missing", "found again"});
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("device id was missing")));
    EXPECT_EQ(PlayerId(), owner);
    EXPECT_GE(Crew().Value(), 1e9);
    // This device's new id now leads to the account by itself.
    Restart();
    EXPECT_EQ(PlayerId(), owner);
}

TEST_F(DamagedStart, ADeletedDeviceIdIsToldOfUnlessThisIsTheFirstStart)
{
    const std::string owner = PlayerId();
    Quit();
    fs::remove(folder / "device-id");
    BootAndExpectPopup({"was missing", "new account"});
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("device id was missing")));
    EXPECT_NE(PlayerId(), owner);
    EXPECT_GE(Crew().Value(), 1e9);

    // A first start, whatever came before it, makes its id without a word.
    Quit();
    for (const char* file : {"device-id", "preferences.sqlite"})
        fs::remove(folder / file);
    Boot();
    Advance(3);
    EXPECT_FALSE(IsShown("PopupModal"));
}

} // namespace
} // namespace Tovrik
