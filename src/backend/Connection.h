#pragma once

#include "backend/Exchange.h"
#include "backend/Framing.h"

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/string_body.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovrik::Backend {

class Edge;

/// One connection, from its accept to its close, and the only owner of its socket: it reads the request's
/// header block and body, hands the call to an answering thread and writes the answer, each step under its
/// deadline. Lives on the edge's thread, which runs each of its steps.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    enum class Phase {
        /// Its header block is coming.
        Header,
        /// Its body is coming, kept or, too large, dropped.
        Body,
        Dropping,
        /// Read whole, waiting for an answering thread, or being answered.
        Queued,
        Making,
        /// Its answer is being written.
        Writing,
        /// Answered: its sending side is shut, and what comes is read and dropped for a while, until its
        /// client closes, so that the client reads the whole answer before the connection is closed.
        Lingering,
        Closed,
    };

    Connection(Edge& edge, boost::asio::ip::tcp::socket socket, std::string peer, bool proxied,
               std::uint64_t order);
    ~Connection();

    void Start();
    /// The server is stopping: a header block that has not come whole within a moment is closed.
    void Stopping();
    /// Refuses its call with 503 when it waits for a thread, or else closes it: to make room for another.
    /// False, doing nothing, when its call is being made, which is never given up for room.
    bool GiveWay();
    /// Closes the socket; what it holds is given back.
    void Close();

    Phase State() const { return phase; }
    /// Whether it holds one of the places of those read and answered, which it gives up when it gives way.
    bool HoldsPlace() const;
    /// What it counts under, its peer's address until its header block names a proxy's client.
    const std::string& Peer() const { return peer; }
    const std::string& Address() const { return exchange->Address; }
    std::uint64_t Order() const { return order; }
    /// The bytes of its body kept and of its answer, counted among those held in all until it closes.
    std::size_t Buffered() const { return buffered; }
    /// Whether it moves: 4 KiB of its body have come, or its client has taken 4 KiB of its answer, within the
    /// last second, or its call is being made. A call that waits for a thread does not, nor a body that has
    /// only begun; an answer that has only begun does, and one whose end the kernel holds while its client
    /// takes 4 KiB of it a second.
    bool MakesProgress(std::chrono::steady_clock::time_point now) const;
    /// Whether a thread has taken its call to make its answer.
    bool BeingMade() const;
    /// Looks at what its client has taken of its answer, which the kernel tells, for MakesProgress.
    void LookAtTaken(std::chrono::steady_clock::time_point now);

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

    void ReadHeader();
    void OnHeader(std::size_t size);
    void HeaderRead(std::string_view block);
    void ReadBody();
    void Drop();
    /// Reads what comes of the body, then goes on with `then`, unless the connection has left `reading`.
    void ReadMore(Phase reading, void (Connection::*then)());
    void RequestRead();
    void WatchForReset();
    void Answered(Answer made, std::size_t unsent);
    /// The one place that answers are written: the header block, then the body or the file in pieces, each
    /// taken within its deadline, so that an answer is taken at a least rate.
    void Write(Answer made, bool linger);
    void WriteBody();
    /// What the client has taken of the answer: what the kernel was given of it less what it holds, sent or
    /// not, that the client has not acknowledged.
    std::size_t Taken();
    /// Cuts the answer when its client takes too little of it.
    void WatchRate();
    void SendFile();
    void Written();
    void Drain();
    void Linger();
    void ReadAndDrop();
    void Count(std::size_t bytes, bool more);
    /// Its body or its answer begins, or `bytes` more of it have come.
    void BeginsToMove();
    void Moved(std::size_t bytes);
    /// Gives back its share, its place and what it holds, and leaves the edge's connections.
    void Release();
    /// Once it is closed and no read is under way, the buffer of its header block.
    void GiveBackBuffer();
    void RefuseUnreadable();
    void RefuseNow(const Refusal& refusal);

    Edge& edge;
    boost::beast::tcp_stream stream;
    boost::beast::flat_buffer buffer;
    /// Whether a read into the buffer is under way, which keeps it until the read ends.
    bool reading = false;
    std::optional<Parser> parser;
    /// What the parser has taken of the header block.
    std::size_t parsed = 0;
    /// What the checks of the block's line ends have looked at of it.
    BlockScan scan;
    /// Whether the parser has refused the block, which is read on, unparsed, until it can be told why.
    bool refusedByParser = false;
    Phase phase = Phase::Header;
    const std::string peer;
    const bool proxied;
    const std::uint64_t order;
    /// Its share of its address's connections, under this key, once taken.
    std::optional<std::string> share;
    /// Whether it holds one of the places of those waiting for their header block, and of those read.
    bool pending = true;
    bool placed = false;
    bool begun = false;
    bool givingWay = false;
    /// Set by the answering thread that takes its call.
    std::atomic<bool> taken = false;
    std::shared_ptr<Exchange> exchange = std::make_shared<Exchange>();
    bool head = false;
    /// Whether all that it has sent is read, so that it can be closed as soon as it is answered.
    bool readWhole = false;
    std::size_t announced = 0;
    /// The interim answer that tells a client that waits to send its body, while it is written.
    std::shared_ptr<boost::beast::http::response<boost::beast::http::empty_body>> continuing;
    std::size_t dropLeft = 0;
    std::size_t buffered = 0;
    std::size_t unsent = 0;
    /// When its body or answer last moved by 4 KiB, what has moved since, and what its client had taken of
    /// the answer then.
    std::chrono::steady_clock::time_point movedAt;
    std::size_t moved = 0;
    std::size_t takenThen = 0;

    Answer answer;
    std::optional<boost::beast::http::response<boost::beast::http::empty_body>> header;
    std::optional<boost::beast::http::response_serializer<boost::beast::http::empty_body>> serializer;
    std::size_t left = 0;
    std::size_t sent = 0;
    std::vector<char> piece;
    std::size_t headerBytes = 0;
    /// What the client had taken of the answer when it last took 64 KiB more, and when it must have taken the
    /// next 64 KiB.
    std::size_t takenMark = 0;
    std::chrono::steady_clock::time_point takenDeadline;
    boost::asio::steady_timer watching;
    boost::asio::steady_timer draining;
    std::size_t drainFrom = 0;
    /// What the kernel held of the answer when last looked at.
    std::size_t drainLast = 0;
    std::chrono::steady_clock::time_point drainDeadline;
};

} // namespace Tovrik::Backend
