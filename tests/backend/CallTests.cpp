/*
 * Exercises the calls a logged-in player makes: title content, saved data, inventory, leaderboards
 * and telemetry, along with the refusal of bad input. Requests go through a TestClient to the
 * fixture's live server, and Admin() prepares or inspects what a player cannot, such as granted
 * items and stored records. Many tests take a snapshot of the login info, make calls and compare
 * it with a later login, so a refused call that changed something would show. Time moves only
 * through Advance, which keeps scores, rivals and expiry dates exact.
 */
#include "backend/Database.h"
#include "backend/ServerFixture.h"

namespace Tovrik::Backend {
namespace {

using namespace std::chrono_literals;
using BackendCalls = ServerFixture;

// Reduces each record to its value, so {"a": {"Value": "1", ...}} becomes {"a": "1"} and
// comparisons do not depend on the other fields. A record without a value throws.
Json Values(const Json& records)
{
    Json values = Json::object();
    for (const auto& [key, record] : records.items())
        values[key] = record.at("Value");
    return values;
}

/// Leaderboard functions return a text that holds JSON.
Json Board(const TestClient& client, const std::string& function, const Json& parameter)
{
    // The reply is parsed twice: once as the call's own JSON, and again for the text inside
    // FunctionResult.
    return Json::parse(client.Function(function, parameter).Data().at("FunctionResult").get<std::string>());
}

// The answer is the player's standing with the new score already counted.
Json Submit(const TestClient& client, const std::string& board, int score)
{
    return Board(client, "UpdatePlayersLeaderboardScore",
                 {{"StatisticName", board}, {"UpdatedScoreValue", score}});
}

/// The player's standing among `participants`, the player included, as the game reads it.
Json Place(int participants, int position, int score)
{
    // The count leaves the player out and positions start at zero, so third of four with 400
    // points is {"count": 3, "position": 2, "score": 400}.
    return {{"count", participants - 1}, {"position", position}, {"score", score}};
}

TEST_F(BackendCalls, TheTitleComesFromTheContentAndTheTimeFromTheClock)
{
    TestClient anna = Stranger();
    EXPECT_EQ(anna.LogIn("anna")["TitleData"], Json({{"Switch", "on"}}));
    EXPECT_EQ(anna.Call("GetTime").Data()["Time"], "2030-01-02T03:04:05.678Z");
    EXPECT_EQ(anna.Call("GetPlayerSegments").Data()["Segments"][0]["Name"], "All Players");

    // The content holds an old and a new item, and a count of one must return the newer.
    Json news = anna.Call("GetTitleNews", {{"Count", 1}}).Data()["News"];
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0]["NewsId"], "new");

    Json config = anna.Function("DataConfig", {{"DataVersion", "1.0"}}).Data()["FunctionResult"];
    EXPECT_EQ(config["MinVersion"], "1.2.0");
    EXPECT_EQ(config["ManifestName"], "manifest_1");
    EXPECT_EQ(config["AbTestConfigUrl"], "");
    // The content names a file, and the reply turns it into an address on this server, which the
    // next line downloads from.
    EXPECT_EQ(config["Balance"]["evergreen"], server->Url() + "/content/balance-1.json");
    EXPECT_EQ(anna.Get("/content/balance-1.json").Body, "the balance");
}

TEST_F(BackendCalls, NewsComeInThePlayersLanguageWhereTheyAreTranslated)
{
    TestClient anna = Player("anna");
    const auto titles = [&] {
        std::vector<std::string> found;
        const Json news = anna.Call("GetTitleNews", {{"Count", 5}}).Data()["News"];
        for (const Json& item : news) {
            // The server picks the language itself and must not send the whole table of
            // translations along.
            EXPECT_FALSE(item.contains("Translations"));
            found.push_back(item["Title"].get<std::string>() + "|" + item["Body"].get<std::string>());
        }
        return found;
    };
    // No language is set yet, so the items come in their original text.
    EXPECT_EQ(titles(), (std::vector<std::string>{"New|.", "Old|."}));

    const Json entity = anna.Post("/Profile/GetProfile", "{}").Data()["Profile"]["Entity"];
    anna.Post("/Profile/SetProfileLanguage", Json{{"Entity", entity}, {"Language", "de"}}.dump());
    // Only one of the items has a German text; the other falls back to its original by itself.
    EXPECT_EQ(titles(), (std::vector<std::string>{"Neu|Punkt.", "Old|."}));
    // Neither item is translated into French, so both return to the original text and do not stay
    // German.
    anna.Post("/Profile/SetProfileLanguage", Json{{"Entity", entity}, {"Language", "fr"}}.dump());
    EXPECT_EQ(titles(), (std::vector<std::string>{"New|.", "Old|."}));
}

