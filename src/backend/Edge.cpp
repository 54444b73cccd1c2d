#include "backend/Edge.h"

#include <algorithm>
#include <boost/asio/post.hpp>
#include <csignal>
#include <fmt/format.h>
#include <future>
#include <malloc.h>
#include <tuple>

namespace Tovrik::Backend {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int LISTEN_BACKLOG = 512;
/// How long accepting rests when the process has no descriptor left.
constexpr auto ACCEPT_REST = 100ms;
/// How long a stop waits for the answers being made, and then refuses what it reads, until none has been read
/// for a while; of the whole, the last moment is kept for closing what is still open, so that a stop ends
/// within the two.
constexpr auto STOP_GRACE = 5s;
constexpr auto STOP_REFUSING = 2s;
constexpr auto STOP_CLOSING = 500ms;
/// Bodies and header blocks of this many bytes in all, once their answers are sent or their connections
/// closed, have the memory they took handed back to the system; the allocator would keep most of it.
constexpr std::size_t TRIM_AFTER_BYTES = std::size_t{8} * 1024 * 1024;
constexpr auto TICK = 250ms;

std::size_t Bound(std::size_t most)
{
    return most == 0 ? SIZE_MAX : most;
}

std::int64_t Milliseconds(SteadyClock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

/// Listens on the first address that the host name gives, without SO_REUSEPORT, which would let two
/// backends share a port and split its players.
tcp::acceptor Listen(asio::io_context& context, const std::string& host, int port)
{
    const auto fail = [&] { return std::runtime_error(fmt::format("Cannot listen on {}:{}", host, port)); };
    boost::system::error_code error;
    tcp::resolver resolver(context);
    const auto found = resolver.resolve(host, std::to_string(port),
                                        tcp::resolver::passive | tcp::resolver::numeric_service, error);
    if (error || found.empty())
        throw fail();
    const tcp::endpoint endpoint = found.begin()->endpoint();
    tcp::acceptor acceptor(context);
    acceptor.open(endpoint.protocol(), error);
    if (!error)
        acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error)
        acceptor.bind(endpoint, error);
    if (!error)
        acceptor.listen(LISTEN_BACKLOG, error);
    if (error)
        throw fail();
    return acceptor;
}

} // namespace

Edge::Edge(const std::string& host, int listenOn, Settings settings, std::size_t perAddress,
           Answering::Limits limits, Answering::Respond respond)
    : settings(std::move(settings)), work(asio::make_work_guard(context)),
      acceptor(Listen(context, host, listenOn)), port(acceptor.local_endpoint().port()), shares(perAddress),
      answering(limits, std::move(respond), bufferedInAll), ticks(context), acceptRest(context)
{}

Edge::~Edge()
{
    Stop();
}

void Edge::Start()
{
    asio::post(context, [this] {
        Accept();
        Tick();
    });
    thread = std::thread([this] {
        // A file sent to a client that is gone raises SIGPIPE, which would end the process: sendfile takes no
        // flag against it. Blocked on this thread, it is left pending here alone, and the send fails as any
        // other.
        sigset_t pipe{};
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        context.run();
    });
}

void Edge::OnThread(const std::function<void()>& work)
{
    std::promise<void> done;
    asio::post(context, [&] {
        work();
        done.set_value();
    });
    done.get_future().wait();
}

void Edge::Stop()
{
    if (stopping.exchange(true))
        return;
    if (!thread.joinable()) {
        boost::system::error_code ignored;
        acceptor.close(ignored);
        answering.Stop();
        return;
    }
    const auto start = SteadyClock::now();
    // The quiet is counted from the stop as well: a request that came whole with it may not have been read
    // yet, and would otherwise be closed unanswered when nothing was read for a while before.
    lastRead = Milliseconds(start);
    // New connections wait unaccepted; those whose header block has not come whole are closed unless it
    // comes within the quiet.
    OnThread([this] {
        stopped = true;
        boost::system::error_code ignored;
        acceptor.close(ignored);
        acceptRest.cancel();
        std::vector<std::shared_ptr<Connection>> all;
        for (const auto& [raw, connection] : connections)
            all.push_back(connection);
        for (const auto& connection : all)
            connection->Stopping();
    });
    for (const auto end = start + STOP_GRACE; begun > 0 && SteadyClock::now() < end;)
        std::this_thread::sleep_for(5ms);
    // From here on each request read is refused, and so is each call still waiting, without being made.
    OnThread([this] { refusing = true; });
    answering.RefuseWaiting();
    const auto closing = start + STOP_GRACE + STOP_REFUSING - STOP_CLOSING;
    for (const auto end = std::min(SteadyClock::now() + STOP_REFUSING, closing); SteadyClock::now() < end;) {
        const bool quiet = Milliseconds(SteadyClock::now()) - lastRead >= STOP_QUIET / 1ms;
        if (begun == 0 && (open == 0 || quiet))
            break;
        std::this_thread::sleep_for(5ms);
    }
    // What is still open is closed.
    OnThread([this] {
        std::vector<std::shared_ptr<Connection>> all;
        for (const auto& [raw, connection] : connections)
            all.push_back(connection);
        for (const auto& connection : all)
            connection->Close();
        ticks.cancel();
    });
    answering.Stop();
    // The connections closed end their steps, and the thread with them.
    work.reset();
    for (const auto end = std::min(SteadyClock::now() + 1s, closing + STOP_CLOSING / 2);
         !context.stopped() && SteadyClock::now() < end;)
        std::this_thread::sleep_for(5ms);
    context.stop();
    thread.join();
}

