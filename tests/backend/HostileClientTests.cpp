#include "backend/ServerFixture.h"
#include "backend/Wire.h"

#include <fmt/format.h>
#include <thread>

namespace Tovrik::Backend {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using HostileClients = ServerFixture;

constexpr std::size_t MiB = std::size_t{1} << 20;
const std::string HEADER_LINE = "X-Filler: " + std::string(8000, 'f') + "\r\n";

TEST_F(HostileClients, AHeaderBlockWithoutEndIsCutShort)
{
    Wire flood(server->Port());
    ASSERT_TRUE(flood.Send("POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n"));
    std::size_t sent = 0;
    for (const auto end = Clock::now() + 20s; sent < 48 * MiB && Clock::now() < end;) {
        if (!flood.Send(HEADER_LINE))
            break;
        sent += HEADER_LINE.size();
    }
    // What the kernel's buffers took before the server closed is all that is sent.
    EXPECT_LT(sent, 16 * MiB);

    TestClient anna = Player("anna");
    EXPECT_EQ(anna.Call("GetTime").Status, 200);
}

TEST_F(HostileClients, SlowAndSilentConnectionsLeaveOthersAnswered)
{
    std::vector<std::unique_ptr<Wire>> silent;
    std::vector<std::unique_ptr<Wire>> trickling;
    for (int i = 0; i < 24; ++i) {
        silent.push_back(std::make_unique<Wire>(server->Port()));
        trickling.push_back(std::make_unique<Wire>(server->Port()));
        trickling.back()->Send("POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    std::atomic<bool> done = false;
    std::jthread trickle([&] {
        for (int round = 0; round < 40 && !done; ++round) {
            for (const auto& wire : trickling)
                wire->Send("X-Slow: 1\r\n", 100ms);
            std::this_thread::sleep_for(250ms);
        }
    });
    std::this_thread::sleep_for(500ms);

    TestClient anna = Stranger();
    Clock::duration slowest{};
    for (int call = 0; call < 5; ++call) {
        const auto start = Clock::now();
        if (call == 0)
            anna.LogIn("anna");
        else
            EXPECT_EQ(anna.Call("GetTime").Status, 200);
        slowest = std::max(slowest, Clock::now() - start);
    }
    done = true;
    fmt::print("the slowest of five calls beside 48 slow connections took {} ms\n",
               std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count());
    EXPECT_LT(slowest, 2s);
}

TEST_F(HostileClients, AClientThatIsLateWithItsHeadersOrItsBodyIsClosed)
{
    ServerOptions options = Options();
    options.HeaderDeadline = 1s;
    options.BodyDeadline = 1s;
    Restart(std::move(options));

    Wire silent(server->Port());
    Wire slowHeaders(server->Port());
    Wire slowBody(server->Port());
    slowHeaders.Send("POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    slowBody.Send("POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\n");
    const auto start = Clock::now();
    bool headersOpen = true;
    bool bodyOpen = true;
    while ((headersOpen || bodyOpen) && Clock::now() - start < 4s) {
        headersOpen = headersOpen && slowHeaders.Send("X-Slow: 1\r\n");
        bodyOpen = bodyOpen && slowBody.Send(" ");
        std::this_thread::sleep_for(100ms);
        headersOpen = headersOpen && !slowHeaders.ClosedWithin(0ms);
        bodyOpen = bodyOpen && !slowBody.ClosedWithin(0ms);
    }
    EXPECT_FALSE(headersOpen);
    EXPECT_FALSE(bodyOpen);
    EXPECT_TRUE(silent.ClosedWithin(1s));
    EXPECT_LT(Clock::now() - start, 4s);

    EXPECT_EQ(Player("anna").Call("GetTime").Status, 200);
}

TEST_F(HostileClients, ARequestThatCouldBeReadTwoWaysIsRefused)
{
    TestClient anna = Player("anna");
    const std::string start = "POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string ticket = "X-Authorization: " + anna.Ticket;
    const std::vector<std::pair<std::string, int>> cases = {
        {ticket + "\r\nContent-Length: 2\r\n\r\n{}", 200},
        {ticket + "\r\nContent-Length: 2\r\nContent-Length: 40\r\n\r\n{}", 400},
        {ticket + "\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\n{}", 400},
        {ticket + std::string(1, '\0') + "tail\r\nContent-Length: 2\r\n\r\n{}", 400},
        {ticket + "\r\nX-EntityToken: a" + std::string(1, '\0') + "b\r\nContent-Length: 2\r\n\r\n{}", 400},
        // In the last field, before line ends of one byte each, a NUL leaves room for one byte more.
        {"Content-Length: 2\n" + ticket + "\n\n{}", 200},
        {"Content-Length: 2\r\n" + ticket + std::string(1, '\0') + "Z\n\n{}", 400},
        {ticket + "\r\nContent-Length: 2" + std::string(1, '\0') + "0\n\n{}", 400},
        {ticket + "\r\nContent-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 400},
        // Whitespace before a colon makes a name of its own, which those who trim it read as the field.
        {ticket + "\r\nContent-Length : 40\r\nContent-Length: 2\r\n\r\n{}", 400},
        {ticket + "\r\nContent-Length\t: 40\r\nContent-Length: 2\r\n\r\n{}", 400},
        {ticket + "\r\nContent-Length: 2\r\nTransfer-Encoding : chunked\r\n\r\n{}", 400},
        {ticket + "\nContent-Length: 2\nX-Padding\t : 1\n\n{}", 400},
        {ticket + "\nX-Padding : 1\nContent-Length: 2\n\n{}", 400},
        {"X-Authorization : other\r\n" + ticket + "\r\nContent-Length: 2\r\n\r\n{}", 400},
        {ticket + "\r\nX(Padding): 1\r\nContent-Length: 2\r\n\r\n{}", 400},
        // A field that the server reads, given twice, could be read as either.
        {ticket + "\r\n" + ticket + "\r\nContent-Length: 2\r\n\r\n{}", 400},
        {ticket + "\r\nx-authorization: other\r\nContent-Length: 2\r\n\r\n{}", 400},
        {ticket + "\r\nX-EntityToken: a\r\nX-EntityToken: b\r\nContent-Length: 2\r\n\r\n{}", 400},
        {ticket + "\r\nX-ReportErrorAsSuccess: false\r\nX-ReportErrorAsSuccess: true\r\nContent-Length: "
                  "2\r\n\r\n{}",
         400},
        // What the game sends, and a long block, are read as they are.
        {ticket +
             "\r\nX-ReportErrorAsSuccess: true\r\nX-PlayFabSDK: Tovrik\r\nContent-Type: application/json\r\n"
             "Content-Length: 2\r\n\r\n{}",
         200},
        {ticket + "\r\n" + HEADER_LINE + HEADER_LINE + HEADER_LINE + HEADER_LINE +
             "Content-Length: 2\r\n\r\n{}",
         200},
    };
    for (const auto& [rest, status] : cases) {
        Wire wire(server->Port());
        ASSERT_TRUE(wire.Send(start + rest));
        EXPECT_EQ(StatusOf(wire.Read()), status) << rest.substr(ticket.size());
    }
}

TEST_F(HostileClients, ARequestLineCutShortIsRefused)
{
    TestClient anna = Player("anna");
    const std::string fields =
        "\r\nHost: 127.0.0.1\r\nX-Authorization: " + anna.Ticket + "\r\nContent-Length: 2\r\n\r\n{}";
    const std::string nul(1, '\0');
    const std::vector<std::pair<std::string, int>> cases = {
        {"POST /Client/GetTime HTTP/1.1" + fields, 200},
        {"POST /Client/GetTime" + nul + "/x HTTP/1.1" + fields, 400},
        {"POST" + nul + "X /Client/GetTime HTTP/1.1" + fields, 400},
        // The query is split off and the path decoded where they lie, which must not be taken for a cut.
        {"POST /Client/GetTime?x=1 HTTP/1.1" + fields, 200},
        {"POST /Client/Get%54ime HTTP/1.1" + fields, 200},
        {"GET /content/balance-1.json HTTP/1.0\r\n\r\n", 200},
        {"GET /content/balance-1.json" + nul + "x HTTP/1.0\n\n", 400},
    };
    for (const auto& [request, status] : cases) {
        Wire wire(server->Port());
        ASSERT_TRUE(wire.Send(request));
        std::string shown = request.substr(0, request.find('\n'));
        std::ranges::replace(shown, '\0', '@');
        EXPECT_EQ(StatusOf(wire.Read()), status) << shown;
    }
}

TEST_F(HostileClients, AClientThatClosesItsSideAfterAWholeRequestIsAnswered)
{
    TestClient anna = Player("anna");
    const std::string request =
        "POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Authorization: " + anna.Ticket +
        "\r\nContent-Length: 2\r\n\r\n{}";
    // Connections that say nothing share the threads that wait on the calls.
    std::vector<std::unique_ptr<Wire>> silent;
    for (int i = 0; i < 8; ++i)
        silent.push_back(std::make_unique<Wire>(server->Port()));
    int answered = 0;
    for (int call = 0; call < 24; ++call) {
        Wire wire(server->Port());
        ASSERT_TRUE(wire.Send(request));
        wire.CloseWriting();
        answered += StatusOf(wire.Read(2s)) == 200 ? 1 : 0;
    }
    EXPECT_EQ(answered, 24);
}

TEST_F(HostileClients, DownloadAddressesNeverComeFromTheRequest)
{
    const auto balanceUrl = [this](const Headers& headers) {
        TestClient anna = Player("anna");
        const Reply reply =
            anna.Post("/Client/ExecuteCloudScript", R"({"FunctionName": "DataConfig"})", headers);
        return Json::parse(reply.Body)["data"]["FunctionResult"]["Balance"]["evergreen"];
    };
    EXPECT_EQ(balanceUrl({{"Host", "elsewhere.example"}}), server->Url() + "/content/balance-1.json");

    ServerOptions options = Options();
    options.PublicUrl = "https://games.example/tovrik";
    Restart(std::move(options));
    EXPECT_EQ(balanceUrl({{"Host", "elsewhere.example"}}),
              "https://games.example/tovrik/content/balance-1.json");
}

} // namespace
} // namespace Tovrik::Backend
