/*
 * Asks a time server over UDP and gives the time from the first IPv4 address that answers. Ask
 * resolves the host and tries its addresses in turn with TryGetTime, gathering the time and the
 * log lines in a Query; Finish then writes the log and picks the result. NtpTime runs both in the
 * calling thread, while NtpTimeAsync runs Ask on a thread of its own and calls Finish once the
 * scheduler sees it done.
 */
#include "analytics/sdk/TimeUtils.h"

#include "core/logging/QelLogger.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "runtime/Scheduler.h"

#include <netdb.h>
#include <unistd.h>

#include <future>
#include <thread>

namespace Tovrik::TimeUtils {
namespace {

/// Loggers belong to the main thread, so a query only collects what it has to say.
struct Query {
    std::optional<DateTime> Time;
    std::vector<std::pair<LogLevel, std::string>> Log;

    void Warn(std::string line) { Log.emplace_back(LogLevel::Warning, std::move(line)); }

    // The fallback is the device's clock as it stands at this call, not at the moment when the
    // query failed.
    DateTime Finish() const
    {
        for (const auto& [level, line] : Log)
            QelLogger::GetLogger("Tovrik.TimeUtils").Log(level, "{0}", line);
        return Time.value_or(Clock::UtcNow());
    }
};

struct Socket {
    ~Socket() { close(Descriptor); }
    int Descriptor;
};

/// One SNTP exchange: milliseconds since 1900, or 0 without an answer.
std::uint64_t TryGetTime(const addrinfo& address, Query& query)
{
    constexpr std::uint8_t VERSION_3_CLIENT = 27;
    constexpr std::size_t TRANSMIT_TIME = 40;
    // Split in two because tv_usec holds less than a second: 1500 ms would become 1 s and 500000
    // microseconds.
    constexpr timeval TIMEOUT{SOCKET_TIMEOUT_MS / 1000, suseconds_t{SOCKET_TIMEOUT_MS % 1000} * 1000};

    std::array<std::uint8_t, 48> packet{VERSION_3_CLIENT};
    const Socket udp{socket(address.ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0)};
    // Connecting a UDP socket sends nothing but limits recv to answers from this address. The
    // chain stops at its first failing call, whose errno is read below.
    const bool sent = setsockopt(udp.Descriptor, SOL_SOCKET, SO_RCVTIMEO, &TIMEOUT, sizeof TIMEOUT) == 0 &&
                      connect(udp.Descriptor, address.ai_addr, address.ai_addrlen) == 0 &&
                      send(udp.Descriptor, packet.data(), packet.size(), 0) >= 0;
    const ssize_t received = sent ? recv(udp.Descriptor, packet.data(), packet.size(), 0) : -1;
    if (received < 0) {
        const std::error_code error(errno, std::system_category());
        // EAGAIN is how the receive timeout shows: it is noted, and the next address gets its
        // turn. Other errors leave as an exception and end the whole query.
        if (error.value() != EAGAIN && error.value() != ETIMEDOUT)
            throw std::system_error(error);
        query.Warn(Format("Error [{0}]: [{1}]", error.value(), error.message()));
    }
    if (received < std::ssize(packet))
        return 0;

    // The stamp is big-endian, with whole seconds in the upper 32 bits and the fraction, in units
    // of 1/2^32 second, in the lower. Seconds 2 with fraction 0x80000000 give 2000 + 500 = 2500.
    std::uint64_t stamp = 0;
    for (const std::uint8_t byte : std::span(packet).subspan(TRANSMIT_TIME))
        stamp = stamp << 8 | byte;
    return (stamp >> 32) * 1000 + ((stamp & 0xFFFF'FFFF) * 1000 >> 32);
}

Query Ask(const std::string& host, int port, bool isOnline)
{
    Query query;
    if (!isOnline) {
        query.Warn("No network available");
        return query;
    }
    // The family stays unspecified, so IPv6 addresses can come back too; the loop skips them, but
    // count includes them.
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        query.Warn(error == EAI_NODATA
                       ? Format("DNS was unable to resolve ip addresses for NTP domain [{0}]", host)
                       : Format("Unable to resolve [{0}]: [{1}]", host, std::string(gai_strerror(error))));
        return query;
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);
    int count = 0;
    for (const addrinfo* address = found; address; address = address->ai_next, ++count) {
        if (address->ai_family != AF_INET) {
            std::array<char, NI_MAXHOST> name{};
            getnameinfo(address->ai_addr, address->ai_addrlen, name.data(), NI_MAXHOST, nullptr, 0,
                        NI_NUMERICHOST);
            query.Log.emplace_back(LogLevel::Debug, Format("Address [{0}] is [{1}] and not [{2}], skipping.",
                                                           std::string(name.data()), "IPv6", "IPv4"));
        } else if (const std::uint64_t milliseconds = TryGetTime(*address, query)) {
            query.Time = DateTime::FromDate(1900, 1, 1) +
                         TimeSpan::FromMilliseconds(static_cast<double>(milliseconds));
            return query;
        }
    }
    query.Warn(
        Format("Could not get NTP time. No valid addresses found or all [{0}] addresses failed.", count));
    return query;
}

} // namespace

DateTime NtpTime(const std::string& host, int port)
{
    return Ask(host, port, Device::IsNetworkReachable()).Finish();
}

Observable<DateTime> NtpTimeAsync(const std::string& host, int port)
{
    // Each subscription starts its own query. An exception in Ask is kept in the future and
    // rethrown by get.
    return Observable<DateTime>::Defer([host, port] {
        // The future of a packaged_task, unlike that of std::async, does not block when destroyed,
        // so a cancelled subscription need not wait for the thread. Reachability is read before
        // the thread starts and host is copied, so Ask needs nothing of the caller.
        std::packaged_task<Query(const std::string&, int, bool)> work(Ask);
        const std::shared_future<Query> query = work.get_future();
        std::thread(std::move(work), host, port, Device::IsNetworkReachable()).detach();
        return Scheduler::WaitUntil(
                   [query] { return query.wait_for(std::chrono::seconds(0)) == std::future_status::ready; })
            .Select([query] { return query.get().Finish(); });
    });
}

} // namespace Tovrik::TimeUtils
