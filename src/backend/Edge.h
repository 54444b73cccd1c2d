#pragma once

#include "backend/Admission.h"
#include "backend/Answering.h"
#include "backend/Connection.h"
#include "backend/Forwarded.h"
#include "backend/Server.h"

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <unordered_map>

namespace Tovrik::Backend {

/// The server's HTTP side: it listens, admits each connection by its address, bounds what they hold in all
/// and stops. Every connection lives on its one thread; the calls are answered on the threads of
/// `Answering`.
class Edge {
public:
    struct Settings {
        std::chrono::milliseconds HeaderDeadline{0};
        std::chrono::milliseconds BodyDeadline{0};
        std::size_t MaxBufferedBytes = 0;
        TrustedProxies Proxies;
        Backend::Places Places;
    };

    /// Listens on `host` and `port` (zero: a free one); throws when it cannot.
    Edge(const std::string& host, int port, Settings settings, std::size_t perAddress,
         Answering::Limits limits, Answering::Respond respond);
    /// Stops, as Stop() does.
    ~Edge();
    Edge(const Edge&) = delete;
    Edge& operator=(const Edge&) = delete;

    /// What a stop waits for: a request that comes within it is read.
    static constexpr std::chrono::milliseconds STOP_QUIET{200};

    int Port() const { return port; }
    /// Accepts connections from here on.
    void Start();
    /// Accepts no more. The requests whose header block has come, or comes within 0.2 s, are read, and the
    /// answers being made are made and written, for up to 5 s; then each call still waiting and each request
    /// read is refused with 503, until none has been read for 0.2 s or no connection is open, for 2 s at
    /// most; then what is still open is closed, all within 7 s of the stop, its last half second kept for
    /// the closing.
    void Stop();

    // For the connections, on the edge's thread.
    const Settings& Limits() const { return settings; }
    boost::asio::io_context& Context() { return context; }
    Answering& Answers() { return answering; }
    AddressShares& Shares() { return shares; }
    /// Whether a request read from now on is refused.
    bool Refusing() const { return refusing; }
    bool Stopped() const { return stopped; }
    /// Its header block has come: it leaves the places of those waiting for theirs.
    void LeavePending(Connection& connection);
    /// Takes one of the places of those read and answered for a connection of `address`; false, when there
    /// is none and none can be made, for it to be refused with 503. Places are shared out by network.
    bool Admit(const std::string& address);
    void GivePlace();
    /// It holds one of those places from here on, or no longer, so that the one to give way is found among
    /// those that hold one.
    void Holds(Connection& connection, bool holds);
    /// A request has begun, or is answered; a stop waits for those begun.
    void Begin();
    void End();
    void NoteRead();
    /// A connection has given back the buffer of its header block, which counts towards handing memory back
    /// to the system as the bodies do.
    void Freed(std::size_t bytes);
    /// Counts the bytes that a connection keeps, or gives them back, by network, and makes room when they are
    /// too many.
    void Buffer(const std::string& address, std::size_t bytes, bool more);
    /// It is answered, and only reads what its client still sends, or waits for the kernel to send the end of
    /// its answer: it holds one of the places of those whose header block is coming, the first to give way,
    /// unless its client is still taking the end of its answer.
    void Lingers(Connection& connection);
    void Forget(Connection& connection);

private:
    void Accept();
    void GiveWayWaiting();
    bool GiveWay(const std::string& newcomer);
    void MakeRoom();
    void Tick();
    /// Runs `work` on the edge's thread and waits for it.
    void OnThread(const std::function<void()>& work);

    Settings settings;
    boost::asio::io_context context{1};
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work;
    boost::asio::ip::tcp::acceptor acceptor;
    int port = 0;
    AddressShares shares;
    std::atomic<std::size_t> bufferedInAll = 0;
    Answering answering;
    boost::asio::steady_timer ticks;
    boost::asio::steady_timer acceptRest;
    std::thread thread;

    // On the edge's thread.
    std::unordered_map<Connection*, std::shared_ptr<Connection>> connections;
    /// Those waiting for their header block, by the network of their peer (AddressShares::Network), in the
    /// order they were accepted.
    std::unordered_map<std::string, std::set<std::pair<std::uint64_t, Connection*>>> waiting;
    std::size_t waitingCount = 0;
    /// Those answered that linger, in the order they began to.
    std::set<std::pair<std::uint64_t, Connection*>> lingering;
    std::uint64_t lingers = 0;
    std::unordered_map<Connection*, std::uint64_t> lingeringSince;
    std::size_t placesTaken = 0;
    /// Those that hold one of the places of those read and answered, by network, in the order they were
    /// accepted.
    std::unordered_map<std::string, std::set<std::pair<std::uint64_t, Connection*>>> holders;
    std::unordered_map<std::string, std::size_t> buffered;
    std::uint64_t accepts = 0;
    std::size_t receivedSinceTrim = 0;
    std::size_t receivedAtLastTick = 0;
    bool refusing = false;
    bool stopped = false;

    // Read by the stop.
    std::atomic<int> begun = 0;
    std::atomic<std::size_t> open = 0;
    std::atomic<std::int64_t> lastRead = 0;
    std::atomic<bool> stopping = false;
};

} // namespace Tovrik::Backend
