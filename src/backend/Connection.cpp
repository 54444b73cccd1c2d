#include "backend/Connection.h"

#include "backend/Edge.h"
#include "backend/Framing.h"

#include <array>
#include <boost/asio/post.hpp>
#include <boost/beast/http/write.hpp>
#include <cstring>
#include <strings.h>

namespace Tovrik::Backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using namespace std::chrono_literals;

constexpr std::size_t MAX_BODY_BYTES = std::size_t{2} * 1024 * 1024;
/// A body that is too large but not by much is read and dropped, so that its client hears why.
constexpr std::size_t MAX_DROPPED_BYTES = std::size_t{16} * 1024 * 1024;
/// What is read at once.
constexpr std::size_t PIECE = std::size_t{64} * 1024;
/// Longer than any route takes.
constexpr std::size_t MAX_PATH_BYTES = 2048;
/// A body or an answer moves while this much of it comes, or is taken, within the time, at the least rate
/// of answers: one that does not gives way first.
constexpr std::size_t PROGRESS_BYTES = std::size_t{4} * 1024;
constexpr auto PROGRESS_TIME = 1s;

/// Decodes %XX in the path, except a NUL byte, which would end it early.
std::string Unescaped(std::string_view path)
{
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        const int high = path[i] == '%' && i + 2 < path.size() ? hex(path[i + 1]) : -1;
        const int low = high >= 0 ? hex(path[i + 2]) : -1;
        if (low >= 0 && (high | low) != 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += path[i];
        }
    }
    return out;
}

std::string_view ValueOf(const http::request_parser<http::string_body>::value_type& request,
                         std::string_view name)
{
    const auto found = request.find(name);
    return found == request.end() ? std::string_view() : std::string_view(found->value());
}

} // namespace

Connection::Connection(Edge& edge, asio::ip::tcp::socket socket, std::string peer, bool proxied,
                       std::uint64_t order)
    : edge(edge), stream(std::move(socket)), peer(std::move(peer)), proxied(proxied), order(order),
      watching(stream.get_executor()), draining(stream.get_executor())
{
    if (!proxied)
        share = this->peer;
}

Connection::~Connection() = default;

bool Connection::HoldsPlace() const
{
    return placed && !givingWay;
}

void Connection::Start()
{
    parser.emplace();
    parser->header_limit(static_cast<std::uint32_t>(MAX_HEADER_BYTES));
    // The bodies past what a call may carry are never handed to it: they are refused, or dropped, here.
    parser->body_limit(boost::none);
    stream.expires_after(edge.Limits().HeaderDeadline);
    ReadHeader();
}

void Connection::ReadHeader()
{
    const std::size_t room = MAX_HEADER_BYTES + 1 - std::min(buffer.size(), MAX_HEADER_BYTES);
    reading = true;
    stream.async_read_some(buffer.prepare(std::min(room, PIECE)),
                           [self = shared_from_this()](beast::error_code error, std::size_t size) {
                               self->reading = false;
                               if (self->phase != Phase::Header) {
                                   self->GiveBackBuffer();
                                   return;
                               }
                               if (error) {
                                   self->Close();
                                   return;
                               }
                               self->OnHeader(size);
                           });
}

void Connection::OnHeader(std::size_t size)
{
    buffer.commit(size);
    const auto bytes = buffer.data();
    const std::string_view seen(static_cast<const char*>(bytes.data()), bytes.size());
    // A block of more lines than it may have fields is refused before the parser takes each of them.
    scan.Take(seen);
    if (scan.Lines() > MAX_HEADER_FIELDS + 1) {
        RefuseUnreadable();
        return;
    }
    // The parser is given only what it has not taken yet, and the block is kept whole in the buffer until it
    // has come, for the checks that read it, and for the refusal of a block that the parser does not read.
    beast::error_code error;
    if (!refusedByParser)
        parsed += parser->put(asio::buffer(seen.data() + parsed, seen.size() - parsed), error);
    if (error && error != http::error::need_more) {
        // A block whose lines end in an LF alone is told once its end has come, as one that the parser waits
        // on, whichever piece of it the parser refused.
        if (!scan.LineFeedAlone() || scan.EndsLeniently() || seen.size() > MAX_HEADER_BYTES) {
            RefuseUnreadable();
            return;
        }
        refusedByParser = true;
    }
    if (refusedByParser || error == http::error::need_more) {
        // The parser never takes an LF alone for a line end, and would wait for the block's end for good.
        if (scan.LineFeedAlone() && (scan.EndsLeniently() || seen.size() > MAX_HEADER_BYTES)) {
            RefuseUnreadable();
            return;
        }
        if (seen.size() > MAX_HEADER_BYTES) {
            RefuseUnreadable();
            return;
        }
        ReadHeader();
        return;
    }
    // The parser's own bound lets a block of one byte more through.
    if (parsed > MAX_HEADER_BYTES) {
        RefuseUnreadable();
        return;
    }
    HeaderRead(seen.substr(0, parsed));
    buffer.consume(parsed);
    if (phase == Phase::Body || phase == Phase::Dropping)
        Moved(buffer.size());
    if (phase == Phase::Body && !continuing)
        ReadBody();
}

