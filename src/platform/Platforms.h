#pragma once

#include "runtime/TypeName.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tovrik {

enum class PlatformType {
    NA = 0,
    Android = 1,
    Ios = 2,
    Steam = 4,
    Facebook = 8,
    FacebookGameroom = 16,
    Marvex = 32,
    XboxOne = 64,
    PlayStation4 = 128,
};

/// One of several implementations of a service, each of which suits some platforms.
class IPlatform {
public:
    virtual ~IPlatform() = default;

    /// Its priority there; negative where it is not available.
    virtual int EnabledForPlatform(PlatformType type) const = 0;
};

struct PlatformHelperException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Chooses among the implementations that the container has bound.
namespace Helper {

template <class T>
struct PlatformContainer {
    int Priority = 0;
    std::shared_ptr<T> Platform;
};

inline PlatformType GetPlatformType()
{
    return PlatformType::Android;
}

/// "3.14" for the version 3.14.2; "<unknown>" for one without a dot. Without an argument, the game's.
std::string GetMajorMinorVersion(const std::string& version);
std::string GetMajorMinorVersion();

std::string PlatformName(PlatformType type);
void LogAvailableInstances(const std::string& service, PlatformType type, const std::string& lines);

/// The highest priority comes first; equals keep their order.
template <class T>
std::vector<PlatformContainer<T>> GetAvailableInstances(const std::vector<std::shared_ptr<T>>& instances,
                                                        PlatformType type)
{
    std::vector<PlatformContainer<T>> available;
    for (const auto& instance : instances)
        if (const int priority = instance->EnabledForPlatform(type); priority >= 0)
            available.push_back({priority, instance});
    std::ranges::stable_sort(available, std::greater(), &PlatformContainer<T>::Priority);

    std::string lines;
    for (const auto& [priority, platform] : available) {
        const T& instance = *platform;
        lines += "\n\t" + TypeName(typeid(instance)) + " [" + std::to_string(priority) + "]";
    }
    LogAvailableInstances(TypeName(typeid(T)), type, lines);
    return available;
}

template <class T>
std::shared_ptr<T> GetPlatformInstance(const std::vector<std::shared_ptr<T>>& instances)
{
    const auto available = GetAvailableInstances(instances, GetPlatformType());
    if (available.empty())
        throw PlatformHelperException("Unable to determine appropriate platform for type [" +
                                      PlatformName(GetPlatformType()) + "]");
    return available.front().Platform;
}

} // namespace Helper
} // namespace Tovrik
