#include "backend/Admission.h"

#include <algorithm>
#include <filesystem>
#include <netinet/in.h>
#include <sys/resource.h>

namespace Tovrik::Backend {
namespace {

/// The descriptors that the server may need beside its connections: the database's, the downloads sent at
/// once, the threads' own, and those that the rest of the process opens meanwhile.
constexpr std::size_t SPARE_DESCRIPTORS = 64;
/// The fewest places of each kind, however few descriptors the process may open.
constexpr std::size_t FEWEST_PLACES = 16;

} // namespace

std::string AddressShares::Key(const sockaddr* address)
{
    if (address && address->sa_family == AF_INET) {
        const auto& bytes = reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
        return {reinterpret_cast<const char*>(&bytes), sizeof bytes};
    }
    if (address && address->sa_family == AF_INET6) {
        const auto& bytes = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&bytes))
            return {reinterpret_cast<const char*>(&bytes) + 12, 4};
        return std::string(reinterpret_cast<const char*>(&bytes), 8) + '6';
    }
    return {};
}

std::string AddressShares::Network(const std::string& key)
{
    constexpr std::size_t SLASH_64 = 8 + 1;
    constexpr std::size_t SLASH_48 = 6;
    if (key.size() != SLASH_64)
        return key;
    return key.substr(0, SLASH_48) + "/48";
}

bool AddressShares::Take(const std::string& key)
{
    const std::scoped_lock lock(mutex);
    std::size_t& count = held[key];
    if (count >= perAddress) {
        if (count == 0)
            held.erase(key);
        return false;
    }
    ++count;
    return true;
}

void AddressShares::Give(const std::string& key)
{
    const std::scoped_lock lock(mutex);
    if (const auto found = held.find(key); found != held.end() && --found->second == 0)
        held.erase(found);
}

Places SizePlaces()
{
    std::error_code error;
    std::size_t open = 0;
    for (auto file = std::filesystem::directory_iterator("/proc/self/fd", error);
         !error && file != std::filesystem::directory_iterator(); file.increment(error))
        ++open;
    const std::size_t usual = MAX_PENDING + 1 + MAX_CONNECTIONS + GIVING_WAY;
    Places places{.Waiting = MAX_PENDING,
                  .Answered = MAX_CONNECTIONS,
                  .GivingWay = GIVING_WAY,
                  .Needed = open + SPARE_DESCRIPTORS + usual};
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= places.Needed) {
        places.Limit = limit.rlim_cur == RLIM_INFINITY ? SIZE_MAX : static_cast<std::size_t>(limit.rlim_cur);
        return places;
    }
    places.Limit = static_cast<std::size_t>(limit.rlim_cur);
    places.Reduced = true;
    const std::size_t room =
        places.Limit > open + SPARE_DESCRIPTORS + 1 ? places.Limit - open - SPARE_DESCRIPTORS - 1 : 0;
    places.Waiting = std::max(FEWEST_PLACES, room * MAX_PENDING / usual);
    const std::size_t rest = room > places.Waiting ? room - places.Waiting : 0;
    places.GivingWay = std::max<std::size_t>(1, rest * GIVING_WAY / (MAX_CONNECTIONS + GIVING_WAY));
    places.Answered = std::max(FEWEST_PLACES, rest > places.GivingWay ? rest - places.GivingWay : 0);
    return places;
}

} // namespace Tovrik::Backend
