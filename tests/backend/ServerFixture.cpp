/*
 * Runs a real server over a throwaway directory and talks to it through HTTP on the loopback
 * address. The fixture seeds share files, starts the server and hands out clients. A client's
 * login stores its tickets, which later POSTs carry as headers, and each response comes back as a
 * status and body that the reply helpers parse as JSON.
 */
#include "backend/ServerFixture.h"

#include <fstream>
#include <httplib.h>

namespace Tovrik::Backend {
namespace {

Reply ToReply(const httplib::Result& result)
{
    // A transport failure, such as a refused connection, yields a default Reply instead of an
    // exception.
    return result ? Reply{result->status, result->body} : Reply{};
}

} // namespace

Json Reply::Data() const
{
    const Json envelope = Json::parse(Body);
    // EXPECT_EQ records a mismatch but does not stop, so the lookup below still runs and gives
    // null when "data" is absent.
    EXPECT_EQ(envelope["code"], 200) << Body;
    return envelope.value("data", Json());
}

std::string Reply::Error() const
{
    return Json::parse(Body).value("error", "");
}

Reply TestClient::Post(const std::string& path, const std::string& body, const Headers& headers) const
{
    httplib::Headers sent(headers.begin(), headers.end());
    // Before LogIn both values are whatever the client started with. Headers is a multimap, so
    // insert adds to a caller's header of the same name and does not replace it.
    sent.insert({{"X-Authorization", Ticket}, {"X-EntityToken", EntityToken}});
    httplib::Client client("127.0.0.1", Port);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(30);
    return ToReply(client.Post(path, sent, body, "application/json"));
}

Reply TestClient::Get(const std::string& path) const
{
    httplib::Client client("127.0.0.1", Port);
    // The path goes out exactly as written, so callers must do their own percent-encoding.
    client.set_url_encode(false);
    return ToReply(client.Get(path));
}

Reply TestClient::Call(const std::string& name, const Json& body) const
{
    return Post("/Client/" + name, body.dump());
}

Reply TestClient::Function(const std::string& name, const Json& parameter) const
{
    return Call("ExecuteCloudScript", {{"FunctionName", name}, {"FunctionParameter", parameter}});
}

Json TestClient::LogIn(const std::string& device)
{
    // The seeded title data has "Switch" but no "Unset", so the request covers both a present and
    // an absent key.
    Json wanted = {{"TitleDataKeys", {"Switch", "Unset"}}, {"ProfileConstraints", {{"ShowCreated", true}}}};
    for (const char* flag : {"GetUserAccountInfo", "GetUserData", "GetUserReadOnlyData", "GetUserInventory",
                             "GetUserVirtualCurrency", "GetPlayerProfile", "GetTitleData"})
        wanted[flag] = true;
    const Json login = Call("LoginWithAndroidDeviceID", {{"AndroidDeviceId", "secret-device-of-" + device},
                                                         {"CreateAccount", true},
                                                         {"InfoRequestParameters", wanted}})
                           .Data();
    Id = login.at("PlayFabId");
    Ticket = login.at("SessionTicket");
    EntityToken = login.at("EntityToken").at("EntityToken");
    return login.at("InfoResultPayload");
}

std::string TestClient::AuthCode(const std::string& recoveryCode) const
{
    return Post("/SignIn/GetAuthCode", Json{{"RecoveryCode", recoveryCode}}.dump())
        .Data()
        .at("ServerAuthCode");
}

// The clock starts at 2030-01-02T03:04:05.678Z, later than both seeded news timestamps.
ServerFixture::ServerFixture()
    : now(std::chrono::system_clock::time_point(std::chrono::milliseconds(1'893'553'445'678)))
{
    std::string pattern = std::filesystem::temp_directory_path() / "tovrik-backend-XXXXXX";
    // mkdtemp replaces the XXXXXX in place, hence the mutable buffer.
    root = mkdtemp(pattern.data());

    Write("share/backend/title.json",
          R"({"MinVersion": "1.2.0", "TitleData": {"Switch": "on", "Other": "x"}})");
    Write("share/backend/news.json", R"({"News": [
        {"NewsId": "old", "Timestamp": "2029-01-01T00:00:00Z", "Title": "Old", "Body": "."},
        {"NewsId": "new", "Timestamp": "2029-06-01T00:00:00Z", "Title": "New", "Body": ".",
         "Translations": {"de": {"Title": "Neu", "Body": "Punkt."}}}]})");
    Write("share/backend/rivals.json",
          R"({"Rivals": [{"LeaderboardPrefix": "race", "Count": 3, "WeakestShare": 0.25,
        "Curve": [{"Hours": 0, "Score": 0}, {"Hours": 10, "Score": 800}]}]})");
    Write("share/served/index.json", R"({"LteScheduleUrl": "schedule-1.json", "AbTestConfigUrl": "",
        "AssetBundleUrl": "bundles", "ManifestName": "manifest_1", "Balance": {"evergreen": "balance-1.json"}})");
    Write("share/served/balance-1.json", "the balance");
    Restart();
}

ServerFixture::~ServerFixture()
{
    // Members are destroyed only after this body, so the server must be released here before its
    // directory is deleted.
    server.reset();
    std::filesystem::remove_all(root);
}

ServerOptions ServerFixture::Options()
{
    return {.DataDir = root / "data",
            .ShareDir = root / "share",
            .Clock = [this] { return now.load(); },
            .HubKey = "hub-key"};
}

void ServerFixture::Restart(ServerOptions options)
{
    // The old server is destroyed before the new one is built, so the two never overlap on the
    // same directory. Files under root stay in place across the restart.
    server.reset();
    server = std::make_unique<Server>(std::move(options));
}

void ServerFixture::Write(const std::filesystem::path& relativePath, const std::string& text) const
{
    std::filesystem::create_directories((root / relativePath).parent_path());
    // The temporary stream closes at the end of this statement, so the text is flushed before
    // returning; an existing file is overwritten.
    std::ofstream(root / relativePath) << text;
}

TestClient ServerFixture::Player(const std::string& device) const
{
    TestClient client = Stranger();
    client.LogIn(device);
    return client;
}

} // namespace Tovrik::Backend
