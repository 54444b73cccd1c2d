/*
 * Plays client calls through the backend that the fixture supplies and checks that later calls
 * bring back what earlier ones stored. A player is logged in while the fixture is built, before
 * the clock is moved by a test body. Get turns a call with two callbacks into a plain value: it
 * starts the call, settles the backend, then reads the answer. Changes that the client does not
 * make itself go through `backend.Operator()`, and time passes by `backend.Advance`.
 */
#include "support/BackendFixture.h"

#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

/// Every call of the client, answered by the real backend.
class BackendRoundTrip : public BackendFixture {
protected:
    /// Runs `call(onResult, onError)` to its end and returns the result.
    template <class T, class Call>
    T Get(Call call)
    {
        // Stays empty if the call fails or never answers. `value()` below then throws, so a test
        // cannot go on with a made-up result.
        std::optional<T> result;
        // The callback writes into a local of this method, so it has to run during Settle, before
        // Get returns.
        call([&](const T& answer) { result = answer; },
             [](const PlayFabError& error) { ADD_FAILURE() << error.ToString(); });
        Settle();
        return result.value();
    }

    // Initialized after the base fixture is built, so LogIn can already use it. The login happens
    // at START, which the time checks below rely on.
    const std::string player = LogIn();
};

TEST_F(BackendRoundTrip, TheNextLoginBringsWhatWasSavedAndGranted)
{
    EXPECT_TRUE(account->LastLoginResult()->NewlyCreated);
    // The pack `done` holds the two callbacks that Get passes, result first and error second, and
    // hands them on as the last arguments of the call.
    Get<UpdateUserDataResult>([&](auto... done) {
        playFab->UpdateUserData({{"gameModel", "save"}}, done...);
    });
    backend.Operator().SetReadOnlyData(player, "hacks", "true");
    backend.Operator().GrantItem(player, "crate", 2);
    backend.Operator().GrantCurrency(player, "CG", 30);
    // Only what is bought with real money counts to the player's value, in cents.
    for (const auto& purchase : {std::pair{"RM", 499}, {"CG", 10}, {"RM", 1500}}) {
        // The two RM purchases add up to 499 + 1500 = 1999. The CG purchase leaves that total
        // alone and takes 10 of the 30 granted, so 20 remain.
        Get<PurchaseItemResult>([&](auto... done) {
            playFab->PurchaseItem("pack", "1", purchase.first, purchase.second, done...);
        });
    }
    // Moves the second login away from START. LastLoginTime can then equal START only if it names
    // the login before this one.
    backend.Advance(TimeSpan::FromHours(1));

    Relaunch();
    ASSERT_EQ(LogIn(), player);
    // A copy, so that the reference `info` stays valid whatever the account does with its own
    // result.
    const LoginResult login = *account->LastLoginResult();
    const auto& info = login.InfoResultPayload;
    EXPECT_FALSE(login.NewlyCreated);
    EXPECT_EQ(login.LastLoginTime, START);
    EXPECT_EQ(info.AccountInfo.value().Created, START);
    EXPECT_EQ(info.PlayerProfile.value().TotalValueToDateInUSD, 1999);
    EXPECT_EQ(info.UserData.at("gameModel").Value, "save");
    EXPECT_EQ(info.UserReadOnlyData.at("hacks").Value, "true");
    EXPECT_EQ(info.UserInventory.at(0).RemainingUses, 2);
    EXPECT_EQ(info.UserVirtualCurrency.at("CG"), 20);
    EXPECT_TRUE(info.TitleData.contains("EnableIDFA"));
}