TEST_F(BackendCalls, UserDataMergesByKeyAndAllOrNothing)
{
    TestClient anna = Player("anna");
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // The 29 bytes are 26 of SQL, the zero, and one letter that takes two bytes in UTF-8.
    const std::string awkward("'); DROP TABLE players; --\0\xC3\xA5", 29);
    anna.Call("UpdateUserData", {{"Data", {{"a", "1"}, {"b", "1"}, {"c", "1"}}}});
    // Null removes a key, while an empty text is kept as a value. The awkward text serves as a
    // value and as a key, since both have to reach the database unchanged.
    anna.Call("UpdateUserData", {{"Data", {{"b", awkward}, {"c", nullptr}, {awkward, ""}}}});
    // The 5 is not a text, so the whole update is refused and "a" keeps its "1", although its own
    // new value was valid.
    EXPECT_EQ(anna.Call("UpdateUserData", {{"Data", {{"a", "lost"}, {"z", 5}}}}).Error(), "InvalidParams");

    EXPECT_EQ(Values(anna.LogIn("anna")["UserData"]), Json({{"a", "1"}, {"b", awkward}, {awkward, ""}}));
}

TEST_F(BackendCalls, AHardResetErasesTheNamedSavesAndItsOwnRequest)
{
    TestClient anna = Player("anna");
    const Json saves = {{"gameModel", "e"}, {"gameModelLte", "l"}, {"sharedGameModel", "s"}};
    // Pairs a parameter with the saves that must remain. Flags are bits: 1 erases gameModel, 2
    // erases gameModelLte, and 6 is 2 + 4, which erases gameModelLte and sharedGameModel. With no
    // parameter all three go.
    const std::vector<std::pair<Json, Json>> cases = {
        {{{"Flags", 1}}, {{"gameModelLte", "l"}, {"sharedGameModel", "s"}}},
        {{{"Flags", 2}}, {{"gameModel", "e"}, {"sharedGameModel", "s"}}},
        {{{"Flags", 6}}, {{"gameModel", "e"}}},
        {nullptr, Json::object()}};
    // Set once, before the loop, and expected after every reset: a reset removes hardReset from
    // the read-only data and must leave the other keys there.
    Admin().SetReadOnlyData(anna.Id, "hacks", "true");
    for (const auto& [parameter, left] : cases) {
        // The rounds share one player, so the saves and the request for a reset are put back each
        // time.
        anna.Call("UpdateUserData", {{"Data", saves}});
        Admin().SetReadOnlyData(anna.Id, "hardReset", "true");
        anna.Function("HardReset", parameter).Data();

        Json info = anna.LogIn("anna");
        EXPECT_EQ(Values(info["UserData"]), left) << parameter;
        EXPECT_EQ(Values(info["UserReadOnlyData"]), Json({{"hacks", "true"}}));
    }
}