void Connection::Stopping()
{
    // What comes of the block within a moment of the stop is read; one that has not come whole by then is
    // closed.
    if (phase == Phase::Header)
        stream.expires_after(Edge::STOP_QUIET);
}

void Connection::HeaderRead(std::string_view block)
{
    pending = false;
    edge.LeavePending(*this);
    auto& request = parser->get();
    exchange->AsSuccess = ValueOf(request, "X-ReportErrorAsSuccess") == "true";
    head = request.method() == http::verb::head;
    ReadBlock read{.Method = request.method_string(),
                   .Target = request.target(),
                   .Version = request.version(),
                   .Bytes = block};
    std::vector<std::string_view> forwarded;
    std::vector<std::string> forwardedLines;
    for (const auto& field : request) {
        read.Fields.push_back({field.name_string(), field.value()});
        if (strcasecmp(std::string(field.name_string()).c_str(), "X-Forwarded-For") == 0)
            forwardedLines.push_back("X-Forwarded-For:" + std::string(field.value()));
    }
    if (auto refusal = CheckBlock(read)) {
        RefuseNow(*refusal);
        return;
    }
    // A proxy's connection counts under its client from here on.
    if (proxied) {
        PeerAddress from;
        beast::error_code gone;
        const auto endpoint = stream.socket().remote_endpoint(gone);
        if (gone) {
            Close();
            return;
        }
        std::memcpy(&from.Storage, endpoint.data(), endpoint.size());
        from.Size = static_cast<socklen_t>(endpoint.size());
        for (const std::string& line : forwardedLines)
            forwarded.emplace_back(line);
        const PeerAddress client = edge.Limits().Proxies.Client(from, forwarded);
        std::string key = AddressShares::Key(client.Get());
        if (!edge.Shares().Take(key)) {
            exchange->Address = peer;
            RefuseNow({Errors::SERVICE_UNAVAILABLE, "This address holds as many connections as it may"});
            return;
        }
        share = key;
        exchange->Address = std::move(key);
    } else {
        exchange->Address = peer;
    }
    if (!edge.Admit(exchange->Address)) {
        RefuseNow({Errors::SERVICE_UNAVAILABLE, "The backend has no room for another connection"});
        return;
    }
    placed = true;
    edge.Holds(*this, true);
    begun = true;
    edge.Begin();

    const std::string_view target = request.target();
    exchange->Method = request.method_string();
    exchange->Path = Unescaped(target.substr(0, target.find('?')));
    exchange->Ticket = ValueOf(request, "X-Authorization");
    exchange->EntityToken = ValueOf(request, "X-EntityToken");
    exchange->Authorization = ValueOf(request, "Authorization");

    // Only a POST has a body, of an announced length and plain; nothing that is fetched needs one.
    const auto length = parser->content_length();
    announced = length ? static_cast<std::size_t>(std::min<std::uint64_t>(*length, SIZE_MAX)) : 0;
    const auto method = request.method();
    if (method == http::verb::get || method == http::verb::head) {
        if (announced != 0) {
            RefuseNow({Errors::INVALID_REQUEST, "A GET or HEAD carries no body"});
            return;
        }
    } else if (method != http::verb::post || !length || request.count(http::field::content_encoding) > 0 ||
               ValueOf(request, "Content-Type").starts_with("multipart/form-data")) {
        RefuseNow({Errors::INVALID_REQUEST, "Send a POST with a plain body and its length"});
        return;
    }
    if (exchange->Path.size() > MAX_PATH_BYTES) {
        RefuseNow({Errors::UNKNOWN_ENDPOINT, "There is nothing at this address"});
        return;
    }
    // A client that waits to be told to send its body is answered at once, before it sends any, when the
    // body would be refused whatever it holds. One of HTTP/1.0 is sent no interim answer, which it could
    // take for the answer, and its expectation is ignored.
    const bool waits = announced > 0 && request.version() == 11 &&
                       strcasecmp(std::string(ValueOf(request, "Expect")).c_str(), "100-continue") == 0;
    if (announced > MAX_BODY_BYTES) {
        if (waits || announced > MAX_DROPPED_BYTES) {
            RefuseNow({Errors::BODY_TOO_LARGE, "The body is too large"});
            return;
        }
        dropLeft = announced;
        phase = Phase::Dropping;
        BeginsToMove();
        stream.expires_after(edge.Limits().BodyDeadline);
        Drop();
        return;
    }
    if (waits) {
        if (auto refusal = RefusalBeforeTheBody(*exchange)) {
            RefuseNow(*refusal);
            return;
        }
    }
    phase = Phase::Body;
    BeginsToMove();
    stream.expires_after(edge.Limits().BodyDeadline);
    if (waits) {
        // The body is read once the client is told to send it, so that no answer is written meanwhile.
        continuing = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
        http::async_write(stream, *continuing,
                          [self = shared_from_this()](beast::error_code error, std::size_t) {
                              self->continuing.reset();
                              if (self->phase != Phase::Body)
                                  return;
                              if (error)
                                  self->Close();
                              else
                                  self->ReadBody();
                          });
    }
}

