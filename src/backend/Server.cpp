#include "backend/Server.h"

#include "backend/Api.h"
#include "backend/Database.h"
#include "backend/Secrets.h"
#include "backend/Telemetry.h"
#include "backend/Title.h"

#include <atomic>
#include <fmt/format.h>
#include <httplib.h>
#include <thread>

namespace Tovrik::Backend {
namespace {

using httplib::Request;
using httplib::Response;
using Routing = httplib::Server::HandlerResponse;

constexpr std::size_t MAX_BODY_BYTES = std::size_t{2} * 1024 * 1024;
constexpr std::size_t WORKER_THREADS = 16;
constexpr int LISTEN_BACKLOG = 512;
/// The charset also keeps the library from compressing answers, which costs more than it saves.
constexpr const char* JSON_TYPE = "application/json; charset=utf-8";

void Refuse(const Request& request, Response& response, const Refusal& refusal)
{
    const bool asSuccess = request.get_header_value("X-ReportErrorAsSuccess") == "true";
    response.status = asSuccess ? 200 : refusal.Code.HttpStatus;
    response.set_content(ErrorEnvelope(refusal), JSON_TYPE);
}

/// The library's size limit holds only for a plain body of announced length, so no other is read.
Routing RefuseUnboundedBody(const Request& request, Response& response)
{
    const bool bounded = request.method == "POST" && request.has_header("Content-Length") &&
                         !request.has_header("Transfer-Encoding") &&
                         !request.has_header("Content-Encoding") && !request.is_multipart_form_data();
    if (bounded || request.method == "GET" || request.method == "HEAD")
        return Routing::Unhandled;
    Refuse(request, response, {Errors::INVALID_REQUEST, "Send a POST with a plain body and its length"});
    return Routing::Handled;
}

/// Gives the library's own refusals an envelope too.
void ExplainError(const Request& request, Response& response)
{
    if (!response.body.empty())
        return;
    if (response.status == Errors::BODY_TOO_LARGE.HttpStatus)
        Refuse(request, response, {Errors::BODY_TOO_LARGE, "The body is too large"});
    else if (response.status == Errors::UNKNOWN_ENDPOINT.HttpStatus)
        Refuse(request, response, {Errors::UNKNOWN_ENDPOINT, "There is nothing at this address"});
    else
        Refuse(request, response, {Errors::INVALID_REQUEST, "The request is malformed"});
}

void ExplainException(const Request& request, Response& response, std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const Refusal& refusal) {
        Refuse(request, response, refusal);
    } catch (const std::exception& error) {
        // The path is left out: a log post carries its token there.
        fmt::print(stderr, "backend: a request failed: {}\n", error.what());
        Refuse(request, response, {Errors::INTERNAL, "The backend could not complete the call"});
    }
}

} // namespace

/// The HTTP side of the server: limits, routes and the accepting thread.
class Server::Listener {
public:
    explicit Listener(ServerOptions serverOptions)
        : Options(std::move(serverOptions)), title(Options.ShareDir), db(Options.DataDir)
    {
        for (std::string* secret : {&Options.HubKey, &Options.LogToken}) {
            if (secret->empty())
                *secret = NewSecret();
        }
        SetLimits();
        AddRoutes();
        Bind();

        thread = std::thread([this] {
            http.listen_after_bind();
            ended = true;
        });
        // A stop that came before the loop began would be missed.
        while (!http.is_running() && !ended)
            std::this_thread::yield();
    }

    const std::optional<std::filesystem::path>& SetAside() const { return db.SetAside(); }

    ~Listener()
    {
        http.stop();
        thread.join();
    }

    std::string Url() const
    {
        const bool isIpv6 = Options.Host.find(':') != std::string::npos;
        return fmt::format("http://{}:{}", isIpv6 ? "[" + Options.Host + "]" : Options.Host, Options.Port);
    }

    ServerOptions Options;

private:
    void SetLimits()
    {
        http.new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
        http.set_payload_max_length(MAX_BODY_BYTES);
        // An idle connection would hold a worker, and delay the game's exit.
        http.set_keep_alive_max_count(1);
        http.set_tcp_nodelay(true);
        http.set_pre_routing_handler(RefuseUnboundedBody);
        http.set_error_handler(httplib::Server::Handler(ExplainError));
        http.set_exception_handler(ExplainException);
    }

