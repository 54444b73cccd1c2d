/*
 * Exercises logins, sessions and linked identities by sending requests to the live server that the
 * fixture holds. A TestClient carries the credentials of one login and the port to send them to,
 * while Advance moves the server's clock and Restart brings a server up again on the same data.
 * The tests build up state through calls and read it back from later replies, so the order of
 * their lines matters. Two of them go below the calls: one rewrites the database while no server
 * runs, the other reads its files byte by byte.
 */
#include "backend/Database.h"
#include "backend/ServerFixture.h"

#include <fstream>

namespace Tovrik::Backend {
namespace {

using namespace std::chrono_literals;
using BackendAccounts = ServerFixture;

// Also searched for in the raw database files, so it has to be a text that would not turn up there
// by chance.
const std::string RECOVERY_CODE = "RECOVERY-CODE-OF-ANNA";

// Takes a fresh code on each call, because a code is spent by its first use. Success shows as an
// empty Error().
Reply Link(const TestClient& client, const std::string& recoveryCode, bool force = false)
{
    return client.Call("LinkGoogleAccount",
                       {{"ServerAuthCode", client.AuthCode(recoveryCode)}, {"ForceLink", force}});
}

// Takes the code ready made, unlike Link, so that a test can send one code twice or let it grow
// old.
Reply Recover(const TestClient& client, const std::string& authCode)
{
    return client.Call("LoginWithGoogleAccount", {{"ServerAuthCode", authCode}});
}

TEST_F(BackendAccounts, ADeviceMakesAnAccountOnlyWhenAskedAndFindsItAgain)
{
    Json request = {{"AndroidDeviceId", "a-long-random-device-id"}};
    const Reply unknown = Stranger().Call("LoginWithAndroidDeviceID", request);
    EXPECT_EQ(unknown.Status, 400);
    EXPECT_EQ(Json::parse(unknown.Body)["errorCode"], 1001);

    request["CreateAccount"] = true;
    Json first = Stranger().Call("LoginWithAndroidDeviceID", request).Data();
    // The hour sets the two logins apart, and the restart means that the account has to come back
    // from disk. The second login then reports 03:04, the time of the login before it, and not its
    // own 04:04.
    Advance(1h);
    Restart();
    Json second = Stranger().Call("LoginWithAndroidDeviceID", request).Data();

    EXPECT_EQ(first["NewlyCreated"], true);
    EXPECT_FALSE(first.contains("LastLoginTime"));
    EXPECT_EQ(second["NewlyCreated"], false);
    EXPECT_EQ(second["LastLoginTime"], "2030-01-02T03:04:05.678Z");
    EXPECT_EQ(second["PlayFabId"], first["PlayFabId"]);
    EXPECT_NE(second["SessionTicket"], first["SessionTicket"]);
}

TEST_F(BackendAccounts, EveryCallButALoginNeedsASession)
{
    TestClient forger = Player("anna");
    // Both credentials stay genuine but sit in each other's place, so a refusal shows that the
    // server tells the two kinds apart.
    std::swap(forger.Ticket, forger.EntityToken);
    for (const char* path :
         {"/Client/LinkAndroidDeviceID", "/Client/LinkGoogleAccount", "/Client/UnlinkGoogleAccount",
          "/Client/GetTime", "/Client/GetTitleNews", "/Client/UpdateUserData", "/Client/GetUserInventory",
          "/Client/ConsumeItem", "/Client/PurchaseItem", "/Client/WritePlayerEvent",
          "/Client/GetPlayerSegments", "/Client/GetPlayerProfile", "/Client/ExecuteCloudScript",
          "/Profile/GetProfile", "/Profile/SetProfileLanguage"}) {
        EXPECT_EQ(Stranger().Post(path, "{}").Status, 401) << path;
        EXPECT_EQ(forger.Post(path, "{}").Error(), "NotAuthenticated") << path;
    }

    // The header changes the HTTP status only; the body still carries the real code.
    const Reply softened = Stranger().Post("/Client/GetTime", "{}", {{"X-ReportErrorAsSuccess", "true"}});
    EXPECT_EQ(softened.Status, 200);
    EXPECT_EQ(Json::parse(softened.Body)["code"], 401);
}

TEST_F(BackendAccounts, ASessionLastsWhileItIsUsedAndExpiresAfterAnIdleDay)
{
    const TestClient anna = Player("anna");
    // Sixty hours pass in steps of twenty. A day counted from the login would be over by the
    // second step, so it is the calls that keep the session alive.
    for (int day = 0; day < 3; ++day) {
        Advance(20h);
        EXPECT_EQ(anna.Call("GetTime").Status, 200);
    }
    EXPECT_EQ(anna.Post("/Profile/GetProfile", "{}").Status, 200);

    // Exactly 24 idle hours are already too many, and each kind of credential has its own error
    // name.
    Advance(24h);
    EXPECT_EQ(anna.Call("GetTime").Error(), "NotAuthenticated");
    EXPECT_EQ(anna.Post("/Profile/GetProfile", "{}").Error(), "EntityTokenExpired");
}

TEST_F(BackendAccounts, ALoginPastAnAccountsSessionsEndsTheLeastRecentlyUsed)
{
    // The game's session was renewed at its login, and is in use after the others have logged in.
    const TestClient game = Player("anna");
    Advance(30min);
    std::vector<TestClient> others;
    // With the game these make eight sessions, as many as an account may hold, so the next login
    // has to end one.
    for (int i = 0; i < 7; ++i)
        others.push_back(Player("anna"));
    Advance(1min);
    EXPECT_EQ(game.Call("GetTime").Status, 200);
    // The entity token is the session's too.
    EXPECT_EQ(others[1].Post("/Profile/GetProfile", "{}").Status, 200);

    // Asking is itself a use: the sessions still alive become more recent than the game's, which
    // the last step relies on.
    const auto ended = [&] {
        std::vector<int> refused;
        for (std::size_t i = 0; i < others.size(); ++i)
            if (others[i].Call("GetTime").Error() == "NotAuthenticated")
                refused.push_back(static_cast<int>(i));
        return refused;
    };
    others.push_back(Player("anna"));
    EXPECT_EQ(game.Call("GetTime").Status, 200);
    EXPECT_EQ(ended(), std::vector<int>{0});
    // Since then each of the others has been used after the game.
    others.push_back(Player("anna"));
    EXPECT_EQ(game.Call("GetTime").Error(), "NotAuthenticated");
    EXPECT_EQ(ended(), std::vector<int>{0});
}

TEST_F(BackendAccounts, ADatabaseOfTheVersionBeforeEndsItsSessionsRenewedLongestAgoFirst)
{
    // The logins lie at 0h, 2h and so on to 14h, and the first is renewed at 16h, which leaves
    // logins[1] the oldest. It has been idle for 14 hours by then, so its refusal comes from the
    // limit and not from the idle day.
    std::vector<TestClient> logins;
    for (int i = 0; i < 8; ++i) {
        logins.push_back(Player("anna"));
        Advance(2h);
    }
    // The first was renewed after the others had logged in.
    EXPECT_EQ(logins[0].Call("GetTime").Status, 200);
    server.reset();
    {
        Database db(root / "data");
        Transaction transaction(db);
        // SQLite will not drop a column that an index uses, so the index goes first.
        db.Execute("DROP INDEX sessions_by_use");
        db.Execute("ALTER TABLE sessions DROP COLUMN used");
        db.Execute("CREATE INDEX sessions_by_player ON sessions(player, expires)");
        db.Execute("PRAGMA user_version = 5");
        transaction.Commit();
    }
    Restart();
    // The clients still hold the port of the server that was shut down.
    for (TestClient& login : logins)
        login.Port = server->Port();

    Player("anna");
    EXPECT_EQ(logins[1].Call("GetTime").Error(), "NotAuthenticated");
    // Use after the change counts.
    EXPECT_EQ(logins[2].Call("GetTime").Status, 200);
    Player("anna");
    EXPECT_EQ(logins[3].Call("GetTime").Error(), "NotAuthenticated");
    // These six and the two new logins make up the eight that may stay.
    for (const int kept : {0, 2, 4, 5, 6, 7})
        EXPECT_EQ(logins[static_cast<std::size_t>(kept)].Call("GetTime").Status, 200) << kept;
}

TEST_F(BackendAccounts, AnIdentityMovesToAnotherAccountOnlyByForce)
{
    TestClient anna = Player("anna");
    TestClient bo = Player("bo");
    EXPECT_EQ(Recover(anna, anna.AuthCode(RECOVERY_CODE)).Error(), "AccountNotFound");
    EXPECT_EQ(Link(anna, RECOVERY_CODE).Error(), "");
    EXPECT_TRUE(anna.LogIn("anna")["AccountInfo"].contains("GoogleInfo"));

    EXPECT_EQ(Link(bo, RECOVERY_CODE).Error(), "LinkedAccountAlreadyClaimed");
    EXPECT_EQ(Link(anna, "A-SECOND-RECOVERY-CODE").Error(), "AccountAlreadyLinked");
    EXPECT_EQ(Recover(bo, bo.AuthCode(RECOVERY_CODE)).Data()["PlayFabId"], anna.Id);

    EXPECT_EQ(Link(bo, RECOVERY_CODE, true).Error(), "");
    EXPECT_EQ(Recover(bo, bo.AuthCode(RECOVERY_CODE)).Data()["PlayFabId"], bo.Id);
    // The forced link took the identity away from anna, so she has nothing left to unlink.
    EXPECT_EQ(anna.Call("UnlinkGoogleAccount").Error(), "AccountNotLinked");

    EXPECT_EQ(bo.Call("UnlinkGoogleAccount").Error(), "");
    EXPECT_FALSE(bo.LogIn("bo")["AccountInfo"].contains("GoogleInfo"));
}

TEST_F(BackendAccounts, AnAuthorisationCodeWorksOnceAndNotForLong)
{
    const TestClient anna = Player("anna");
    // Spent on a login that finds no account. Once the identity is linked the same code would
    // succeed if it were still good, so the later refusal shows that a failed login uses it up
    // too.
    const std::string spentInVain = anna.AuthCode(RECOVERY_CODE);
    EXPECT_EQ(Recover(anna, spentInVain).Error(), "AccountNotFound");
    Link(anna, RECOVERY_CODE);
    EXPECT_EQ(Recover(anna, spentInVain).Error(), "InvalidGoogleToken");

    const std::string used = anna.AuthCode(RECOVERY_CODE);
    const std::string stale = anna.AuthCode(RECOVERY_CODE);
    EXPECT_EQ(Recover(anna, used).Error(), "");
    EXPECT_EQ(Recover(anna, used).Error(), "InvalidGoogleToken");
    Advance(6min);
    EXPECT_EQ(Recover(anna, stale).Error(), "InvalidGoogleToken");
}

TEST_F(BackendAccounts, ADeviceMovesOnlyByForceAndAnAccountKeepsItsOthers)
{
    const TestClient anna = Player("anna");
    const TestClient bo = Player("bo");
    Json request = {{"AndroidDeviceId", "secret-device-of-bo"}};
    EXPECT_EQ(anna.Call("LinkAndroidDeviceID", request).Error(), "LinkedDeviceAlreadyClaimed");
    EXPECT_EQ(Player("bo").Id, bo.Id);

    request["ForceLink"] = true;
    EXPECT_EQ(anna.Call("LinkAndroidDeviceID", request).Error(), "");
    // The device now leads to anna's account, and her own device still does as well.
    EXPECT_EQ(Player("bo").Id, anna.Id);
    EXPECT_EQ(Player("anna").Id, anna.Id);
}

TEST_F(BackendAccounts, TheDatabaseIsPrivateAndHoldsNoCredential)
{
    const TestClient anna = Player("anna");
    Link(anna, RECOVERY_CODE);
    const std::string authCode = anna.AuthCode(RECOVERY_CODE);

    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(root / "data")) {
        using std::filesystem::perms;
        EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file;
        std::ifstream stream(file.path(), std::ios::binary);
        stored.append(std::istreambuf_iterator<char>(stream), {});
    }
    // Finding the player's id proves that the scan reads real records; without it, the missing
    // secrets below would prove nothing.
    EXPECT_NE(stored.find(anna.Id), std::string::npos);
    for (const std::string& secret :
         {anna.Ticket, anna.EntityToken, RECOVERY_CODE, authCode, std::string("secret-device-of-anna")})
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
}

} // namespace
} // namespace Tovrik::Backend