void Connection::ReadBody()
{
    // What came with the header block first.
    while (buffer.size() > 0 && !parser->is_done()) {
        beast::error_code error;
        const std::size_t before = parser->get().body().size();
        const std::size_t used = parser->put(buffer.data(), error);
        buffer.consume(used);
        Count(parser->get().body().size() - before, true);
        if (phase != Phase::Body)
            return;
        if (error && error != http::error::need_more) {
            Close();
            return;
        }
        if (used == 0)
            break;
    }
    if (parser->is_done()) {
        exchange->Body = std::move(parser->get().body());
        parser.reset();
        buffer = {};
        RequestRead();
        return;
    }
    ReadMore(Phase::Body, &Connection::ReadBody);
}

void Connection::Drop()
{
    const std::size_t kept = std::min(dropLeft, buffer.size());
    buffer.consume(kept);
    dropLeft -= kept;
    if (dropLeft == 0) {
        readWhole = true;
        parser.reset();
        buffer = {};
        edge.NoteRead();
        Write(Refuse(exchange->AsSuccess, {Errors::BODY_TOO_LARGE, "The body is too large"}), false);
        return;
    }
    ReadMore(Phase::Dropping, &Connection::Drop);
}

void Connection::ReadMore(Phase reading, void (Connection::*then)())
{
    this->reading = true;
    stream.async_read_some(buffer.prepare(PIECE), [self = shared_from_this(), reading,
                                                   then](beast::error_code error, std::size_t size) {
        self->reading = false;
        if (self->phase != reading) {
            self->GiveBackBuffer();
            return;
        }
        if (error) {
            self->Close();
            return;
        }
        self->buffer.commit(size);
        self->Moved(size);
        ((*self).*then)();
    });
}

void Connection::RequestRead()
{
    readWhole = true;
    edge.NoteRead();
    stream.expires_never();
    if (edge.Refusing()) {
        Write(Refuse(exchange->AsSuccess, {Errors::SERVICE_UNAVAILABLE, "The backend is stopping"}), false);
        return;
    }
    phase = Phase::Queued;
    auto& context = edge.Context();
    const bool queued = edge.Answers().Enqueue(
        exchange,
        [self = shared_from_this(), &context](Answer made, std::size_t counted) {
            asio::post(context, [self, made = std::move(made), counted]() mutable {
                self->Answered(std::move(made), counted);
            });
        },
        // Told on the thread that takes it, without waking the edge's, which looks when it needs to.
        [self = shared_from_this()] { self->taken = true; });
    if (!queued) {
        Write(Refuse(exchange->AsSuccess, {Errors::SERVICE_UNAVAILABLE, "The backend is stopping"}), false);
        return;
    }
    WatchForReset();
}

void Connection::WatchForReset()
{
    // A client that resets its connection is gone: its call, if it still waits, is not made. One that only
    // shuts its side may still read the answer; but a trusted proxy shuts its side only as it closes the
    // connection, its client having gone (nginx, for one, closes it then and never sends on a half-close).
    stream.socket().async_wait(
        asio::ip::tcp::socket::wait_read, [self = shared_from_this()](beast::error_code error) {
            if (error || (self->phase != Phase::Queued && self->phase != Phase::Making))
                return;
            std::array<char, 1> peek{};
            beast::error_code reading;
            self->stream.socket().non_blocking(true, reading);
            do
                self->stream.socket().receive(asio::buffer(peek), asio::socket_base::message_peek, reading);
            while (reading == asio::error::interrupted);
            if (reading && reading != asio::error::would_block &&
                (reading != asio::error::eof || self->proxied)) {
                if (self->phase == Phase::Queued && self->edge.Answers().Withdraw(self->exchange.get()))
                    self->Close();
            }
        });
}