TEST_F(BackendCalls, ItemsAreConsumedOnceAndPaidForFromTheBalance)
{
    TestClient anna = Player("anna");
    Admin().GrantItem(anna.Id, "crate", 3);
    const Json crate = anna.LogIn("anna")["UserInventory"][0]["ItemInstanceId"];
    const auto consume = [&](int count) {
        return anna.Call("ConsumeItem", {{"ItemInstanceId", crate}, {"ConsumeCount", count}});
    };
    // Three uses less one leave two. Asking for three then takes nothing, which is why two can
    // still be consumed after the refusal. At zero the item is gone, so the error changes from
    // NoRemainingUses to ItemNotFound.
    EXPECT_EQ(consume(1).Data()["RemainingUses"], 2);
    EXPECT_EQ(consume(3).Error(), "NoRemainingUses");
    EXPECT_EQ(consume(2).Data()["RemainingUses"], 0);
    EXPECT_EQ(consume(1).Error(), "ItemNotFound");

    const auto buy = [&](const char* item, const char* currency) {
        return anna.Call("PurchaseItem", {{"ItemId", item}, {"VirtualCurrency", currency}, {"Price", 60}})
            .Error();
    };
    Admin().GrantCurrency(anna.Id, "GO", 100);
    EXPECT_EQ(buy("", "GO"), "InvalidParams");
    // The first lamp takes 60 of the 100 GO; the 40 left do not pay for a second.
    EXPECT_EQ(buy("lamp", "GO"), "");
    EXPECT_EQ(buy("lamp", "GO"), "InsufficientFunds");
    EXPECT_EQ(buy("lamp", "gold"), "InvalidCurrencyCode");
    // No RM was ever granted, yet the purchase goes through: this currency is not checked against
    // a balance.
    EXPECT_EQ(buy("pass", "RM"), "");
    // The lamp and the pass; the used-up crate no longer counts.
    EXPECT_EQ(anna.Call("GetUserInventory").Data()["Inventory"].size(), 2u);

    anna.Function("RevokeInventory");
    Json left = anna.Call("GetUserInventory").Data();
    // The pass bought with RM outlives the revocation, while the lamp bought with GO does not. Its
    // price is not paid back, so GO stays at 40.
    ASSERT_EQ(left["Inventory"].size(), 1u);
    EXPECT_EQ(left["Inventory"][0]["ItemId"], "pass");
    EXPECT_EQ(left["VirtualCurrency"], Json({{"GO", 40}}));
}

TEST_F(BackendCalls, ADatabaseOfTheVersionBeforeStartsTheValueToDateOfItsPlayersAtNothing)
{
    TestClient anna = Player("anna");
    server.reset();
    {
        Database db(root / "data");
        Transaction transaction(db);
        // What later versions added has to go too, as SQLite refuses to add a column that already
        // exists when the upgrade runs again. Each index is dropped before its column, which could
        // not be removed while indexed.
        db.Execute("ALTER TABLE players DROP COLUMN value_to_date");
        db.Execute("DROP INDEX player_data_bytes");
        db.Execute("ALTER TABLE player_data DROP COLUMN bytes");
        db.Execute("DROP INDEX sessions_by_use");
        db.Execute("ALTER TABLE sessions DROP COLUMN used");
        db.Execute("PRAGMA user_version = 2");
        transaction.Commit();
    }
    Restart();
    // The client does not log in again, so its old session has to survive the upgrade as well.
    anna.Port = server->Port();
    const auto valueToDate = [&] {
        return anna.Call("GetPlayerProfile", {{"ProfileConstraints", {{"ShowTotalValueToDateInUsd", true}}}})
            .Data()["PlayerProfile"]["TotalValueToDateInUSD"];
    };
    EXPECT_EQ(valueToDate(), 0);
    anna.Call("PurchaseItem", {{"ItemId", "pass"}, {"VirtualCurrency", "RM"}, {"Price", 250}}).Data();
    // The price of a purchase in RM is added to the player's total: 0 + 250.
    EXPECT_EQ(valueToDate(), 250);
}

TEST_F(BackendCalls, CompensationIsPaidOnce)
{
    TestClient anna = Player("anna");
    Admin().GrantCurrency(anna.Id, "CG", 250);
    EXPECT_EQ(anna.LogIn("anna")["UserVirtualCurrency"]["CG"], 250);
    // The answer names the amount as GO although the balance held it as CG. The second call finds
    // no CG left and so reports 0.
    EXPECT_EQ(anna.Function("ConsumeCompensationGold").Data()["FunctionResult"]["GO"], 250);
    EXPECT_EQ(anna.Function("ConsumeCompensationGold").Data()["FunctionResult"]["GO"], 0);
}

