/*
 * Sends requests through a replaceable transport and holds each answer until `DeliverResponses`
 * hands it over. `Send` files an entry under a fresh number, and the transport's callback stores
 * the response in it. Delivering, disposing and aborting all remove the entry through `Take`, so
 * it leaves the map once and a late answer finds nothing to fill. The map, the counter and the
 * transport are shared without a lock, so everything here belongs on the main thread.
 */
#include "engine/Http.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <fmt/format.h>

#include "runtime/Errors.h"

namespace Tovrik {
namespace {

int Milliseconds(double seconds)
{
    // The cap keeps the result, at most 86,400,000, inside an int. Rounding up keeps a tiny wait
    // from turning into 0, which Qt's transfer timeout takes as no limit: 0.0004 seconds gives 1.
    constexpr double A_DAY = 86'400;
    return seconds > 0 ? static_cast<int>(std::ceil(std::min(seconds, A_DAY) * 1000)) : 0;
}

class NetworkTransport final : public IHttpTransport {
public:
    Subscription Start(const HttpRequest& request, std::function<void(HttpResponse)> onFinished) override
    {
        // Qt would also read files and its own resources.
        const QUrl url(QString::fromStdString(request.Url));
        if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") || url.host().isEmpty()) {
            onFinished({.Error = "Not an http or https address"});
            return {};
        }

        QNetworkReply* reply = SendTo(url, request);
        const auto tooLarge = std::make_shared<bool>(false);
        // Nothing is read before the end, so the bytes available are the whole body so far. The
        // flag is set before `abort`, which emits `finished` at once, and the handler below reads
        // it.
        QObject::connect(reply, &QIODevice::readyRead, reply, [=, limit = request.MaxResponseSize] {
            if (static_cast<std::size_t>(reply->bytesAvailable()) > limit && !std::exchange(*tooLarge, true))
                reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [=] {
            // The reply is still emitting this signal, so it may only be deleted later.
            reply->deleteLater();
            onFinished(*tooLarge ? HttpResponse{.Error = "The answer is too large"} : ResponseOf(*reply));
        });
        return Subscription([reply = QPointer(reply)] {
            if (!reply)
                return;
            // `abort` emits `finished`, which would answer a request that was just disposed.
            QObject::disconnect(reply, &QNetworkReply::finished, reply, nullptr);
            reply->abort();
            delete reply;
        });
    }

    // The `QPointer` turns null, and the next request makes a new manager.
    void CloseConnections() { delete manager; }

private:
    QNetworkReply* SendTo(const QUrl& url, const HttpRequest& request)
    {
        QNetworkRequest outgoing(url);
        for (const auto& [name, value] : request.Headers)
            outgoing.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        outgoing.setTransferTimeout(Milliseconds(request.TimeoutSeconds));
        // Cookies that an answer sets are not stored for later requests.
        outgoing.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        // Headers and bodies carry tickets, which a redirect must not take to another host.
        const bool isPlainGet = request.Method == "GET" && request.Headers.empty();
        outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              isPlainGet ? QNetworkRequest::NoLessSafeRedirectPolicy
                                         : QNetworkRequest::SameOriginRedirectPolicy);

        if (!manager)
            manager = new QNetworkAccessManager(QCoreApplication::instance());
        if (request.Method == "GET")
            return manager->get(outgoing);
        return manager->sendCustomRequest(outgoing, QByteArray::fromStdString(request.Method),
                                          QByteArray::fromStdString(request.Body));
    }

    static HttpResponse ResponseOf(QNetworkReply& reply)
    {
        const int code = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Only the time-out cancels a reply that is still listened to.
        if (reply.error() == QNetworkReply::OperationCanceledError)
            return {.Error = "Request timeout"};
        // Qt reports a status of 400 or more as an error too, but those keep their code and body
        // below. A connection lost halfway through a 200 ends here, with code 0.
        if (reply.error() != QNetworkReply::NoError && code < 400)
            return {.Error = reply.errorString().toStdString()};

        HttpResponse response{.Code = code, .Body = reply.readAll().toStdString()};
        if (!response.Succeeded())
            response.Error = fmt::format(
                "HTTP {} {}", code,
                reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString());
        return response;
    }

    QPointer<QNetworkAccessManager> manager;
};

// A request from `Send` until its delivery. Once `Response` is set, it is answered but not yet
// handed over.
struct Exchange {
    HttpCallback OnResponse;
    Subscription Transfer;
    std::optional<HttpResponse> Response;
};

// Must stand before `transport`, which starts as a copy of it.
const auto network = std::make_shared<NetworkTransport>();
std::shared_ptr<IHttpTransport> transport = network;

/// The requests not yet answered, by a number that grows with each one sent.
std::map<std::uint64_t, Exchange> exchanges;
std::uint64_t lastNumber = 0;

// Takes the entry out of the map first, so a second call for the same number, such as a callback
// disposing its own request, gets nothing.
std::optional<Exchange> Take(std::uint64_t number)
{
    auto node = exchanges.extract(number);
    if (!node)
        return std::nullopt;
    node.mapped().Transfer.Dispose();
    return std::move(node.mapped());
}

} // namespace

Subscription Http::Send(const HttpRequest& request, HttpCallback onResponse)
{
    const std::uint64_t number = ++lastNumber;
    // The entry must exist before `Start`, which can answer before it returns, as it does for a
    // bad address.
    exchanges[number].OnResponse = std::move(onResponse);
    exchanges[number].Transfer = transport->Start(request, [number](HttpResponse response) {
        if (const auto found = exchanges.find(number); found != exchanges.end())
            found->second.Response = std::move(response);
    });
    return Subscription([number] { Take(number); });
}

Observable<HttpResponse> Http::Request(const HttpRequest& request)
{
    return Observable<HttpResponse>::Create([request](const Observer<HttpResponse>& observer) {
        return Send(request, [observer](const HttpResponse& response) {
            observer.OnNext(response);
            observer.OnCompleted();
        });
    });
}

int Http::RequestsInFlight()
{
    return static_cast<int>(
        std::ranges::count_if(exchanges, [](const auto& entry) { return !entry.second.Response; }));
}

bool Http::WaitForRequests(double seconds)
{
    // Another transport answers when its test says so, and waiting would not bring that nearer.
    if (RequestsInFlight() == 0 || transport != network)
        return true;
    // Its expiry also wakes the loop below, which otherwise sleeps until some event comes.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(Milliseconds(seconds));
    while (RequestsInFlight() > 0 && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return RequestsInFlight() == 0;
}

void Http::DeliverResponses()
{
    // Collected first, because the callbacks may send or dispose requests and so change the map. A
    // request disposed by an earlier callback is skipped below.
    std::vector<std::uint64_t> ready;
    for (const auto& [number, exchange] : exchanges) {
        if (exchange.Response)
            ready.push_back(number);
    }
    for (const std::uint64_t number : ready) {
        if (const auto exchange = Take(number); exchange && exchange->OnResponse)
            Guarded([&] { exchange->OnResponse(*exchange->Response); });
    }
}

void Http::AbortAll()
{
    // The transfers are ended before the manager goes, since it owns their replies.
    while (!exchanges.empty())
        Take(exchanges.begin()->first);
    network->CloseConnections();
}

void Http::UseTransport(std::shared_ptr<IHttpTransport> replacement)
{
    AbortAll();
    transport = replacement ? std::move(replacement) : network;
}

} // namespace Tovrik