void Edge::Accept()
{
    acceptor.async_accept([this](boost::system::error_code error, tcp::socket socket) {
        if (stopped || error == asio::error::operation_aborted)
            return;
        if (error) {
            // Out of descriptors: the others are served meanwhile.
            acceptRest.expires_after(ACCEPT_REST);
            acceptRest.async_wait([this](boost::system::error_code waited) {
                if (!waited && !stopped)
                    Accept();
            });
            return;
        }
        boost::system::error_code unknown;
        const tcp::endpoint from = socket.remote_endpoint(unknown);
        if (!unknown) {
            std::string peer = AddressShares::Key(from.data());
            // A proxy's connections are its clients': each counts under its client once its block names one.
            const bool proxied = settings.Proxies.Trusts(from.data());
            if (proxied || shares.Take(peer)) {
                const std::uint64_t order = ++accepts;
                auto connection =
                    std::make_shared<Connection>(*this, std::move(socket), peer, proxied, order);
                connections.emplace(connection.get(), connection);
                ++open;
                waiting[AddressShares::Network(peer)].emplace(order, connection.get());
                ++waitingCount;
                connection->Start();
                if (waitingCount + lingering.size() > settings.Places.Waiting)
                    GiveWayWaiting();
            }
        }
        Accept();
    });
}

void Edge::GiveWayWaiting()
{
    // A connection that is answered, and lingers, goes first, the one that has lingered longest; but not one
    // whose client still takes the end of its answer from the kernel, which a close would drop, while those
    // that linger hold no more than half the places: past that, any of them, lest the downloads of one
    // address, which hold no share once written, leave no place to those whose header block is coming.
    const auto now = SteadyClock::now();
    const bool spared = 2 * lingering.size() <= settings.Places.Waiting;
    for (const auto& [since, raw] : lingering) {
        if (!spared || !raw->MakesProgress(now)) {
            raw->Close();
            return;
        }
    }
    // The connection that has waited longest of the network that holds the most places; of those that hold
    // as many, the one whose connection has waited longest.
    const std::set<std::pair<std::uint64_t, Connection*>>* most = nullptr;
    for (const auto& [peer, held] : waiting) {
        if (!held.empty() && (!most || held.size() > most->size() ||
                              (held.size() == most->size() && *held.begin() < *most->begin())))
            most = &held;
    }
    if (most)
        most->begin()->second->Close();
}

void Edge::LeavePending(Connection& connection)
{
    if (const auto found = waiting.find(AddressShares::Network(connection.Peer())); found != waiting.end()) {
        if (found->second.erase({connection.Order(), &connection}) > 0)
            --waitingCount;
        if (found->second.empty())
            waiting.erase(found);
    }
}

bool Edge::Admit(const std::string& address)
{
    const Places& places = settings.Places;
    if (placesTaken >= places.Answered &&
        (placesTaken >= places.Answered + places.GivingWay || !GiveWay(address)))
        return false;
    ++placesTaken;
    return true;
}

void Edge::GivePlace()
{
    --placesTaken;
}

void Edge::Holds(Connection& connection, bool holds)
{
    const std::pair<std::uint64_t, Connection*> entry{connection.Order(), &connection};
    const std::string network = AddressShares::Network(connection.Address());
    if (holds) {
        holders[network].insert(entry);
        return;
    }
    if (const auto found = holders.find(network); found != holders.end()) {
        found->second.erase(entry);
        if (found->second.empty())
            holders.erase(found);
    }
}