TEST_F(BackendCalls, ARepeatedRequestIdGetsTheFirstAnswerAndTakesNothingMore)
{
    TestClient anna = Player("anna");
    TestClient bo = Player("bo");
    Admin().GrantItem(anna.Id, "crate", 3);
    Admin().GrantCurrency(anna.Id, "CG", 250);
    const Json crate = anna.LogIn("anna")["UserInventory"][0]["ItemInstanceId"];
    const auto consume = [&](const TestClient& client, const char* requestId, int count) {
        return client.Call("ConsumeItem",
                           {{"ItemInstanceId", crate}, {"ConsumeCount", count}, {"RequestId", requestId}});
    };
    const auto compensate = [&](const char* requestId) {
        // The id travels inside the function's parameter here, while ConsumeItem has it in the
        // body of the call.
        return anna.Function("ConsumeCompensationGold", {{"RequestId", requestId}});
    };

    // Two of three uses are taken, which leaves one. Carried out again, the repeat would fail with
    // NoRemainingUses; it gets the stored answer instead, and the inventory still shows one use.
    EXPECT_EQ(consume(anna, "r1", 2).Data()["RemainingUses"], 1);
    EXPECT_EQ(consume(anna, "r1", 2).Data()["RemainingUses"], 1);
    EXPECT_EQ(anna.Call("GetUserInventory").Data()["Inventory"][0]["RemainingUses"], 1);
    // A refusal keeps no receipt, so the same id may try again once the reason is gone.
    EXPECT_EQ(consume(anna, "r2", 2).Error(), "NoRemainingUses");
    EXPECT_EQ(consume(anna, "r2", 1).Data()["RemainingUses"], 0);
    // The crate is gone by now, so this answer can only come from the receipt. The new id on the
    // next line has none and meets ItemNotFound.
    EXPECT_EQ(consume(anna, "r2", 1).Data()["RemainingUses"], 0);
    EXPECT_EQ(consume(anna, "r3", 1).Error(), "ItemNotFound");
    // Ids are the player's own, and one id stands for one call.
    EXPECT_EQ(consume(bo, "r1", 2).Error(), "ItemNotFound");
    // The id already has a receipt from ConsumeItem, so another call may not use it. The refusal
    // leaves the 250 CG in place for "g1".
    EXPECT_EQ(compensate("r1").Error(), "InvalidParams");

    EXPECT_EQ(compensate("g1").Data()["FunctionResult"]["GO"], 250);
    EXPECT_EQ(compensate("g1").Data()["FunctionResult"]["GO"], 250);
    EXPECT_EQ(compensate("g2").Data()["FunctionResult"]["GO"], 0);
    // The spent CG is gone from the balance, and no GO has been added: the amount is only reported
    // in the answer.
    EXPECT_EQ(anna.Call("GetUserInventory").Data()["VirtualCurrency"], Json::object());
}

