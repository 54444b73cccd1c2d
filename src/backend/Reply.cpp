#include "backend/Connection.h"

#include "backend/Edge.h"

#include <array>
#include <boost/asio/write.hpp>
#include <boost/beast/http/write.hpp>
#include <ctime>
#include <fmt/format.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/sendfile.h>
#include <unistd.h>

// The one writer of answers: each connection's answer, a refusal or an interim answer is written here.

namespace Tovrik::Backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// An answer is written in pieces, and each 64 KiB of it must be taken by the client within its deadline, so
/// that it is taken at 4 KiB a second at least. What the client has taken is looked at this often: the kernel
/// wakes a writer only once a good part of a large send buffer is free, long after the client took the first
/// of it.
constexpr std::size_t PIECE = std::size_t{64} * 1024;
constexpr auto PIECE_DEADLINE = 16s;
constexpr auto RATE_LOOK = 500ms;
/// What of an answer is left to the kernel to send once it is written, and how often a larger rest is looked
/// at.
constexpr std::size_t KERNEL_REST = std::size_t{256} * 1024;
constexpr auto DRAIN_LOOK = 100ms;
/// The most of a file that one turn sends.
constexpr std::size_t TURN_BYTES = std::size_t{4} * 1024 * 1024;
/// A connection answered before all it sent was read is read and dropped for this long, or this much.
constexpr auto LINGER = 1s;
constexpr std::size_t LINGER_BYTES = std::size_t{1024} * 1024;

/// The time as HTTP says it, in English whatever the locale: the game takes its locale from the
/// environment, and strftime would name the day and the month in its language.
std::string HttpDate(std::time_t time)
{
    static constexpr std::array<const char*, 7> DAYS = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm utc{};
    ::gmtime_r(&time, &utc);
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT",
                       DAYS.at(static_cast<std::size_t>(utc.tm_wday)), utc.tm_mday,
                       MONTHS.at(static_cast<std::size_t>(utc.tm_mon)), utc.tm_year + 1900, utc.tm_hour,
                       utc.tm_min, utc.tm_sec);
}

} // namespace

void Connection::Write(Answer made, bool linger)
{
    phase = Phase::Writing;
    BeginsToMove();
    readWhole = readWhole && !linger;
    answer = std::move(made);
    const std::size_t length = answer.File ? static_cast<std::size_t>(answer.File->Size) : answer.Body.size();
    header.emplace(static_cast<http::status>(answer.Status), 11);
    header->set(http::field::connection, "close");
    header->set(http::field::date, HttpDate(std::time(nullptr)));
    header->content_length(length);
    if (length > 0)
        header->set(http::field::content_type, answer.File ? "application/octet-stream" : answer.Type);
    left = head ? 0 : length;
    sent = 0;
    headerBytes = 0;
    serializer.emplace(*header);
    // A connection cut for its deadline is reset, so that neither it nor the kernel holds the rest.
    beast::error_code ignored;
    stream.socket().set_option(asio::socket_base::linger(true, 0), ignored);
    stream.expires_never();
    takenMark = 0;
    takenDeadline = SteadyClock::now() + PIECE_DEADLINE;
    WatchRate();
    http::async_write_header(stream, *serializer,
                             [self = shared_from_this()](beast::error_code error, std::size_t size) {
                                 if (self->phase != Phase::Writing)
                                     return;
                                 if (error) {
                                     self->Close();
                                     return;
                                 }
                                 self->headerBytes = size;
                                 self->WriteBody();
                             });
}

std::size_t Connection::Taken()
{
    // What the kernel holds of what it was given, sent or not, has not been taken.
    int queued = 0;
    const std::size_t given = headerBytes + sent;
    if (::ioctl(stream.socket().native_handle(), SIOCOUTQ, &queued) != 0)
        return given;
    return given - std::min(given, static_cast<std::size_t>(std::max(queued, 0)));
}

void Connection::WatchRate()
{
    const auto now = SteadyClock::now();
    const std::size_t taken = Taken();
    if (taken >= takenMark + PIECE) {
        takenMark = taken;
        takenDeadline = now + PIECE_DEADLINE;
    }
    if (now >= takenDeadline) {
        Close();
        return;
    }
    watching.expires_after(RATE_LOOK);
    watching.async_wait([self = shared_from_this()](beast::error_code error) {
        if (!error && self->phase == Phase::Writing)
            self->WatchRate();
    });
}