TEST_F(BackendRoundTrip, TimeNewsProfileAndEvents)
{
    // A quarter of a second shows that the time keeps its fraction on the way through the call.
    backend.Advance(TimeSpan::FromMilliseconds(250));
    EXPECT_EQ(Get<GetTimeResult>([&](auto... done) { playFab->GetTime(done...); }).Time,
              START.AddSeconds(0.25));
    EXPECT_NE(
        Get<GetTitleNewsResult>([&](auto... done) { playFab->GetTitleNews(10, done...); }).News.at(0).Body,
        "");
    EXPECT_EQ(Get<GetPlayerSegmentsResult>([&](auto... done) { playFab->GetPlayerSegments(done...); })
                  .Segments.at(0)
                  .Name,
              "All Players");
    // The clock already stands 250 ms after START, so this tells the creation time from the
    // current time.
    EXPECT_EQ(Get<GetPlayerProfileResult>([&](auto... done) {
                  playFab->GetPlayerProfile(player, done...);
              }).PlayerProfile.Created,
              START);

    // The response itself is not looked at; Get is used to wait for the write and to fail the test
    // on an error.
    Get<WriteEventResponse>([&](auto... done) {
        playFab->WritePlayerEvent("rank_up", {{"rank", 2}}, done...);
    });
    EXPECT_EQ(nlohmann::json::parse(
                  backend.Operator().Records(Backend::RecordKind::PlayerEvent).at(0))["Body"]["rank"],
              2);
}

TEST_F(BackendRoundTrip, APurchaseWaitsInTheInventoryUntilConsumed)
{
    // Asks the backend anew at each use, so the checks before and after consuming see its current
    // state.
    const auto inventory = [&] {
        return Get<GetUserInventoryResult>([&](auto... done) { playFab->GetUserInventory(done...); })
            .Inventory;
    };
    const ItemInstance bought = Get<PurchaseItemResult>([&](auto... done) {
                                    playFab->PurchaseItem("pass", "1", "RM", 499, done...);
                                }).Items.at(0);
    EXPECT_EQ(inventory().at(0).ItemId, "pass");
    // Consumes by the id of the bought instance, not by the item id "pass". One use empties the
    // inventory.
    Get<ConsumeItemResult>([&](auto... done) { playFab->ConsumeItem(bought.ItemInstanceId, 1, done...); });
    EXPECT_TRUE(inventory().empty());
}

TEST_F(BackendRoundTrip, ServerFunctionsGiveJsonWhetherTheyReturnATextOrAnObject)
{
    // Takes the function's result as text and parses it, so both functions below must yield valid
    // JSON; otherwise `parse` throws.
    const auto run = [&](const char* name, const nlohmann::ordered_json& parameters) {
        const auto result = Get<ExecuteCloudScriptResult>(
            [&](auto... done) { playFab->ExecuteCloudScript(name, parameters, done...); });
        return nlohmann::json::parse(result.FunctionResult.value());
    };
    EXPECT_EQ(run("UpdatePlayersLeaderboardScore",
                  {{"StatisticName", "voyage"}, {"UpdatedScoreValue", 12}})["score"],
              12);

    const HttpRequest download{.Url = run("DataConfig", nullptr)["LocalizationConfig"]["English"]};
    // Send takes one callback here, so the error callback is left unnamed and the status code has
    // to be checked. The request is tied to the fixture's lifetime.
    EXPECT_EQ(Get<HttpResponse>([&](auto onResponse, auto) {
                  Http::Send(download, onResponse).AddTo(lifetime);
              }).Code,
              200);
}

TEST_F(BackendRoundTrip, TheLanguageIsStoredEvenIfNobodyWaitsForIt)
{
    const std::string entity = account->LastLoginResult()->EntityToken.Entity.Id;
    // Settle follows each call, so this read is finished before the write starts, and the write
    // before the second read.
    const auto before = playFab->GetTitleAccountLanguageAsync(entity);
    Settle();
    // Drops the returned handle on purpose: the write must be carried out although nothing holds
    // or awaits it.
    std::ignore = playFab->SetTitleAccountLanguageAsync(entity, "tr");
    Settle();
    const auto after = playFab->GetTitleAccountLanguageAsync(entity);
    Settle();

    EXPECT_TRUE(before.Result().Succeeded());
    EXPECT_EQ(before.Result().Result(), "");
    EXPECT_EQ(after.Result().Result(), "tr");
}

} // namespace
} // namespace Tovrik