TEST_F(BackendCalls, APlayerReachesNobodyElseWhateverTheBodyNames)
{
    TestClient anna = Player("anna");
    TestClient bo = Player("bo");
    anna.Call("UpdateUserData", {{"Data", {{"gameModel", "hers"}}}});
    Admin().GrantItem(anna.Id, "crate");
    Admin().GrantCurrency(anna.Id, "CG", 5);
    const Json entity = anna.Post("/Profile/GetProfile", "{}").Data()["Profile"]["Entity"];
    // Taken after the grants and before bo acts, so that the comparison further down covers her
    // saves, items and currency together.
    const Json before = anna.LogIn("anna");

    // The named id is ignored and the data lands in bo's own saves. "hacks" is an ordinary key
    // there and does not reach his read-only data, which is checked at the end.
    bo.Call("UpdateUserData", {{"PlayFabId", anna.Id}, {"Data", {{"gameModel", "his"}, {"hacks", "true"}}}});
    for (const char* function :
         {"HardReset", "RevokeInventory", "ConsumeCompensationGold", "UpdatePlayerRank"})
        bo.Function(function, {{"PlayFabId", anna.Id}, {"NewRank", 9}}).Data();
    // Names anna's entity, yet the language is set on bo's profile.
    bo.Post("/Profile/SetProfileLanguage", Json{{"Entity", entity}, {"Language", "fr"}}.dump());
    EXPECT_EQ(bo.Call("ConsumeItem",
                      {{"ItemInstanceId", before["UserInventory"][0]["ItemInstanceId"]}, {"ConsumeCount", 1}})
                  .Error(),
              "ItemNotFound");
    EXPECT_EQ(bo.Call("GetPlayerProfile", {{"PlayFabId", anna.Id}}).Data()["PlayerProfile"]["PlayerId"],
              bo.Id);

    EXPECT_EQ(anna.LogIn("anna"), before);
    EXPECT_FALSE(anna.Post("/Profile/GetProfile", "{}").Data()["Profile"].contains("Language"));
    EXPECT_EQ(bo.Post("/Profile/GetProfile", "{}").Data()["Profile"]["Language"], "fr");
    EXPECT_TRUE(bo.LogIn("bo")["UserReadOnlyData"].empty());
    // Players come in the order they were made, so the first is anna with her rank untouched and
    // the second is bo, who gave himself the 9.
    EXPECT_EQ(Admin().Players().at(0).Rank, 1);
    EXPECT_EQ(Admin().Players().at(1).Rank, 9);
}

TEST_F(BackendCalls, PlayersRankByScoreThenByWhoReachedItFirst)
{
    const TestClient anna = Player("anna");
    const TestClient bo = Player("bo");
    const auto standing = [](const TestClient& client, const char* board) {
        return Board(client, "GetPlayerLeaderboardScoreNew", {{"LeaderboardId", board}});
    };
    EXPECT_EQ(Submit(anna, "quiet", 10), Place(1, 0, 10));
    // A player without a score still gets a standing: last, with 0 points, and counted as a
    // participant.
    EXPECT_EQ(standing(bo, "quiet"), Place(2, 1, 0));
    // Equal scores at the same clock time: anna, who submitted first, stays ahead.
    EXPECT_EQ(Submit(bo, "quiet", 10), Place(2, 1, 10));
    Advance(1s);
    // Sending the same score again does not make it newer. If it did, anna would now have reached
    // 10 a second after bo and would fall behind him.
    EXPECT_EQ(Submit(anna, "quiet", 10), Place(2, 0, 10));
    EXPECT_EQ(Submit(bo, "quiet", 11), Place(2, 0, 11));
    EXPECT_EQ(standing(anna, "quiet"), Place(2, 1, 10));
    EXPECT_EQ(standing(anna, "another"), Place(1, 0, 0));
}

TEST_F(BackendCalls, RivalsFollowTheirCurveFromTheOpeningOfTheLeaderboard)
{
    const TestClient anna = Player("anna");
    // Reads one position more than the board's four participants; past the end the score is 0.
    const auto scores = [&] {
        std::vector<int> found;
        found.reserve(5);
        for (int position = 0; position < 5; ++position)
            found.push_back(Board(anna, "GetLeaderboardScoreAtPosition",
                                  {{"LeaderboardId", "race-1"}, {"Position", position}})["score"]);
        return found;
    };
    EXPECT_EQ(Submit(anna, "race-1", 300), Place(4, 0, 300));
    Advance(5h);
    // The 300 is anna's, so the three rivals stand at 400, 200 and 100 after five hours.
    EXPECT_EQ(scores(), (std::vector{400, 300, 200, 100, 0}));
    Advance(15h);
    // After twenty hours the rivals have doubled to 800, 400 and 200, and anna's 300 has dropped
    // from second to third.
    EXPECT_EQ(scores(), (std::vector{800, 400, 300, 200, 0}));
    // She draws level with a rival who already had 400, and so ranks behind both him and the 800,
    // at position 2.
    EXPECT_EQ(Submit(anna, "race-1", 400), Place(4, 2, 400));
}