bool Edge::GiveWay(const std::string& newcomer)
{
    // A connection that makes no progress gives way, of the networks that hold the most places: a body that
    // does not come, an answer that is not taken, a call that waits for a thread (answered 503); of those,
    // the oldest. A newcomer whose network holds places already takes one only from a network that would
    // still hold more than its own; one whose network holds none takes the place of such a body or answer
    // wherever it is. A call being made, a body that comes and an answer that is taken never give way to a
    // newcomer. Those
    // that hold places are kept by network, since this is asked for each request read while the places are
    // taken, beside as many connections as they allow.
    std::size_t most = 0;
    for (const auto& [network, held] : holders)
        most = std::max(most, held.size());
    const auto own = holders.find(AddressShares::Network(newcomer));
    const std::size_t owned = own == holders.end() ? 0 : own->second.size();
    if (most == 0 || (owned > 0 && owned + 2 > most))
        return false;
    // A call that waits for a thread gives way only where the newcomer's network gains on the one that
    // holds the most, not for one place to change hands: its client has sent all it had.
    const bool gains = owned + 2 <= most;
    const auto now = SteadyClock::now();
    while (true) {
        Connection* oldest = nullptr;
        for (const auto& [network, held] : holders) {
            if (held.size() != most)
                continue;
            for (const auto& [order, raw] : held) {
                if (oldest && order > oldest->Order())
                    break;
                if (!raw->MakesProgress(now) && (raw->State() != Connection::Phase::Queued || gains)) {
                    oldest = raw;
                    break;
                }
            }
        }
        if (!oldest)
            return false;
        // One whose call a thread has just taken gives no way, and moves from here on.
        if (oldest->GiveWay())
            return true;
    }
}

void Edge::Begin()
{
    ++begun;
}

void Edge::End()
{
    --begun;
}

void Edge::NoteRead()
{
    lastRead = Milliseconds(SteadyClock::now());
}

void Edge::Freed(std::size_t bytes)
{
    receivedSinceTrim += bytes;
}

void Edge::Buffer(const std::string& address, std::size_t bytes, bool more)
{
    const std::string network = AddressShares::Network(address);
    if (more) {
        buffered[network] += bytes;
        bufferedInAll += bytes;
        receivedSinceTrim += bytes;
        MakeRoom();
        return;
    }
    const auto found = buffered.find(network);
    if (found == buffered.end())
        return;
    bytes = std::min(bytes, found->second);
    found->second -= bytes;
    bufferedInAll -= bytes;
    if (found->second == 0)
        buffered.erase(found);
    answering.RoomMade();
}

void Edge::MakeRoom()
{
    // While the bodies and unsent answers hold more than they may in all, the connections that make no
    // progress give way first: a body that does not come, an answer that is not taken. Of them, the one of
    // the network that holds the most, the largest of its own, the oldest of those as large; and once none is
    // left, the same among those that move and the calls that wait for a thread, whose clients have sent all
    // (answered 503). A call being made gives no way: its answer would be dropped once made, and its body is
    // given back then.
    static thread_local bool making = false;
    if (making)
        return;
    making = true;
    const auto now = SteadyClock::now();
    while (bufferedInAll > Bound(settings.MaxBufferedBytes)) {
        Connection* chosen = nullptr;
        std::tuple<bool, std::size_t, std::size_t, std::uint64_t> first{};
        for (const auto& [network, held] : holders) {
            const auto total = buffered.find(network);
            if (total == buffered.end())
                continue;
            for (const auto& [order, raw] : held) {
                if (raw->Buffered() == 0 || raw->State() == Connection::Phase::Closed || raw->BeingMade())
                    continue;
                const std::tuple<bool, std::size_t, std::size_t, std::uint64_t> rank{
                    raw->State() != Connection::Phase::Queued && !raw->MakesProgress(now), total->second,
                    raw->Buffered(), UINT64_MAX - order};
                if (!chosen || rank > first) {
                    chosen = raw;
                    first = rank;
                }
            }
        }
        if (!chosen)
            break;
        // One whose call a thread has just taken gives no way, and is passed over from here on.
        chosen->GiveWay();
    }
    making = false;
}

void Edge::Tick()
{
    // What the clients have taken of the answers being written, for those that give way to tell them from
    // those that move.
    const auto now = SteadyClock::now();
    for (const auto& [network, held] : holders) {
        for (const auto& [order, raw] : held)
            raw->LookAtTaken(now);
    }
    // Also once what came has settled, so that the last of it, short of the bound, is not kept.
    const bool settled = receivedSinceTrim > 0 && receivedSinceTrim == receivedAtLastTick;
    if (begun == 0 && (receivedSinceTrim >= TRIM_AFTER_BYTES || settled)) {
        receivedSinceTrim = 0;
        malloc_trim(0);
    }
    receivedAtLastTick = receivedSinceTrim;
    ticks.expires_after(TICK);
    ticks.async_wait([this](boost::system::error_code error) {
        if (!error && !stopped)
            Tick();
    });
}

void Edge::Lingers(Connection& connection)
{
    const std::uint64_t order = ++lingers;
    lingering.emplace(order, &connection);
    lingeringSince[&connection] = order;
}

void Edge::Forget(Connection& connection)
{
    if (const auto found = lingeringSince.find(&connection); found != lingeringSince.end()) {
        lingering.erase({found->second, &connection});
        lingeringSince.erase(found);
    }
    if (connections.erase(&connection) > 0)
        --open;
}

} // namespace Tovrik::Backend
