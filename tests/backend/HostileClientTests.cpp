#include "backend/ServerFixture.h"
#include "backend/Wire.h"

#include <clocale>
#include <cstdlib>
#include <fmt/format.h>
#include <regex>
#include <thread>

namespace Tovrik::Backend {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using HostileClients = ServerFixture;

constexpr std::size_t MiB = std::size_t{1} << 20;
const std::string HEADER_LINE = "X-Filler: " + std::string(8000, 'f') + "\r\n";

std::string GetTime(const TestClient& player)
{
    return "POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Authorization: " + player.Ticket +
           "\r\nContent-Length: 2\r\n\r\n{}";
}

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
    std::vector<std::pair<std::string, int>> cases = {
        {ticket + "\r\nContent-Length: 2\r\n\r\n{}", 200},
        {ticket + "\r\nContent-Length: 2\r\nContent-Length: 40\r\n\r\n{}", 400},
        {ticket + "\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\n{}", 400},
        {ticket + std::string(1, '\0') + "tail\r\nContent-Length: 2\r\n\r\n{}", 400},
        {ticket + "\r\nX-EntityToken: a" + std::string(1, '\0') + "b\r\nContent-Length: 2\r\n\r\n{}", 400},
        // A lone LF ends a line for some readers and not for others.
        {"Content-Length: 2\n" + ticket + "\n\n{}", 400},
        {ticket + "\r\nContent-Length: 2\n\r\n{}", 400},
        {ticket + "\r\nContent-Length: 2\r\n\n{}", 400},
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
    // The longest block and the most fields that are let through fit in what the parser keeps.
    std::string widest = ticket + "\r\n";
    for (int field = 0; field < 97; ++field)
        widest += fmt::format("X-Filler-{}: {}\r\n", field, std::string(400, 'f'));
    cases.emplace_back(widest + "Content-Length: 2\r\n\r\n{}", 200);
    cases.emplace_back(widest + "X-One-More: 1\r\nContent-Length: 2\r\n\r\n{}", 431);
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
        {"POST /Client/GetTime?" + std::string(199, '&') + " HTTP/1.1" + fields, 414},
        {"POST /Client/GetTime?" + std::string(99, '&') + " HTTP/1.1\r\nCookie: " + std::string(99, ';') +
             std::string(3900, 'c') + fields,
         200},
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

TEST_F(HostileClients, EveryRefusalIsOneAnswerInTheEnvelope)
{
    using Lines = std::vector<std::string>;
    const std::string post = "POST /Client/GetTime HTTP/1.1";
    const std::string host = "Host: 127.0.0.1";
    const Lines tooLong(8, HEADER_LINE.substr(0, HEADER_LINE.size() - 2));
    const Lines tooMany(3000, "X-A: 1");
    // The library keeps each query argument and cookie, and a copy of the cookies, beside the block.
    std::string arguments = "?a";
    std::string cookies = "Cookie: c0=1";
    for (int i = 1; i < 1000; ++i) {
        arguments += "&a";
        cookies += fmt::format("; c{}=1", i);
    }
    const auto with = [](Lines lines, const Lines& more) {
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    };
    // The request line, the fields and the body; each is sent with both line ends.
    const std::vector<std::tuple<Lines, std::string, int>> cases = {
        {{post, host, "Content-Length: 2x"}, "{}", 400},
        {{post, host, "Content-Length: -1"}, "{}", 400},
        {{post, host, "Content-Length:"}, "{}", 400},
        {{post, host, "Content-Length: 2 "}, "{}", 400},
        {{"GET /content/balance-1.json HTTP/1.1", host, "Content-Length: 0\t"}, "", 400},
        {{post, host, "Content-Length: 99999999999999999999999"}, "{}", 413},
        {{post, host, "X-Filler", "Content-Length: 2"}, "{}", 400},
        {{post, host, "X-Filler: a", " b", "Content-Length: 2"}, "{}", 400},
        {{post, host, "\rX-Filler: a", "Content-Length: 2"}, "{}", 400},
        {{post, "Content-Length: 2"}, "{}", 400},
        {{post, host, host, "Content-Length: 2"}, "{}", 400},
        {{"POST /Client/GetTime HTTP/2.0", host, "Content-Length: 2"}, "{}", 505},
        {{"POST /Client/GetTime HTTP/1.1 x", host, "Content-Length: 2"}, "{}", 400},
        {{"POST  /Client/GetTime HTTP/1.1", host, "Content-Length: 2"}, "{}", 400},
        {{"POST /Client/GetTime", host, "Content-Length: 2"}, "{}", 400},
        {{"\x01 nothing that reads", host}, "", 400},
        {with({post, host}, tooLong), "", 431},
        {with({post, host}, tooMany), "", 431},
        {{"POST /Client/GetTime" + arguments + " HTTP/1.1", host, "Content-Length: 2"}, "{}", 414},
        {{post, host, cookies, "Content-Length: 2"}, "{}", 431},
        {{post, host, "Cookie: c=" + std::string(39000, 'c'), "Content-Length: 2"}, "{}", 431},
        {{"GET /content/balance-1.json HTTP/1.1", host, "Transfer-Encoding: chunked"}, "zz\r\n", 400},
    };
    for (const auto& [lines, body, status] : cases) {
        for (const std::string end : {"\r\n", "\n"}) {
            for (const bool asSuccess : {false, true}) {
                std::string request = lines[0] + end;
                if (asSuccess)
                    request += "X-ReportErrorAsSuccess: true" + end;
                for (std::size_t i = 1; i < lines.size(); ++i)
                    request += lines[i] + end;
                Wire wire(server->Port());
                ASSERT_TRUE(wire.Send(request + end + body));
                const std::string answer = wire.Read();
                const std::string shown = fmt::format("{} {} {}", lines[0].substr(0, 40),
                                                      lines.size() > 2 ? lines[2].substr(0, 40) : "",
                                                      end.size() == 1 ? "LF" : "CRLF");
                EXPECT_EQ(StatusOf(answer), asSuccess ? 200 : status) << shown;
                const std::size_t bodyAt = answer.find("\r\n\r\n");
                const Json envelope =
                    Json::parse(answer.substr(bodyAt == std::string::npos ? 0 : bodyAt + 4), nullptr, false);
                EXPECT_TRUE(envelope.is_object() && envelope.value("code", 0) == status) << shown << answer;
                EXPECT_EQ(answer.find("\nHTTP/"), std::string::npos) << shown << answer;
            }
        }
    }
}

TEST_F(HostileClients, ABlockRefusedBeforeItsEndIsToldWhyAsIfItHadComeWhole)
{
    // Each block comes in two pieces, the first of them up to what it is refused for, as a block longer
    // than one segment does: it is refused for that, not as too large.
    const std::string post = "POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string rest = "Content-Length: 2\r\n\r\n{}";
    const std::vector<std::tuple<std::string, std::string, int>> cases = {
        {post + "X-Filler\r\n", rest, 400},
        {post + "X-A : 1\r\n", rest, 400},
        {"POST /Client/GetTime HTTP/2.0\r\n", "Host: 127.0.0.1\r\n" + rest, 505},
        {"P(ST /Client/GetTime HTTP/1.1\r\n", "Host: 127.0.0.1\r\n" + rest, 400},
        {std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11), "", 400},
        // Lines that end in an LF alone are told once the block's end has come, whatever came before it.
        {"POST /Client/GetTime HTTP/1.1\nHost: 127.0.0.1\n",
         "X-ReportErrorAsSuccess: true\nContent-Length: 2\n\n{}", 200},
        {"POST /Client/GetTime HTTP/1.1\nHost: 127.0.0.1\n", "X-A: " + std::string(41 * 1024, 'a') + "\n\n",
         431},
    };
    for (const auto& [first, second, status] : cases) {
        Wire wire(server->Port());
        ASSERT_TRUE(wire.Send(first));
        std::this_thread::sleep_for(100ms);
        wire.Send(second, 100ms);
        EXPECT_EQ(StatusOf(wire.Read()), status) << first.substr(0, first.find('\n'));
    }
}

TEST_F(HostileClients, AValueIsReadWithoutTheWhitespaceAroundIt)
{
    TestClient anna = Player("anna");
    const std::string start = "POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string body = "Content-Length: 2\r\n\r\n{}";
    // From the block as it came, which refuses the first two, and by the server, which answers the others.
    const std::vector<std::pair<std::string, int>> cases = {
        {"X-ReportErrorAsSuccess: true \r\nX-A : 1\r\n", 200},
        {"X-ReportErrorAsSuccess:\ttrue\t\r\nX-A : 1\r\n", 200},
        {"X-ReportErrorAsSuccess: true \r\nX-Authorization: not-a-ticket\r\n", 200},
        {"X-ReportErrorAsSuccess: false \r\nX-Authorization: not-a-ticket\r\n", 401},
        {"X-Authorization: " + anna.Ticket + " \t\r\n", 200},
        {"X-Authorization:\t" + anna.Ticket + "\r\n", 200},
    };
    for (const auto& [fields, status] : cases) {
        Wire wire(server->Port());
        ASSERT_TRUE(wire.Send(start + fields + body));
        EXPECT_EQ(StatusOf(wire.Read()), status) << fields;
    }
}

TEST_F(HostileClients, AHeadIsAnsweredWithoutABody)
{
    const std::string head = "HEAD /content/balance-1.json HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // Refused for its header block, refused by the server, and answered.
    const std::vector<std::pair<std::string, int>> cases = {
        {head + "X-A : 1\r\n\r\n", 400},
        {head + "X-ReportErrorAsSuccess: true\r\nX-A : 1\r\n\r\n", 200},
        {"HEAD /content/balance-1.json HTTP/2.0\r\nHost: 127.0.0.1\r\n\r\n", 505},
        {head + "Content-Length: 5\r\n\r\n", 400},
        {"HEAD /content/nothing-here HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 404},
        {head + "\r\n", 200},
    };
    for (const auto& [request, status] : cases) {
        Wire wire(server->Port());
        ASSERT_TRUE(wire.Send(request));
        const std::string answer = wire.Read();
        EXPECT_EQ(StatusOf(answer), status) << request;
        EXPECT_TRUE(answer.ends_with("\r\n\r\n")) << request << answer;
    }
}

TEST_F(HostileClients, AnAnswerSaysItsDateInHttpsOwnWordsWhateverTheLocale)
{
    // The game takes its locale from the environment, the names of days and months among it.
    const std::string name = "de_DE.UTF-8";
    // Whatever ends the test, the locale is as it was for the next.
    const struct Restore {
        std::string Before = std::setlocale(LC_TIME, nullptr);
        ~Restore()
        {
            std::setlocale(LC_TIME, Before.c_str());
            ::unsetenv("LOCPATH");
        }
    } restore;
    if (!std::setlocale(LC_TIME, name.c_str())) {
        const auto made = root / "locales";
        const std::string build =
            fmt::format("localedef -i de_DE -f UTF-8 '{}/{}' >/dev/null 2>&1", made.native(), name);
        std::filesystem::create_directories(made);
        ::setenv("LOCPATH", made.c_str(), 1);
        if (std::system(build.c_str()) != 0 || !std::setlocale(LC_TIME, name.c_str()))
            GTEST_SKIP() << "No German locale can be made here (Debian's locales)";
    }
    TestClient anna = Player("anna");
    const std::regex date(
        "\r\nDate: (Mon|Tue|Wed|Thu|Fri|Sat|Sun), [0-9]{2} "
        "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} GMT\r\n");
    for (const std::string& request :
         {GetTime(anna), std::string("GET /content/balance-1.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"),
          std::string("HEAD /content/balance-1.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")}) {
        Wire wire(server->Port());
        ASSERT_TRUE(wire.Send(request));
        const std::string answer = wire.Read();
        const std::string head = answer.substr(0, answer.find("\r\n\r\n") + 2);
        EXPECT_TRUE(std::regex_search(head, date)) << head;
    }
}

TEST_F(HostileClients, ABodyThatWouldBeRefusedIsNotAskedFor)
{
    TestClient anna = Player("anna");
    const auto request = [](const std::string& call, const std::string& fields, std::size_t length) {
        return fmt::format("POST /Client/{} HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\n{}"
                           "Content-Length: {}\r\n\r\n",
                           call, fields, length);
    };
    const std::string ticket = "X-Authorization: " + anna.Ticket + "\r\n";
    // Answered at once, the body never sent: too large, a stranger's, and for no call.
    const std::vector<std::pair<std::string, int>> refused = {
        {request("GetTime", ticket, 3 * MiB), 413},
        {request("GetTime", ticket, 17 * MiB), 413},
        {request("GetTime", "", 2), 401},
        {request("UpdateUserData", "X-EntityToken: " + anna.EntityToken + "\r\n", 2), 401},
        {request("NoSuchCall", ticket, 2), 404},
        {request("GetTime", ticket + "X-ReportErrorAsSuccess: true\r\n", 3 * MiB), 200},
    };
    for (const auto& [head, status] : refused) {
        Wire wire(server->Port());
        ASSERT_TRUE(wire.Send(head));
        const std::string answer = wire.Read(2s);
        EXPECT_EQ(StatusOf(answer), status) << head;
        EXPECT_EQ(answer.find("100 Continue"), std::string::npos) << head;
    }
    // Asked for, and then answered.
    for (const std::string& head :
         {request("GetTime", ticket, 2), request("LoginWithAndroidDeviceID", "", 2)}) {
        Wire wire(server->Port());
        ASSERT_TRUE(wire.Send(head));
        EXPECT_EQ(StatusOf(wire.Read(500ms)), 100) << head;
        ASSERT_TRUE(wire.Send("{}"));
        EXPECT_NE(StatusOf(wire.Read(2s)), 0) << head;
    }
}

TEST_F(HostileClients, AClientOfHttp10IsNeverToldToContinue)
{
    // It may take an interim answer for the answer, and its expectation is ignored: its body is read as it
    // comes, and it is answered once.
    TestClient anna = Player("anna");
    for (const std::string call : {"GetTime", "LoginWithAndroidDeviceID"}) {
        Wire wire(server->Port());
        ASSERT_TRUE(wire.Send(fmt::format("POST /Client/{} HTTP/1.0\r\nX-Authorization: {}\r\nExpect: "
                                          "100-continue\r\nContent-Length: 2\r\n\r\n",
                                          call, anna.Ticket)));
        std::this_thread::sleep_for(300ms);
        ASSERT_TRUE(wire.Send("{}"));
        const std::string answer = wire.Read(2s);
        EXPECT_NE(StatusOf(answer), 0) << call;
        EXPECT_EQ(answer.find("100 Continue"), std::string::npos) << call << answer;
    }
}

TEST_F(HostileClients, AHeaderBlockThatComesAByteAtATimeIsAnswered)
{
    TestClient anna = Player("anna");
    const std::string request = GetTime(anna);
    Wire wire(server->Port());
    for (const char byte : request) {
        ASSERT_TRUE(wire.Send(std::string(1, byte)));
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(StatusOf(wire.Read(2s)), 200);
}

TEST_F(HostileClients, OneAddressHoldsNoMoreThanItsShareWaitingAndBeingReadTogether)
{
    ServerOptions options = Options();
    options.MaxConnectionsPerAddress = 8;
    Restart(std::move(options));
    TestClient anna = Player("anna");
    const char* const from = "127.0.0.3";
    // Three whose header block has come, which the library holds while their body does not.
    const std::string request = GetTime(anna);
    std::vector<std::unique_ptr<Wire>> reading;
    for (int i = 0; i < 3; ++i) {
        reading.push_back(std::make_unique<Wire>(server->Port(), from));
        ASSERT_TRUE(reading.back()->Send(request.substr(0, request.size() - 2)));
    }
    std::this_thread::sleep_for(200ms);
    std::vector<std::unique_ptr<Wire>> silent;
    for (int i = 0; i < 24; ++i)
        silent.push_back(std::make_unique<Wire>(server->Port(), from));
    std::string closed;
    for (const auto& wire : silent)
        closed += wire->ClosedWithin(50ms) ? 'x' : '.';
    EXPECT_EQ(closed, std::string(5, '.') + std::string(19, 'x'));
    for (const auto& wire : reading)
        EXPECT_FALSE(wire->ClosedWithin(0ms));

    const auto start = Clock::now();
    Wire other(server->Port(), "127.0.0.2");
    ASSERT_TRUE(other.Send(request));
    EXPECT_EQ(StatusOf(other.Read(2s)), 200);
    EXPECT_LT(Clock::now() - start, 2s);
}

TEST_F(HostileClients, AStopAnswersEveryRequestThatHasComeWhole)
{
    TestClient anna = Player("anna");
    const std::string request = GetTime(anna);
    std::vector<std::unique_ptr<Wire>> wires;
    for (int i = 0; i < 32; ++i) {
        wires.push_back(std::make_unique<Wire>(server->Port()));
        ASSERT_TRUE(wires.back()->Send(request.substr(0, 20)));
    }
    std::this_thread::sleep_for(100ms);
    // The rest comes as the server stops, while the connections are held open.
    for (const auto& wire : wires)
        ASSERT_TRUE(wire->Send(request.substr(20)));
    const auto start = Clock::now();
    server.reset();
    EXPECT_LT(Clock::now() - start, 6s);
    for (const auto& wire : wires)
        EXPECT_EQ(StatusOf(wire->Read(1s)), 200);
    Restart();
}

TEST_F(HostileClients, AClientThatClosesItsSideAfterAWholeRequestIsAnswered)
{
    // While `slow`, each answer takes a while to make, so that a client can shut its side meanwhile.
    std::atomic<bool> slow = false;
    ServerOptions options = Options();
    options.Clock = [&slow, clock = options.Clock] {
        if (slow)
            std::this_thread::sleep_for(300ms);
        return clock();
    };
    Restart(std::move(options));
    TestClient anna = Player("anna");
    const std::string request = GetTime(anna);
    const std::size_t body = request.find("\r\n\r\n") + 4;
    const std::string download = "GET /content/balance-1.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // Refused as soon as its header block is read, before its body is.
    const std::string refused = "GET /content/balance-1.json HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
                                "2\r\n\r\n{}";
    // Connections that say nothing share the threads that wait on the calls: before their header block
    // has come, and idle longer than any call while their body has not.
    std::vector<std::unique_ptr<Wire>> silent;
    for (int i = 0; i < 8; ++i) {
        silent.push_back(std::make_unique<Wire>(server->Port()));
        if (i % 2 == 1) {
            ASSERT_TRUE(
                silent.back()->Send("POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
                                    "100\r\n\r\n"));
        }
    }
    enum class Shut { WithTheHeaders, WithTheBody, WhileTheAnswerIsMade };
    const struct {
        const char* Name;
        Shut When;
        const std::string& Request;
        int Status;
    } cases[] = {
        {"a call shut with its header block", Shut::WithTheHeaders, request, 200},
        {"a download shut with its header block", Shut::WithTheHeaders, download, 200},
        {"a refused request shut with its header block", Shut::WithTheHeaders, refused, 400},
        {"a call shut with its body", Shut::WithTheBody, request, 200},
        {"a call shut while its answer is made", Shut::WhileTheAnswerIsMade, request, 200},
    };
    for (const auto& tried : cases) {
        slow = tried.When == Shut::WhileTheAnswerIsMade;
        int answered = 0;
        for (int call = 0; call < 12; ++call) {
            Wire wire(server->Port());
            if (tried.When == Shut::WithTheBody) {
                // The library has the header block, and waits for the body, when it comes with the end.
                ASSERT_TRUE(wire.Send(std::string_view(tried.Request).substr(0, body)));
                std::this_thread::sleep_for(50ms);
                ASSERT_TRUE(wire.Send(std::string_view(tried.Request).substr(body)));
            } else {
                ASSERT_TRUE(wire.Send(tried.Request));
            }
            if (tried.When == Shut::WhileTheAnswerIsMade)
                std::this_thread::sleep_for(100ms);
            wire.CloseWriting();
            answered += StatusOf(wire.Read(2s)) == tried.Status ? 1 : 0;
        }
        EXPECT_EQ(answered, 12) << tried.Name;
    }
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