TEST_F(BackendCalls, TelemetryNeedsItsTokenAndOnlyTheNewestIsKept)
{
    const TestClient anna = Player("anna");
    anna.Call("WritePlayerEvent", {{"EventName", "rank_up"}, {"Body", {{"rank", 2}}}}).Data();
    EXPECT_EQ(Json::parse(Admin().Records(RecordKind::PlayerEvent).at(0))["Body"]["rank"], 2);

    std::string lines;
    for (int line = 0; line < 1500; ++line)
        lines += Json{{"line", line}}.dump() + "\n";
    const std::string bulk = "/bulk/" + server->LogToken() + "/tag/tovrik,android";
    EXPECT_EQ(anna.Post("/bulk/guess/tag/tovrik", lines).Status, 401);
    // One bad line refuses the whole batch, so the good line before it is not stored either.
    EXPECT_EQ(anna.Post(bulk, "{}\nnot json\n").Status, 400);
    EXPECT_TRUE(Admin().Records(RecordKind::Log).empty());
    EXPECT_EQ(anna.Post(bulk, lines).Status, 200);
    EXPECT_EQ(anna.Post(bulk, lines).Status, 200);
    const auto logs = Admin().Records(RecordKind::Log);
    ASSERT_EQ(logs.size(), 2000u);
    EXPECT_EQ(logs.front(), R"({"line":1000})");

    // Signed with "hub-key" by another implementation of HMAC; it expires at 2030-01-09.
    const std::string token =
        "SharedAccessSignature "
        "sr=hub.example&sig=q4MQhBI7cfx8Keplw13FA%2BUedh3ws1ZBDJed2yChNOQ%3D&se=1894158245&skn=ReadWrite";
    const auto send = [&](const std::string& authorization) {
        // The body of an event is itself a text that holds JSON. It is stored unpacked, as the
        // last check shows.
        return anna
            .Post("/events/messages?timeout=60&api-version=2014-01",
                  R"([{"Body": "{\"event_type\": \"a\"}"}])", {{"Authorization", authorization}})
            .Status;
    };
    std::string prolonged = token;
    // Moves the expiry far ahead but keeps the signature, which covers the expiry and therefore no
    // longer matches.
    prolonged.replace(prolonged.find("se=18"), 5, "se=19");
    EXPECT_EQ(send(token), 201);
    EXPECT_EQ(send(prolonged), 401);
    // The percent sign starts an escape that never ends, so decoding the header has to fail as a
    // refusal and not as a crash.
    EXPECT_EQ(send("SharedAccessSignature sig=%"), 401);
    // The clock starts on 2030-01-02, so eight days bring it to the 10th, past the token's expiry.
    Advance(8 * 24h);
    EXPECT_EQ(send(token), 401);
    // One event for four attempts: the refused ones left nothing behind.
    EXPECT_EQ(Admin().Records(RecordKind::Analytics), std::vector<std::string>{R"({"event_type":"a"})"});
}

