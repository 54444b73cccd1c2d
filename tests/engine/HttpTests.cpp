/*
 * Sends requests to a small server on this machine and checks how answers and failures come back.
 * The fixture starts the server on a thread of its own, with one path for each behaviour that a
 * test needs, and stops it at the end. Requests finish in the background, but callbacks run only
 * in DeliverResponses, so a test sends, waits and then delivers.
 */
#include <future>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/Device.h"
#include "engine/Http.h"
#include "support/EngineFixture.h"

namespace Tovrik {
namespace {

class HttpTest : public EngineFixture {
protected:
    HttpTest()
    {
        using httplib::Request;
        using httplib::Response;
        server.Post("/echo", [](const Request& request, Response& response) {
            response.set_content(request.get_header_value("X-Ticket") + request.body, "text/plain");
        });
        server.Post("/elsewhere", [this](const Request&, Response& response) {
            response.set_redirect(fmt::format("http://localhost:{}/echo", port), 307);
        });
        server.Get("/busy", [](const Request&, Response& response) {
            response.status = 503;
            response.set_content("later", "text/plain");
        });
        server.Get("/large", [](const Request&, Response& response) {
            response.set_content(std::string(1 << 20, 'x'), "text/plain");
        });
        // Holds its answer back until the fixture ends. The future is shared because the server
        // stores the handler in a copyable function.
        server.Get("/silent",
                   [until = testEnded.get_future().share()](const Request&, Response&) { until.wait(); });
        // One request per connection, so no idle connection occupies a server thread when the test
        // ends.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        // Without this wait a request, or the stop in the destructor, could come before the server
        // runs.
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~HttpTest() override
    {
        // First of all, as the handler of /silent waits for it and the server's thread could not
        // be joined while it blocks.
        testEnded.set_value();
        Http::AbortAll();
        server.stop();
        listener.join();
    }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

    static HttpResponse Fetch(const HttpRequest& request)
    {
        std::optional<HttpResponse> answer;
        // Kept in a variable because disposing of the subscription drops the answer. It is
        // declared after the answer that the callback writes to, so it ends first.
        const Subscription sent =
            Http::Send(request, [&](const HttpResponse& response) { answer = response; });
        EXPECT_TRUE(Http::WaitForRequests(10));
        EXPECT_FALSE(answer) << "answers wait for the next frame";
        Http::DeliverResponses();
        // Throws if no callback came, which fails the test instead of passing on an empty
        // response.
        return answer.value();
    }

    httplib::Server server;
    std::promise<void> testEnded;
    int port = 0;
    std::thread listener;
};

TEST_F(HttpTest, AnswersCarryTheirStatusAndBody)
{
    const HttpResponse echo =
        Fetch({.Method = "POST", .Url = Url("/echo"), .Headers = {{"X-Ticket", "7"}}, .Body = "ä"});
    // The ticket "7" comes back before the body, so both the header and the UTF-8 text arrived
    // intact.
    EXPECT_TRUE(echo.Succeeded());
    EXPECT_EQ(echo.Body, "7ä");

    const HttpResponse busy = Fetch({.Url = Url("/busy")});
    EXPECT_TRUE(busy.IsHttpError());
    EXPECT_EQ(busy.Code, 503);
    EXPECT_EQ(busy.Body, "later");
}

TEST_F(HttpTest, WhatGivesNoWholeAnswerIsANetworkError)
{
    // In turn: a timeout, a body of 1,048,576 bytes against a limit of 1000, a redirect for a
    // request with a ticket, a refused connection, a scheme other than the web's, and no scheme at
    // all.
    const HttpRequest requests[] = {
        {.Url = Url("/silent"), .TimeoutSeconds = 0.05f},
        {.Url = Url("/large"), .MaxResponseSize = 1000},
        {.Method = "POST", .Url = Url("/elsewhere"), .Headers = {{"X-Ticket", "7"}}},
        {.Url = "http://127.0.0.1:1/"},
        {.Url = "file:///etc/passwd"},
        {.Url = "android/manifest"},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = Fetch(request);
        EXPECT_TRUE(response.IsNetworkError()) << request.Url;
        EXPECT_NE(response.Error, "") << request.Url;
    }
}

TEST_F(HttpTest, AnswersComeInTheOrderOfSendingAndNeverAfterAnAbort)
{
    std::string order;
    Subscription hanging = Http::Send({.Url = Url("/silent")}, [&](const HttpResponse&) { order += 'h'; });
    // Declared before the callback that disposes of it, and filled only once the last request is
    // sent.
    Subscription last;
    const Subscription slow = Http::Send({.Url = Url("/large")}, [&](const HttpResponse&) { order += 'a'; });
    const Subscription quick = Http::Send({.Url = "nonsense"}, [&](const HttpResponse&) {
        order += 'b';
        last.Dispose();
    });
    last = Http::Send({.Url = Url("/busy")}, [&](const HttpResponse&) { order += 'c'; });
    // Four were sent, but the malformed address never becomes a request in flight.
    EXPECT_EQ(Http::RequestsInFlight(), 3);

    // Otherwise the wait below would last until its limit, as /silent does not answer during the
    // test.
    hanging.Dispose();
    ASSERT_TRUE(Http::WaitForRequests(10));
    Http::DeliverResponses();
    // The malformed request fails at once yet waits its turn behind the large one. Its callback
    // drops the last answer, which had already arrived.
    EXPECT_EQ(order, "ab");
}

TEST(Device, OpensOnlyWebAndMailAddresses)
{
    std::vector<std::string> opened;
    Device::RedirectUrls([&](const std::string& url) { opened.push_back(url); });
    // Besides other schemes, this covers an option for a command line, a web scheme without a
    // host, a bare path and nothing.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:1", "http:", "/bin/sh", ""})
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    Device::OpenUrl("https://example.org/a b");
    Device::OpenUrl("mailto:harbour@example.org");
    // The callback refers to a local vector, so it is taken out before the vector goes.
    Device::RedirectUrls({});
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a%20b", "mailto:harbour@example.org"));
}

} // namespace
} // namespace Tovrik