void Connection::Answered(Answer made, std::size_t counted)
{
    unsent = counted;
    if (phase != Phase::Queued && phase != Phase::Making) {
        // Closed meanwhile: the answer is dropped.
        edge.Answers().GiveBack(exchange->Address, std::exchange(unsent, 0));
        return;
    }
    // Made: it gives no way while its body is given back and its answer counted, before it is written.
    phase = Phase::Making;
    // The body is not kept for an answer that may wait long for its client.
    Count(exchange->Body.size(), false);
    std::string().swap(exchange->Body);
    Count(made.Body.size(), true);
    if (phase == Phase::Closed)
        return;
    Write(std::move(made), false);
}

void Connection::RefuseNow(const Refusal& refusal)
{
    Write(Refuse(exchange->AsSuccess, refusal), true);
}

void Connection::RefuseUnreadable()
{
    const auto bytes = buffer.data();
    const Unreadable told = TellUnreadable({static_cast<const char*>(bytes.data()), bytes.size()});
    pending = false;
    edge.LeavePending(*this);
    head = told.Head;
    Write(Refuse(told.AsSuccess, told.Why), true);
}

bool Connection::GiveWay()
{
    if (BeingMade())
        return false;
    if (phase == Phase::Queued && !edge.Answers().Withdraw(exchange.get())) {
        // A thread has taken it; the connection hears so soon.
        phase = Phase::Making;
        return false;
    }
    if (phase == Phase::Queued) {
        if (HoldsPlace())
            edge.Holds(*this, false);
        givingWay = true;
        Count(buffered, false);
        std::string().swap(exchange->Body);
        Write(Refuse(exchange->AsSuccess,
                     {Errors::SERVICE_UNAVAILABLE, "The backend has no room for this call"}),
              false);
        return true;
    }
    Close();
    return true;
}

bool Connection::BeingMade() const
{
    return phase == Phase::Making || (phase == Phase::Queued && taken);
}

bool Connection::MakesProgress(std::chrono::steady_clock::time_point now) const
{
    switch (phase) {
    case Phase::Making: return true;
    case Phase::Queued: return taken;
    case Phase::Body:
    case Phase::Dropping:
    case Phase::Writing:
    case Phase::Lingering: return now - movedAt < PROGRESS_TIME;
    default: return false;
    }
}

void Connection::LookAtTaken(std::chrono::steady_clock::time_point now)
{
    if (phase != Phase::Writing)
        return;
    if (const std::size_t taken = Taken(); taken >= takenThen + PROGRESS_BYTES) {
        takenThen = taken;
        movedAt = now;
    }
}

void Connection::BeginsToMove()
{
    // A body moves once it has, not before. An answer moves until it has been looked at: what a client's
    // kernel takes at once, read or not, is taken as soon as it is written.
    movedAt = {};
    moved = 0;
    if (phase == Phase::Writing) {
        movedAt = std::chrono::steady_clock::now();
        takenThen = 0;
    }
}

void Connection::Moved(std::size_t bytes)
{
    moved += bytes;
    if (moved >= PROGRESS_BYTES) {
        moved = 0;
        movedAt = std::chrono::steady_clock::now();
    }
}

void Connection::Count(std::size_t bytes, bool more)
{
    bytes = more ? bytes : std::min(bytes, buffered);
    if (bytes == 0)
        return;
    buffered = more ? buffered + bytes : buffered - bytes;
    edge.Buffer(exchange->Address.empty() ? peer : exchange->Address, bytes, more);
}

void Connection::Close()
{
    if (phase == Phase::Closed)
        return;
    const auto self = shared_from_this();
    if (phase == Phase::Queued)
        edge.Answers().Withdraw(exchange.get());
    phase = Phase::Closed;
    beast::error_code ignored;
    watching.cancel();
    draining.cancel();
    stream.socket().close(ignored);
    GiveBackBuffer();
    Release();
    edge.Forget(*this);
}

void Connection::GiveBackBuffer()
{
    // A header block that never ended leaves its buffer, which the allocator would keep; a read into it is
    // let end first.
    if (phase != Phase::Closed || reading)
        return;
    edge.Freed(buffer.capacity());
    buffer = {};
}

void Connection::Release()
{
    const auto self = shared_from_this();
    if (pending) {
        pending = false;
        edge.LeavePending(*this);
    }
    if (share)
        edge.Shares().Give(*std::exchange(share, std::nullopt));
    if (HoldsPlace())
        edge.Holds(*this, false);
    if (std::exchange(placed, false))
        edge.GivePlace();
    if (std::exchange(begun, false))
        edge.End();
    Count(buffered, false);
    if (unsent > 0)
        edge.Answers().GiveBack(exchange->Address, std::exchange(unsent, 0));
}

} // namespace Tovrik::Backend