void Connection::WriteBody()
{
    if (left == 0) {
        Written();
        return;
    }
    if (answer.File) {
        SendFile();
        return;
    }
    asio::async_write(stream, asio::buffer(answer.Body.data() + sent, std::min(left, PIECE)),
                      [self = shared_from_this()](beast::error_code error, std::size_t size) {
                          if (self->phase != Phase::Writing)
                              return;
                          if (error) {
                              self->Close();
                              return;
                          }
                          self->sent += size;
                          self->left -= size;
                          self->WriteBody();
                      });
}

void Connection::SendFile()
{
    // The kernel sends the file to the socket itself, without its bytes passing through the server, as
    // Asio's documentation of native_non_blocking shows: what the socket takes is sent, and the rest once it
    // can take more. A turn sends at most a few MiB, so that a fast client does not keep the thread from the
    // others.
    auto& socket = stream.socket();
    beast::error_code error;
    if (!socket.native_non_blocking())
        socket.native_non_blocking(true, error);
    for (std::size_t turn = 0; left > 0 && turn < TURN_BYTES && !error;) {
        auto offset = static_cast<off_t>(sent);
        const ssize_t size =
            ::sendfile(socket.native_handle(), answer.File->Descriptor, &offset, std::min(left, TURN_BYTES));
        if (size < 0 && errno == EINTR)
            continue;
        if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // A file that became shorter ends the answer early, and a client that went ends it too.
        if (size <= 0) {
            Close();
            return;
        }
        const auto taken = static_cast<std::size_t>(size);
        sent += taken;
        left -= taken;
        turn += taken;
    }
    if (left == 0) {
        Written();
        return;
    }
    socket.async_wait(asio::ip::tcp::socket::wait_write,
                      [self = shared_from_this()](beast::error_code waited) {
                          if (self->phase != Phase::Writing)
                              return;
                          if (waited)
                              self->Close();
                          else
                              self->SendFile();
                      });
}

void Connection::Written()
{
    // Past here the connection holds no share nor place, only its socket for a moment.
    Release();
    if (readWhole)
        Drain();
    else
        Linger();
}

void Connection::Drain()
{
    // What the kernel still holds of the answer goes at the least rate too: a small rest is left to it, and
    // a large one is waited for, and cut if it is taken too slowly.
    int queued = 0;
    const bool known = ::ioctl(stream.socket().native_handle(), SIOCOUTQ, &queued) == 0;
    const auto held = static_cast<std::size_t>(std::max(queued, 0));
    if (!known || held <= KERNEL_REST) {
        // Closed in order, so that the client reads the end of the answer: a close with bytes of the client's
        // still unread, an empty line after its request or another request, would be a reset, which drops
        // what the kernel has not yet sent.
        Linger();
        return;
    }
    const auto now = SteadyClock::now();
    // It moves while its client takes what the kernel holds, and so keeps its place from newcomers.
    if (phase != Phase::Lingering) {
        movedAt = now;
        moved = 0;
    } else if (held < drainLast) {
        Moved(drainLast - held);
    }
    drainLast = held;
    if (held + PIECE <= drainFrom || drainDeadline == SteadyClock::time_point()) {
        drainFrom = held;
        drainDeadline = now + PIECE_DEADLINE;
    }
    if (now >= drainDeadline) {
        Close();
        return;
    }
    if (phase != Phase::Lingering) {
        phase = Phase::Lingering;
        edge.Lingers(*this);
    }
    draining.expires_after(DRAIN_LOOK);
    draining.async_wait([self = shared_from_this()](beast::error_code error) {
        if (!error && self->phase == Phase::Lingering)
            self->Drain();
    });
}

void Connection::Linger()
{
    if (phase != Phase::Lingering) {
        phase = Phase::Lingering;
        edge.Lingers(*this);
    }
    // What is left of the answer is the kernel's, which a close lets it send: this moves no more.
    movedAt = {};
    beast::error_code ignored;
    stream.socket().set_option(asio::socket_base::linger(false, 0), ignored);
    stream.socket().shutdown(asio::socket_base::shutdown_send, ignored);
    stream.expires_after(LINGER);
    piece.resize(PIECE);
    dropLeft = LINGER_BYTES;
    ReadAndDrop();
}

void Connection::ReadAndDrop()
{
    stream.async_read_some(asio::buffer(piece),
                           [self = shared_from_this()](beast::error_code error, std::size_t size) {
                               if (self->phase != Phase::Lingering)
                                   return;
                               if (error || size >= self->dropLeft) {
                                   self->Close();
                                   return;
                               }
                               self->dropLeft -= size;
                               self->ReadAndDrop();
                           });
}

} // namespace Tovrik::Backend