    void AddRoutes()
    {
        const auto to =
            [this](void (Listener::*handler)(const Request&, Response&)) -> httplib::Server::Handler {
            return std::bind_front(handler, this);
        };
        http.Get(std::string(Title::DOWNLOAD_PATH) + "(.{1,1024})", to(&Listener::Download));
        http.Post("/bulk/([^/]{1,256})/tag/.{0,1024}", to(&Listener::ReceiveLogs));
        http.Post("/[^/]{1,256}/messages", to(&Listener::ReceiveAnalytics));
        http.Post("/.{1,256}", to(&Listener::Answer));
    }

    void Bind()
    {
        // The library's default, SO_REUSEPORT, would let two backends share a port and split its players.
        http.set_socket_options([this](socket_t created) {
            const int on = 1;
            setsockopt(created, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            socket = created;
        });
        const int wanted = Options.Port;
        if (wanted == 0)
            Options.Port = http.bind_to_any_port(Options.Host);
        if (wanted == 0 ? Options.Port < 0 : !http.bind_to_port(Options.Host, wanted))
            throw std::runtime_error(fmt::format("Cannot listen on {}:{}", Options.Host, wanted));
        // The library queues only five connections; the rest of a burst would wait a second to retry.
        ::listen(socket, LISTEN_BACKLOG);
    }

    Timestamp Now() const { return ToTimestamp(Options.Clock()); }

    std::string BaseUrl(const Request& request) const
    {
        if (!Options.PublicUrl.empty())
            return Options.PublicUrl;
        const std::string host = request.get_header_value("Host");
        const bool plain = std::ranges::all_of(host, [](unsigned char c) {
            return std::isalnum(c) || std::string_view(".-_:[]").find(c) != std::string_view::npos;
        });
        return plain && !host.empty() ? "http://" + host : Url();
    }

    void Answer(const Request& request, Response& response)
    {
        const ApiRequest call{.Path = request.path,
                              .Body = request.body,
                              .Ticket = request.get_header_value("X-Authorization"),
                              .EntityToken = request.get_header_value("X-EntityToken"),
                              .BaseUrl = BaseUrl(request),
                              .Now = Now()};
        response.set_content(AnswerCall(db, title, call), JSON_TYPE);
    }

    void Download(const Request& request, Response& response)
    {
        const auto bytes = title.ReadDownload(request.matches[1].str());
        if (!bytes)
            throw Refusal(Errors::UNKNOWN_ENDPOINT, "There is no such file");
        response.set_content(*bytes, "application/octet-stream");
    }

    void ReceiveLogs(const Request& request, Response& response)
    {
        if (!SecretsMatch(request.matches[1].str(), Options.LogToken))
            throw Refusal(Errors::NOT_AUTHENTICATED, "The log token is wrong");
        Transaction transaction(db);
        Telemetry::ReceiveLogs(db, request.body);
        transaction.Commit();
        response.set_content(R"({"response":"ok"})", JSON_TYPE);
    }

    void ReceiveAnalytics(const Request& request, Response& response)
    {
        if (!Telemetry::IsValidHubToken(request.get_header_value("Authorization"), Options.HubKey, Now()))
            throw Refusal(Errors::NOT_AUTHENTICATED, "The hub token is wrong or has expired");
        Transaction transaction(db);
        Telemetry::ReceiveAnalytics(db, request.body);
        transaction.Commit();
        response.status = 201;
    }

    Title title;
    Database db;
    httplib::Server http;
    socket_t socket = INVALID_SOCKET;
    std::atomic<bool> ended = false;
    std::thread thread;
};

Server::Server(ServerOptions options) : listener(std::make_unique<Listener>(std::move(options))) {}

Server::~Server() = default;

int Server::Port() const
{
    return listener->Options.Port;
}

std::string Server::Url() const
{
    return listener->Url();
}

const std::string& Server::HubKey() const
{
    return listener->Options.HubKey;
}

std::optional<std::filesystem::path> Server::SetAside() const
{
    return listener->SetAside();
}

const std::string& Server::LogToken() const
{
    return listener->Options.LogToken;
}

} // namespace Tovrik::Backend