TEST_F(BackendCalls, HostileBodiesAreRefusedAndChangeNothing)
{
    TestClient anna = Player("anna");
    anna.Call("UpdateUserData", {{"Data", {{"gameModel", "safe"}}}});
    Admin().GrantCurrency(anna.Id, "GO", 5);
    const Json before = anna.LogIn("anna");

    // Each case gives a call, its body and the status expected. The long run of brackets is valid
    // JSON and is refused for its depth, which a recursive parser could not follow without
    // exhausting its stack. The count 18446744073709551615 is 2^64 - 1 and would turn into -1 in a
    // signed 64-bit number, while 1e999 is beyond the range of a double. The value of 3 MiB is too
    // large and gets 413 where malformed bodies get 400.
    const std::vector<std::tuple<std::string, std::string, int>> cases = {
        {"UpdateUserData", "", 400},
        {"UpdateUserData", R"({"Data": {"gameModel": "cut)", 400},
        {"UpdateUserData", "[]", 400},
        {"UpdateUserData", R"({"Data": ["gameModel"]})", 400},
        {"UpdateUserData", R"({"Data": {"": "x"}})", 400},
        {"UpdateUserData", "{\"Data\": {\"gameModel\": \"\xFF\"}}", 400},
        {"UpdateUserData", R"({"Data": {"gameModel": ")" + std::string(3 << 20, 'x') + "\"}}", 413},
        {"UpdateUserReadOnlyData", R"({"Data": {"hacks": "true"}})", 404},
        {"WritePlayerEvent",
         R"({"EventName": "a", "Body": {"a":)" + std::string(500'000, '[') + std::string(500'000, ']') + "}}",
         400},
        {"GetTitleNews", R"({"Count": -1})", 400},
        {"GetTitleNews", R"({"Count": 18446744073709551615})", 400},
        {"GetTitleNews", R"({"Count": 1e999})", 400},
        {"PurchaseItem", R"({"ItemId": "a", "VirtualCurrency": "GO", "Price": -100})", 400},
        {"ConsumeItem", R"({"ItemInstanceId": "' OR 1 = 1 --", "ConsumeCount": 1})", 400},
        {"ExecuteCloudScript", R"({"FunctionName": "Nothing"})", 400},
        {"ExecuteCloudScript", R"({"FunctionName": "HardReset", "FunctionParameter": 7})", 400},
        {"ExecuteCloudScript", R"({"FunctionName": "HardReset", "FunctionParameter": {"Flags": "7"}})", 400},
        {"LoginWithAndroidDeviceID", R"({"AndroidDeviceId": "short", "CreateAccount": true})", 400},
        {"LoginWithAndroidDeviceID", R"({"AndroidDeviceId": "a-long-random-device-id", "CreateAccount": true,
                                         "InfoRequestParameters": {"GetUserData": 1}})",
         400},
        {std::string(5000, 'A'), "{}", 404}};
    for (const auto& [call, body, status] : cases) {
        const Reply reply = anna.Post("/Client/" + call, body);
        // The body is cut to 100 characters because some cases would print megabytes on failure.
        ASSERT_EQ(reply.Status, status) << call << ' ' << body.substr(0, 100);
        EXPECT_NE(reply.Error(), "");
    }
    EXPECT_EQ(anna.Post("/Client/GetTime", "{}", {{"Content-Encoding", "gzip"}}).Status, 400);

    EXPECT_EQ(anna.LogIn("anna"), before);
    // Two of the cases asked for a new account in an otherwise faulty login, and neither may have
    // made one.
    EXPECT_EQ(Admin().Players().size(), 1u);
}

TEST_F(BackendCalls, DownloadsCannotLeaveTheServedFolder)
{
    // The folder's name begins like that of the served one, so comparing paths as plain text would
    // let it through.
    Write("share/served-not/secret", "secret");
    // The link lies inside the served folder and its target exists, so a 404 means that the server
    // looked at where the link leads.
    std::filesystem::create_symlink(root / "share/backend/title.json", root / "share/served/link");
    // The absolute path matters because joining one to a folder with std::filesystem discards the
    // folder. The escaped forms have to be judged after decoding, and %00 would cut the name short
    // in a C call, leaving a file that is served.
    for (const std::string& path : std::vector<std::string>{
             "../backend/title.json", "%2e%2e%2fbackend%2ftitle.json", "../served-not/secret", "link", ".",
             (root / "data/backend.sqlite").string(), "balance-1.json%00.png", "missing"})
        EXPECT_EQ(Stranger().Get("/content/" + path).Status, 404) << path;
}

TEST_F(BackendCalls, AServerThatCannotWorkDoesNotStart)
{
    // The port is held by the fixture's own server, so the constructor has to throw and not leave
    // a server that cannot be reached.
    EXPECT_THROW(Server({.DataDir = root / "other", .ShareDir = root / "share", .Port = server->Port()}),
                 std::runtime_error);
    // A rival whose curve has no points gives no score to follow; the server must refuse it at the
    // start and not at the first request for a leaderboard.
    Write("share/backend/rivals.json",
          R"({"Rivals": [{"LeaderboardPrefix": "", "Count": 1, "WeakestShare": 1, "Curve": []}]})");
    EXPECT_THROW(Restart(), std::runtime_error);
}

} // namespace
} // namespace Tovrik::Backend
